// The sound device at rest, each session in a sound_session process of its
// own with OpenAL Soft's wave-file writer, which writes in real time as a
// sound card plays: nothing is written while the device is paused, the next
// sound wakes it within a tick, a closed device opens again for the sound
// that wakes it, and a player muted from the start opens nothing at all.
#include "sound_kit.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

namespace {

constexpr double kWithinATick = 0.2;  // seconds
// Whole 16-bit stereo frames, so that the recording can be read as it is
// being written, header or not.
const QString kWaveConfig =
    "drivers = wave\nchannels = stereo\nfrequency = 44100\nsample-type = int16\nhrtf = false\n[wave]\nfile = ";
constexpr int kFrameBytes = 4;
constexpr int kRiffBytes = 8;  // "RIFF" and its length: never samples

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Whether `after` holds an audible frame where it differs from `before`:
// a sound written since. Wherever the writer put it (after the end, or over
// the start again as OpenAL Soft 1.19's writer does after a pause), its
// frames lie on whole frames of the file.
bool newSoundBetween(const QByteArray &before, const QByteArray &after)
{
    const auto sample = [&](qsizetype at) {
        const auto low = static_cast<std::uint8_t>(after[at]), high = static_cast<std::uint8_t>(after[at + 1]);
        return std::abs(static_cast<std::int16_t>(low | high << 8)) / 32768.0f;
    };
    for (qsizetype at = kRiffBytes; at + kFrameBytes <= after.size(); at += kFrameBytes) {
        if (at + kFrameBytes <= before.size() && before.mid(at, kFrameBytes) == after.mid(at, kFrameBytes))
            continue;
        if (std::max(sample(at), sample(at + 2)) >= kAudible)
            return true;
    }
    return false;
}

TEST(SoundRest, NothingIsWrittenWhilePausedAndTheNextSoundIsHeardWithinATick)
{
    QTemporaryDir dir;
    const QString wave = dir.filePath("rest.wav");
    const Session s = runSession(dir, {"sleep", wave}, kWaveConfig + wave + "\n");
    ASSERT_EQ(s.exitCode, 0) << s.errors.join('\n').toStdString();
    EXPECT_TRUE(s.errors.isEmpty()) << s.errors.join('\n').toStdString();
    ASSERT_EQ(s.out, (QStringList{"ready", "asleep", "woke"}));
    // Paused, the recording is whole: the sound before the pause is in it.
    const std::optional<Recording> asleep = readRecording(dir.filePath("asleep.wav"));
    ASSERT_TRUE(asleep);
    EXPECT_EQ(onsets(*asleep).size(), 1u);
    const QByteArray paused = bytesOf(dir.filePath("asleep.wav"));
    const QByteArray later = bytesOf(dir.filePath("later.wav"));
    EXPECT_EQ(later.size(), paused.size()) << "samples written while paused";
    EXPECT_TRUE(later == paused) << "samples written while paused";
    EXPECT_TRUE(newSoundBetween(later, bytesOf(dir.filePath("woken.wav")))) << "not heard within a tick";
}

TEST(SoundRest, AClosedDeviceOpensAgainForTheSoundThatWakesIt)
{
    QTemporaryDir dir;
    const QString wave = dir.filePath("rest.wav");
    const Session s = runSession(dir, {"close", wave}, kWaveConfig + wave + "\n");
    ASSERT_EQ(s.exitCode, 0) << s.errors.join('\n').toStdString();
    EXPECT_TRUE(s.errors.isEmpty()) << s.errors.join('\n').toStdString();
    ASSERT_EQ(s.out, (QStringList{"ready", "closed", "ready"}));
    // Closed, the writer finished its file: silence only.
    const std::optional<Recording> closed = readRecording(dir.filePath("closed.wav"));
    ASSERT_TRUE(closed);
    EXPECT_TRUE(onsets(*closed).empty());
    // Opened again, it writes a new file, which starts with the sound.
    const std::optional<Recording> opened = readRecording(wave);
    ASSERT_TRUE(opened);
    const std::vector<double> starts = onsets(*opened);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_LT(starts.front(), kWithinATick);
}

TEST(SoundRest, PlaySoundsOffFromTheStartOpensNoDeviceAndLoadsNoLibrary)
{
    QTemporaryDir dir;
    const QString wave = dir.filePath("rest.wav");
    const Session s = runSession(dir, {"muted", wave}, kWaveConfig + wave + "\n");
    ASSERT_EQ(s.exitCode, 0) << s.errors.join('\n').toStdString();
    EXPECT_EQ(s.out, (QStringList{"muted: device no, library no", "ready", "unmuted: device yes, library yes"}));
}

}  // namespace
