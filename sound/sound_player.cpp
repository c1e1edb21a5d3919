// The sound player on OpenAL Soft: one buffer per sound, decoded by
// libsndfile from the compiled-in WAV files, and a few voices (sources) so
// that sounds overlap. The device opens on a thread of its own, and the two
// libraries (with the dozen they bring: codecs, ALSA) are loaded there too,
// so none of it is on the way to the window's first frame; the owner's
// thread learns the outcome through its event loop. The device pauses
// through OpenAL Soft's ALC_SOFT_pause_device, which stops its mixing thread.
#include "sound/sound_player.h"

#include "sound/sound_files.h"
#include "sound/sound_libraries.h"

#include <AL/alext.h>
#include <QFile>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Voices: as many sounds as can overlap; the oldest gives way to a new one.
constexpr int kVoiceCount = 8;
// A sound at the edge of the sea comes from this far to the side (radians
// from straight ahead): where a stereo speaker stands, 30 degrees, so that
// the far ear still hears it (OpenAL Soft pans hard beyond that).
constexpr float kEdgeAngle = 0.5235988f;
// The whole mix's gain: the loudest sounds the game plays at once (a
// winning docking under a cloud, on a rock) still peak below -1 dBFS
// (tests/sound_levels_test.cpp). Beyond that, OpenAL Soft's output limiter
// keeps a pile-up of sounds from clipping.
constexpr float kMixGain = 0.7f;
// The device pauses half a second to a second after the last sound ends,
// and closes after a long rest: a context holds some 8 MiB of OpenAL Soft's
// voices however few it uses, and opening again takes a few milliseconds.
constexpr int kPauseAfterMs = 500;
constexpr int kCloseAfterMs = 20000;

// libsndfile reads a compiled-in file from memory through these.
struct Memory {
    QByteArray bytes;
    sf_count_t position = 0;
};

sf_count_t memoryLength(void *data)
{
    return static_cast<Memory *>(data)->bytes.size();
}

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

sf_count_t memoryWrite(const void *, sf_count_t, void *)
{
    return 0;
}

sf_count_t memoryTell(void *data)
{
    return static_cast<Memory *>(data)->position;
}

// Decodes one compiled-in sound into an OpenAL buffer.
bool loadSound(const SoundLibraries &lib, const char *name, ALuint buffer)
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
    const bool read = !samples.empty() && lib.sf_readf_short(sound, samples.data(), info.frames) == info.frames;
    lib.sf_close(sound);
    if (!read)
        return false;
    lib.alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(short)),
                     info.samplerate);
    return lib.alGetError() == AL_NO_ERROR;
}

}  // namespace

class SoundPlayer::Device {
public:
    enum class Failure { None, NoLibraries, NoDevice, NoContext, NoSounds };

    ~Device()
    {
        if (context_) {
            lib_->alDeleteSources(kVoiceCount, voices_.data());
            lib_->alDeleteBuffers(kSoundCount, buffers_.data());
            lib_->alcMakeContextCurrent(nullptr);
            lib_->alcDestroyContext(context_);
        }
        if (device_)
            lib_->alcCloseDevice(device_);
    }

    // Where the device offers it; otherwise it is closed to sleep.
    bool canPause() const { return pause_ && resume_; }
    bool isAsleep() const { return asleep_; }
    void pause()
    {
        pause_(device_);
        asleep_ = true;
    }
    // False when the device would not start again.
    bool resume()
    {
        resume_(device_);
        asleep_ = false;
        return connected();
    }

    bool isPlaying()
    {
        for (ALuint voice : voices_) {
            ALint state = AL_STOPPED;
            lib_->alGetSourcei(voice, AL_SOURCE_STATE, &state);
            if (state == AL_PLAYING)
                return true;
        }
        return false;
    }

    // The libraries, the default device, a context, every sound and the voices.
    void open(bool quiet)
    {
        lib_ = loadSoundLibraries();
        if (!lib_) {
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
            lib_->alcGetIntegerv(device_, ALC_CONNECTED, 1, &connected);
        return connected == ALC_TRUE;
    }

    void play(Sound sound, float pan)
    {
        const ALuint voice = freeVoice();
        lib_->alSourceStop(voice);  // a voice taken from an older sound
        lib_->alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffers_[static_cast<int>(sound)]));
        // On a circle in front of the listener, left at -x.
        const float angle = kEdgeAngle * (std::isnan(pan) ? 0.0f : std::clamp(pan, -1.0f, 1.0f));
        lib_->alSource3f(voice, AL_POSITION, std::sin(angle), 0.0f, -std::cos(angle));
        lib_->alSourcePlay(voice);
    }

    void stopAll() { lib_->alSourceStopv(kVoiceCount, voices_.data()); }

private:
    Failure tryOpen()
    {
        device_ = lib_->alcOpenDevice(nullptr);
        if (!device_)
            return Failure::NoDevice;
        const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
        context_ = lib_->alcCreateContext(device_, attributes);
        if (!context_ || !lib_->alcMakeContextCurrent(context_))
            return Failure::NoContext;
        canTellConnected_ = lib_->alcIsExtensionPresent(device_, "ALC_EXT_disconnect");
        if (lib_->alcIsExtensionPresent(device_, "ALC_SOFT_pause_device")) {
            pause_ = reinterpret_cast<LPALCDEVICEPAUSESOFT>(lib_->alcGetProcAddress(device_, "alcDevicePauseSOFT"));
            resume_ = reinterpret_cast<LPALCDEVICERESUMESOFT>(lib_->alcGetProcAddress(device_, "alcDeviceResumeSOFT"));
        }
        lib_->alDistanceModel(AL_NONE);  // a sound's place on the sea is its direction alone
        lib_->alListenerf(AL_GAIN, kMixGain);
        lib_->alGetError();
        lib_->alGenBuffers(kSoundCount, buffers_.data());
        lib_->alGenSources(kVoiceCount, voices_.data());
        if (lib_->alGetError() != AL_NO_ERROR)
            return Failure::NoContext;
        for (ALuint voice : voices_)
            lib_->alSourcei(voice, AL_SOURCE_RELATIVE, AL_TRUE);
        for (int i = 0; i < kSoundCount; ++i)
            if (!loadSound(*lib_, kSoundFiles[i], buffers_[i]))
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
            lib_->alGetSourcei(voices_[candidate], AL_SOURCE_STATE, &state);
            if (state != AL_PLAYING) {
                nextVoice_ = (candidate + 1) % kVoiceCount;
                return voices_[candidate];
            }
        }
        const int oldest = nextVoice_;
        nextVoice_ = (oldest + 1) % kVoiceCount;
        return voices_[oldest];
    }

    const SoundLibraries *lib_ = nullptr;  // set before any device or context
    ALCdevice *device_ = nullptr;
    ALCcontext *context_ = nullptr;
    bool canTellConnected_ = false;
    LPALCDEVICEPAUSESOFT pause_ = nullptr;
    LPALCDEVICERESUMESOFT resume_ = nullptr;
    bool asleep_ = false;
    std::array<ALuint, kSoundCount> buffers_{};
    std::array<ALuint, kVoiceCount> voices_{};
    int nextVoice_ = 0;
    Failure failure_ = Failure::None;
};

SoundPlayer::SoundPlayer(QObject *parent) : QObject(parent), pauseAfterMs_(kPauseAfterMs), closeAfterMs_(kCloseAfterMs)
{
    rest_.setSingleShot(true);
    connect(&rest_, &QTimer::timeout, this, &SoundPlayer::rest);
}

SoundPlayer::~SoundPlayer()
{
    if (opener_.joinable())
        opener_.join();
}

void SoundPlayer::setRest(int pauseAfterMs, int closeAfterMs)
{
    pauseAfterMs_ = std::max(0, pauseAfterMs);
    closeAfterMs_ = closeAfterMs;
}

bool SoundPlayer::isAsleep() const
{
    return state_ == State::Ready && device_->isAsleep();
}

void SoundPlayer::start()
{
    if (wanted_)
        return;
    wanted_ = true;
    // Before the libraries first load, on the owner's thread: it sets a variable of the environment.
    quiet_ = quietOpenAl();
    if (!muted_)
        open();
}

void SoundPlayer::open()
{
    if (state_ != State::Idle)
        return;
    state_ = State::Opening;
    device_ = std::make_unique<Device>();
    opener_ = std::thread([this, quiet = quiet_] {
        device_->open(quiet);
        QMetaObject::invokeMethod(this, &SoundPlayer::finishOpening, Qt::QueuedConnection);
    });
}

void SoundPlayer::finishOpening()
{
    opener_.join();  // its last act was to ask for this
    const Device::Failure failure = device_->failure();
    const bool deviceAway = failure == Device::Failure::NoDevice || failure == Device::Failure::NoContext ||
                            (failure == Device::Failure::None && !device_->connected());
    if (opened_ && deviceAway) {
        // It was ours before its rest: busy with another program or away for
        // a moment, not gone for good. A later sound tries it again.
        device_.reset();
        pending_.reset();
        state_ = State::Idle;
        return;
    }
    switch (failure) {
    case Device::Failure::NoLibraries:
        return becomeUnavailable(tr("The sound libraries could not be loaded."));
    case Device::Failure::NoDevice:
        return becomeUnavailable(tr("No sound device was found."));
    case Device::Failure::NoContext:
        return becomeUnavailable(tr("The sound device could not be started."));
    case Device::Failure::NoSounds:
        return becomeUnavailable(tr("The game's sounds could not be read."));
    case Device::Failure::None:
        break;
    }
    if (!device_->connected())
        return becomeUnavailable(tr("The sound device was disconnected."));
    state_ = State::Ready;
    opened_ = true;
    heard_ = false;
    rest_.start(pauseAfterMs_);
    emit ready();
    if (const std::optional<Pending> sound = std::exchange(pending_, std::nullopt))
        play(sound->sound, sound->pan);
}

void SoundPlayer::play(Sound sound, float pan)
{
    if (muted_)
        return;
    if (opened_ && (state_ == State::Idle || state_ == State::Opening)) {
        pending_ = Pending{sound, pan};  // the latest one: it plays as the device opens again
        return open();
    }
    if (state_ != State::Ready)
        return;
    if (!device_->connected())
        return becomeUnavailable(tr("The sound device was disconnected."));
    if (device_->isAsleep()) {
        if (!device_->resume())
            return becomeUnavailable(tr("The sound device was disconnected."));
        rest_.stop();  // it was counting towards closing
    }
    device_->play(sound, pan);
    heard_ = true;
    if (!rest_.isActive())
        rest_.start(pauseAfterMs_);
}

void SoundPlayer::setMuted(bool muted)
{
    muted_ = muted;
    if (muted && state_ == State::Ready)
        device_->stopAll();
    if (muted)
        pending_.reset();
    else if (wanted_)
        open();
}

void SoundPlayer::rest()
{
    if (state_ != State::Ready)
        return;
    if (muted_)
        return close();  // Play Sounds off: no device at all
    if (device_->isAsleep())
        return close();  // a long rest
    if (device_->isPlaying())
        heard_ = true;
    if (std::exchange(heard_, false)) {
        rest_.start(pauseAfterMs_);
        return;
    }
    if (!device_->canPause())
        return close();
    device_->pause();
    if (closeAfterMs_ >= 0)
        rest_.start(closeAfterMs_);
}

void SoundPlayer::close()
{
    rest_.stop();
    device_.reset();
    state_ = State::Idle;
}

void SoundPlayer::becomeUnavailable(const QString &reason)
{
    rest_.stop();
    pending_.reset();
    state_ = State::Unavailable;
    reason_ = reason;
    device_.reset();
    std::fprintf(stderr, "sorvane: %s %s\n", qPrintable(reason), qPrintable(tr("The game goes on without sound.")));
    emit unavailable(reason);
}
