// The sound player on OpenAL Soft: one buffer per sound, decoded by
// libsndfile from the compiled-in WAV files, and a few voices (sources) so
// that sounds overlap. The device opens on a thread of its own, and the two
// libraries (with the dozen they bring: codecs, ALSA) are loaded there too,
// so none of it is on the way to the window's first frame; the owner's
// thread learns the outcome through its event loop.
#include "sound/sound_player.h"

#include "sound/sound_files.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <QFile>
#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <mutex>
#include <vector>

namespace {

// The functions the player calls, found in the libraries when the device
// opens.
#define SORVANE_OPENAL_FUNCTIONS(X)                                                                            \
    X(alcOpenDevice) X(alcCreateContext) X(alcMakeContextCurrent) X(alcIsExtensionPresent) X(alcGetIntegerv)   \
    X(alcDestroyContext) X(alcCloseDevice) X(alDistanceModel) X(alGetError) X(alGenBuffers) X(alGenSources)     \
    X(alDeleteSources) X(alDeleteBuffers) X(alBufferData) X(alSourcei) X(alSource3f) X(alSourcePlay)            \
    X(alSourceStop) X(alSourceStopv) X(alGetSourcei)
#define SORVANE_SNDFILE_FUNCTIONS(X) X(sf_open_virtual) X(sf_readf_short) X(sf_close)

struct SoundLibraries {
#define SORVANE_DECLARE(name) decltype(&::name) name = nullptr;
    SORVANE_OPENAL_FUNCTIONS(SORVANE_DECLARE)
    SORVANE_SNDFILE_FUNCTIONS(SORVANE_DECLARE)
#undef SORVANE_DECLARE
    void *openal = nullptr;

    // Loads both libraries and finds every function; false when one is missing.
    bool load()
    {
        openal = dlopen(SORVANE_OPENAL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        void *sndfile = dlopen(SORVANE_SNDFILE_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        if (!openal || !sndfile)
            return false;
        bool found = true;
#define SORVANE_FIND(library, name)                                                                            \
    name = reinterpret_cast<decltype(name)>(dlsym(library, #name));                                              \
    found = found && name;
#define SORVANE_FIND_OPENAL(name) SORVANE_FIND(openal, name)
#define SORVANE_FIND_SNDFILE(name) SORVANE_FIND(sndfile, name)
        SORVANE_OPENAL_FUNCTIONS(SORVANE_FIND_OPENAL)
        SORVANE_SNDFILE_FUNCTIONS(SORVANE_FIND_SNDFILE)
#undef SORVANE_FIND_SNDFILE
#undef SORVANE_FIND_OPENAL
#undef SORVANE_FIND
        return found;
    }
};

// Loaded once, by the first opening thread; the owner's thread uses it only
// after that thread is done.
SoundLibraries lib;
std::once_flag libLoading;
bool libLoaded = false;

// Voices: as many sounds as can overlap; the oldest gives way to a new one.
constexpr int kVoiceCount = 8;
// A sound at the edge of the sea comes from this far to the side (radians
// from straight ahead): where a stereo speaker stands, 30 degrees, so that
// the far ear still hears it (OpenAL Soft pans hard beyond that).
constexpr float kEdgeAngle = 0.5235988f;

// libsndfile reads a compiled-in file from memory through these.
struct Memory {
    QByteArray bytes;
    sf_count_t position = 0;
};

sf_count_t memoryLength(void *data) { return static_cast<Memory *>(data)->bytes.size(); }

sf_count_t memorySeek(sf_count_t offset, int whence, void *data)
{
    auto *m = static_cast<Memory *>(data);
    const sf_count_t base = whence == SEEK_CUR ? m->position : whence == SEEK_END ? m->bytes.size() : 0;
    m->position = std::clamp<sf_count_t>(base + offset, 0, m->bytes.size());
    return m->position;
}

sf_count_t memoryRead(void *to, sf_count_t count, void *data)
{
    auto *m = static_cast<Memory *>(data);
    const sf_count_t n = std::clamp<sf_count_t>(m->bytes.size() - m->position, 0, count);
    std::memcpy(to, m->bytes.constData() + m->position, static_cast<size_t>(n));
    m->position += n;
    return n;
}

sf_count_t memoryWrite(const void *, sf_count_t, void *) { return 0; }

sf_count_t memoryTell(void *data) { return static_cast<Memory *>(data)->position; }

// Decodes one compiled-in sound into an OpenAL buffer.
bool loadSound(const char *name, ALuint buffer)
{
    QFile file(QStringLiteral(":/sounds/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    Memory memory{file.readAll()};
    SF_VIRTUAL_IO io{memoryLength, memorySeek, memoryRead, memoryWrite, memoryTell};
    SF_INFO info{};
    SNDFILE *sound = lib.sf_open_virtual(&io, SFM_READ, &info, &memory);
    if (!sound)
        return false;
    std::vector<short> samples(info.channels == 1 ? static_cast<size_t>(info.frames) : 0);
    const bool read = !samples.empty()
                      && lib.sf_readf_short(sound, samples.data(), info.frames) == info.frames;
    lib.sf_close(sound);
    if (!read)
        return false;
    lib.alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(short)),
                 info.samplerate);
    return lib.alGetError() == AL_NO_ERROR;
}

// ALSA, which OpenAL Soft may try, prints several lines of its own when
// there is no sound card; the player's one line says it all.
void ignoreAlsaError(const char *, int, const char *, int, const char *, ...) {}

// Before the libraries load: OpenAL Soft's own diagnostics off, unless
// someone asked for them.
bool quietOpenAl()
{
    if (qEnvironmentVariableIsSet("ALSOFT_LOGLEVEL"))
        return false;
    qputenv("ALSOFT_LOGLEVEL", "0");
    return true;
}

// After: ALSA's, found only when OpenAL Soft brought ALSA along.
void quietAlsa()
{
    using Handler = void (*)(const char *, int, const char *, int, const char *, ...);
    using SetHandler = int (*)(Handler);
    void *alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD);
    if (!alsa)
        return;
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(ignoreAlsaError);
    dlclose(alsa);
}

}  // namespace

class SoundPlayer::Device {
public:
    enum class Failure { None, NoLibraries, NoDevice, NoContext, NoSounds };

    ~Device()
    {
        if (context_) {
            lib.alDeleteSources(kVoiceCount, voices_.data());
            lib.alDeleteBuffers(kSoundCount, buffers_.data());
            lib.alcMakeContextCurrent(nullptr);
            lib.alcDestroyContext(context_);
        }
        if (device_)
            lib.alcCloseDevice(device_);
    }

    // The libraries, the default device, a context, every sound and the voices.
    void open(bool quiet)
    {
        std::call_once(libLoading, [] { libLoaded = lib.load(); });
        if (!libLoaded) {
            failure_ = Failure::NoLibraries;
            return;
        }
        if (quiet)
            quietAlsa();
        failure_ = tryOpen();
    }
    Failure failure() const { return failure_; }

    bool connected() const
    {
        ALCint connected = ALC_TRUE;
        if (canTellConnected_)
            lib.alcGetIntegerv(device_, ALC_CONNECTED, 1, &connected);
        return connected == ALC_TRUE;
    }

    void play(Sound sound, float pan)
    {
        const ALuint voice = freeVoice();
        lib.alSourceStop(voice);  // a voice taken from an older sound
        lib.alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffers_[static_cast<int>(sound)]));
        // On a circle in front of the listener, left at -x.
        const float angle = kEdgeAngle * (std::isnan(pan) ? 0.0f : std::clamp(pan, -1.0f, 1.0f));
        lib.alSource3f(voice, AL_POSITION, std::sin(angle), 0.0f, -std::cos(angle));
        lib.alSourcePlay(voice);
    }

    void stopAll() { lib.alSourceStopv(kVoiceCount, voices_.data()); }

private:
    Failure tryOpen()
    {
        device_ = lib.alcOpenDevice(nullptr);
        if (!device_)
            return Failure::NoDevice;
        context_ = lib.alcCreateContext(device_, nullptr);
        if (!context_ || !lib.alcMakeContextCurrent(context_))
            return Failure::NoContext;
        canTellConnected_ = lib.alcIsExtensionPresent(device_, "ALC_EXT_disconnect");
        lib.alDistanceModel(AL_NONE);  // a sound's place on the sea is its direction alone
        lib.alGetError();
        lib.alGenBuffers(kSoundCount, buffers_.data());
        lib.alGenSources(kVoiceCount, voices_.data());
        if (lib.alGetError() != AL_NO_ERROR)
            return Failure::NoContext;
        for (ALuint voice : voices_)
            lib.alSourcei(voice, AL_SOURCE_RELATIVE, AL_TRUE);
        for (int i = 0; i < kSoundCount; ++i)
            if (!loadSound(kSoundFiles[i], buffers_[i]))
                return Failure::NoSounds;
        return Failure::None;
    }

    // The first silent voice after the last one used, else the one used
    // longest ago.
    ALuint freeVoice()
    {
        for (int i = 0; i < kVoiceCount; ++i) {
            const int candidate = (nextVoice_ + i) % kVoiceCount;
            ALint state = AL_STOPPED;
            lib.alGetSourcei(voices_[candidate], AL_SOURCE_STATE, &state);
            if (state != AL_PLAYING) {
                nextVoice_ = (candidate + 1) % kVoiceCount;
                return voices_[candidate];
            }
        }
        const int oldest = nextVoice_;
        nextVoice_ = (oldest + 1) % kVoiceCount;
        return voices_[oldest];
    }

    ALCdevice *device_ = nullptr;
    ALCcontext *context_ = nullptr;
    bool canTellConnected_ = false;
    std::array<ALuint, kSoundCount> buffers_{};
    std::array<ALuint, kVoiceCount> voices_{};
    int nextVoice_ = 0;
    Failure failure_ = Failure::None;
};

SoundPlayer::SoundPlayer(QObject *parent) : QObject(parent) {}

SoundPlayer::~SoundPlayer()
{
    if (opener_.joinable())
        opener_.join();
}

void SoundPlayer::start()
{
    if (state_ != State::Idle)
        return;
    state_ = State::Opening;
    const bool quiet = quietOpenAl();
    device_ = std::make_unique<Device>();
    opener_ = std::thread([this, quiet] {
        device_->open(quiet);
        QMetaObject::invokeMethod(this, &SoundPlayer::finishOpening, Qt::QueuedConnection);
    });
}

void SoundPlayer::finishOpening()
{
    opener_.join();  // its last act was to ask for this
    switch (device_->failure()) {
    case Device::Failure::NoLibraries: return becomeUnavailable(tr("The sound libraries could not be loaded."));
    case Device::Failure::NoDevice: return becomeUnavailable(tr("No sound device was found."));
    case Device::Failure::NoContext: return becomeUnavailable(tr("The sound device could not be started."));
    case Device::Failure::NoSounds: return becomeUnavailable(tr("The game's sounds could not be read."));
    case Device::Failure::None: break;
    }
    if (!device_->connected())
        return becomeUnavailable(tr("The sound device was disconnected."));
    state_ = State::Ready;
    emit ready();
}

void SoundPlayer::play(Sound sound, float pan)
{
    if (state_ != State::Ready || muted_)
        return;
    if (!device_->connected())
        return becomeUnavailable(tr("The sound device was disconnected."));
    device_->play(sound, pan);
}

void SoundPlayer::setMuted(bool muted)
{
    muted_ = muted;
    if (muted && state_ == State::Ready)
        device_->stopAll();
}

void SoundPlayer::becomeUnavailable(const QString &reason)
{
    state_ = State::Unavailable;
    reason_ = reason;
    device_.reset();
    std::fprintf(stderr, "sorvane: %s %s\n", qPrintable(reason), qPrintable(tr("The game goes on without sound.")));
    emit unavailable(reason);
}
