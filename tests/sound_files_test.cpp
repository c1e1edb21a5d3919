// The committed sounds: what the generator writes, byte for byte, every
// time; and each one short, mono, unclipped and silent at both ends.
#include "sound/sound_files.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// One test runs the generator into two temporary folders and compares each named file with its
// twin and with the committed one, so an unsteady generator and an outdated file show up as
// separate failures. It is built only where MAKE_SOUNDS is defined; the other test needs just the
// committed files, which it decodes with libsndfile and measures sample by sample.
const QString kCommitted = QStringLiteral(SORVANE_SOURCE_DIR "/sound/sounds");

// Event sounds stay short; the two tunes may take a little longer.
constexpr double kShortest = 0.2, kLongestEvent = 1.5, kLongestTune = 2.5;
constexpr double kLoudestPeak = 0.9;        // headroom: nothing near clipping
// Two steps of a 16-bit sample on a scale of -1 to 1, about 0.00006.
constexpr double kSilentEnd = 2 / 32768.0;  // the first and last samples

#ifdef MAKE_SOUNDS  // built with the maintainer tools
// A generator that cannot start, runs past a minute, crashes or returns an error code gives false.
bool generate(const QString &folder)
{
    QProcess process;
    process.start(MAKE_SOUNDS, {folder});
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// An unreadable file gives the same empty array as an empty one, so callers must rule that out
// before comparing, or two missing files would pass as equal.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(SoundFiles, TheGeneratorWritesTheCommittedFilesEveryTime)
{
    QTemporaryDir first, second;
    ASSERT_TRUE(generate(first.path()));
    ASSERT_TRUE(generate(second.path()));
    // Catches extra files, which the loop over the known names would not notice.
    EXPECT_EQ(QDir(first.path()).entryList(QDir::Files).size(), kSoundCount);
    for (const char *name : kSoundFiles) {
        SCOPED_TRACE(name);
        const QByteArray written = contents(first.filePath(name));
        ASSERT_FALSE(written.isEmpty());
        EXPECT_TRUE(written == contents(second.filePath(name)));
        EXPECT_TRUE(written == contents(kCommitted + '/' + name));
    }
}
#endif

TEST(SoundFiles, EachSoundIsShortMonoUnclippedAndSilentAtBothEnds)
{
    for (int i = 0; i < kSoundCount; ++i) {
        // The index serves both as Sound and as place in kSoundFiles, so the two must keep the
        // same order.
        const Sound sound = static_cast<Sound>(i);
        SCOPED_TRACE(kSoundFiles[i]);
        SF_INFO info{};
        SNDFILE *file = sf_open(QFile::encodeName(kCommitted + '/' + kSoundFiles[i]).constData(), SFM_READ, &info);
        ASSERT_TRUE(file);
        std::vector<double> samples(static_cast<size_t>(info.frames));
        // Cut to what was really read, so that a file ending early is measured by its true length.
        // Frames equal samples only in mono, which is checked below.
        samples.resize(static_cast<size_t>(sf_read_double(file, samples.data(), info.frames)));
        sf_close(file);
        EXPECT_EQ(info.channels, 1);
        EXPECT_EQ(info.samplerate, kSoundRate);
        const double seconds = static_cast<double>(samples.size()) / kSoundRate;
        // A sound of 2 seconds passes as a tune but fails as an event.
        const bool tune = sound == Sound::Won || sound == Sound::LostReputation;
        EXPECT_GE(seconds, kShortest);
        EXPECT_LE(seconds, tune ? kLongestTune : kLongestEvent);
        // front and back below are undefined on an empty vector, so this must stop the test.
        ASSERT_FALSE(samples.empty());
        double peak = 0;
        for (double x : samples)
            peak = std::max(peak, std::fabs(x));
        EXPECT_LE(peak, kLoudestPeak);
        EXPECT_LE(std::fabs(samples.front()), kSilentEnd);
        EXPECT_LE(std::fabs(samples.back()), kSilentEnd);
    }
}

}  // namespace
