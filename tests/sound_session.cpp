// A short session of the sound player in a process of its own, for
// sound_test.cpp: OpenAL Soft reads its configuration (ALSOFT_CONF) once per
// process, so each device the tests need is a process.
//   sound_session script    plays the script below in real time and prints
//                           "ready", then "at MS play SOUND PAN" / "at MS mute"
//                           / "at MS unmute", times since the first play
//   sound_session lose      plays until the player is unavailable, then
//                           plays and mutes some more, and prints
//                           "unavailable N REASON" (N: how often it was told)
//   sound_session keep      plays each sound once and prints "ready" or
//                           "unavailable N REASON"
//   sound_session levels    plays each sound alone, then the sounds of a
//                           winning docking under a cloud and on a rock all
//                           at once at the sea's edge, and prints "ready" and
//                           the plays as script does
//   sound_session sleep WAVE
//                           plays a sound, waits for the device to pause and
//                           copies the recording WAVE to asleep.wav beside it,
//                           again to later.wav a while after, then plays a
//                           sound and copies it to woken.wav a tick after;
//                           prints "ready", "asleep", "woke"
//   sound_session close WAVE
//                           waits for the device to pause and close, copies
//                           WAVE to closed.wav, plays a sound and waits for
//                           it; prints "ready", "closed", "ready"
//   sound_session muted WAVE
//                           starts muted, then unmutes; prints what is open:
//                           "muted: device no, library no", then "ready" and
//                           "unmuted: device yes, library yes"
// Each exits 0 unless the device never answers.
#include "sound/sound_files.h"
#include "sound/sound_player.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
// Far longer than any device takes to open: only a hang reaches it.
constexpr int kAnswerTimeoutMs = 20000;

struct Step {
    double at;  // seconds after the first play
    enum { Play, Mute, Unmute } what;
    Sound sound = Sound::Docking;
    float pan = 0.0f;
};

// Each sound ends at least 0.15 s before the next one starts (their lengths
// are in sound/sounds/); Won is cut short by the mute, Docking is asked for
// while muted.
const Step kScript[] = {
    {0.0, Step::Play, Sound::RockContact, 0.0f},
    {0.75, Step::Play, Sound::Repair, 0.0f},
    {1.75, Step::Play, Sound::FuelLow, 0.0f},
    {3.0, Step::Play, Sound::Won, 0.0f},
    {3.3, Step::Mute},
    {3.6, Step::Play, Sound::Docking, 0.0f},
    {4.2, Step::Unmute},
    {4.4, Step::Play, Sound::RockContact, -1.0f},
    {5.15, Step::Play, Sound::RockContact, 1.0f},
};
constexpr double kScriptEnd = 5.9;

bool waitForAnswer(SoundPlayer &player)
{
    QEventLoop loop;
    QObject::connect(&player, &SoundPlayer::ready, &loop, &QEventLoop::quit);
    QObject::connect(&player, &SoundPlayer::unavailable, &loop, &QEventLoop::quit);
    QTimer::singleShot(kAnswerTimeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return player.isReady() || !player.isAvailable();
}

int script(SoundPlayer &player)
{
    player.start();
    player.play(Sound::Wreck);  // before the device is ready: dropped
    if (!waitForAnswer(player) || !player.isReady()) {
        std::printf("unavailable 1 %s\n", qPrintable(player.unavailableReason()));
        return 1;
    }
    std::printf("ready\n");
    const Clock::time_point start = Clock::now();
    for (const Step &step : kScript) {
        std::this_thread::sleep_until(start + std::chrono::duration<double>(step.at));
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        switch (step.what) {
        case Step::Play:
            player.play(step.sound, step.pan);
            std::printf("at %.1f play %d %g\n", ms, static_cast<int>(step.sound), step.pan);
            break;
        case Step::Mute:
            player.setMuted(true);
            std::printf("at %.1f mute\n", ms);
            break;
        case Step::Unmute:
            player.setMuted(false);
            std::printf("at %.1f unmute\n", ms);
            break;
        }
    }
    std::this_thread::sleep_until(start + std::chrono::duration<double>(kScriptEnd));
    return 0;
}

// A sound file's length in seconds: its 16-bit mono samples after the header.
double length(Sound sound)
{
    constexpr int kWaveHeader = 44;
    const qint64 bytes = QFile(QStringLiteral(":/sounds/") + kSoundFiles[static_cast<int>(sound)]).size();
    return static_cast<double>(bytes - kWaveHeader) / 2 / kSoundRate;
}

int levels(SoundPlayer &player)
{
    player.start();
    if (!waitForAnswer(player) || !player.isReady()) {
        std::printf("unavailable 1 %s\n", qPrintable(player.unavailableReason()));
        return 1;
    }
    std::printf("ready\n");
    constexpr double kGap = 0.3;
    const Sound together[] = {Sound::Docking, Sound::Won, Sound::CloudEntry, Sound::RockContact};
    std::vector<std::pair<double, Sound>> plays;
    double at = 0;
    for (int i = 0; i < kSoundCount; ++i) {
        plays.emplace_back(at, static_cast<Sound>(i));
        at += length(static_cast<Sound>(i)) + kGap;
    }
    double longest = 0;
    for (Sound sound : together) {
        plays.emplace_back(at, sound);
        longest = std::max(longest, length(sound));
    }
    const Clock::time_point start = Clock::now();
    for (size_t i = 0; i < plays.size(); ++i) {
        const auto &[when, sound] = plays[i];
        // Alone, each from straight ahead; together, from the edge of the
        // sea, where one speaker takes the most of them.
        const float pan = i < static_cast<size_t>(kSoundCount) ? 0.0f : 1.0f;
        std::this_thread::sleep_until(start + std::chrono::duration<double>(when));
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        player.play(sound, pan);
        std::printf("at %.1f play %d %g\n", ms, static_cast<int>(sound), pan);
    }
    std::this_thread::sleep_until(start + std::chrono::duration<double>(at + longest + kGap));
    return 0;
}

// Serves the event loop (where the player looks at what sounds) for a while.
void serve(int milliseconds)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Serves the event loop until `done`, or gives up.
template <typename Done> bool serveUntil(Done done)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < kAnswerTimeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

// The recording as it stands, copied beside it under this name.
void keepRecording(const QString &wave, const QString &name)
{
    const QString copy = QFileInfo(wave).dir().filePath(name);
    QFile::remove(copy);
    QFile::copy(wave, copy);
}

// The quiet before the device pauses, in these sessions: short, so that they are.
constexpr int kPauseAfterMs = 300;
constexpr int kTickMs = 200;
// Long enough that a device writing while paused would show it.
constexpr int kAsleepMs = 600;

int sleepAndWake(SoundPlayer &player, const QString &wave)
{
    player.setRest(kPauseAfterMs, -1);
    player.start();
    if (!waitForAnswer(player) || !player.isReady())
        return 1;
    std::printf("ready\n");
    player.play(Sound::RockContact, 0.0f);
    if (!serveUntil([&] { return player.isAsleep(); }))
        return 1;
    std::printf("asleep\n");
    keepRecording(wave, "asleep.wav");
    serve(kAsleepMs);
    keepRecording(wave, "later.wav");
    player.play(Sound::Docking, 0.0f);
    if (!player.isAsleep())
        std::printf("woke\n");
    serve(kTickMs);
    keepRecording(wave, "woken.wav");
    return 0;
}

int closeAndOpen(SoundPlayer &player, const QString &wave)
{
    player.setRest(kPauseAfterMs, kPauseAfterMs);
    player.start();
    if (!waitForAnswer(player) || !player.isReady())
        return 1;
    std::printf("ready\n");
    if (!serveUntil([&] { return !player.isReady(); }))
        return 1;
    std::printf("closed\n");
    keepRecording(wave, "closed.wav");
    player.play(Sound::Docking, 0.0f);
    if (!serveUntil([&] { return player.isReady(); }))
        return 1;
    std::printf("ready\n");
    serve(kTickMs);
    return 0;
}

// What is open: the device (its recording's file) and OpenAL Soft itself.
void sayWhatIsOpen(const char *when, const QString &wave)
{
    QFile maps("/proc/self/maps");
    const bool library = maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libopenal");
    std::printf("%s: device %s, library %s\n", when, QFileInfo::exists(wave) ? "yes" : "no", library ? "yes" : "no");
}

int startMuted(SoundPlayer &player, const QString &wave)
{
    player.setMuted(true);  // Play Sounds off, as the settings keep it
    player.start();
    player.play(Sound::Docking, 0.0f);
    serve(kPauseAfterMs);
    sayWhatIsOpen("muted", wave);
    player.setMuted(false);
    if (!waitForAnswer(player) || !player.isReady())
        return 1;
    std::printf("ready\n");
    sayWhatIsOpen("unmuted", wave);
    return 0;
}

int openAndPlay(SoundPlayer &player, bool untilLost)
{
    int told = 0;
    QObject::connect(&player, &SoundPlayer::unavailable, [&told] { ++told; });
    player.start();
    if (!waitForAnswer(player))
        return 1;
    // A device that fails while in use is found out by the next play().
    const Clock::time_point giveUp = Clock::now() + std::chrono::milliseconds(kAnswerTimeoutMs);
    while (untilLost && player.isAvailable() && Clock::now() < giveUp) {
        player.play(Sound::RockContact, -0.5f);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        QCoreApplication::processEvents();
    }
    // Every call the window may make next: none may sound, print or fail.
    for (int i = 0; i < kSoundCount; ++i)
        player.play(static_cast<Sound>(i), 0.0f);
    player.setMuted(true);
    player.setMuted(false);
    player.play(Sound::Won, 1.0f);
    QCoreApplication::processEvents();
    if (player.isAvailable())
        std::printf("ready\n");
    else
        std::printf("unavailable %d %s\n", told, qPrintable(player.unavailableReason()));
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const QString mode = args.value(0);
    const bool withWave = mode == "sleep" || mode == "close" || mode == "muted";
    if (args.size() != (withWave ? 2 : 1) ||
        (!withWave && mode != "script" && mode != "lose" && mode != "keep" && mode != "levels")) {
        std::fprintf(stderr, "usage: sound_session script|lose|keep|levels, or sleep|close|muted WAVE\n");
        return 2;
    }
    SoundPlayer player;
    const int rc = mode == "script"   ? script(player)
                   : mode == "levels" ? levels(player)
                   : mode == "sleep"  ? sleepAndWake(player, args[1])
                   : mode == "close"  ? closeAndOpen(player, args[1])
                   : mode == "muted"  ? startMuted(player, args[1])
                                      : openAndPlay(player, mode == "lose");
    std::fflush(stdout);
    return rc;
}
