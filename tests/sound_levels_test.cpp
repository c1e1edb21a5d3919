// The sounds' levels as the player sends them to the speakers, recorded by
// OpenAL Soft's wave-file writer: each sound alone, leveled by loudness so
// that the rewards stand out above the warnings and the warnings above the
// port's everyday sounds; and the loudest mix the game makes (a winning
// docking under a cloud, on a rock) peaking no higher than -1 dBFS.
#include "sound/sound_files.h"
#include "sound_kit.h"
#include "tools/loudness.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace {

enum class Kind { Everyday, Warning, Reward };

// What each sound tells the player, in the order of Sound.
constexpr Kind kKinds[kSoundCount] = {
    Kind::Reward,  Kind::Everyday, Kind::Everyday, Kind::Warning, Kind::Warning,
    Kind::Warning, Kind::Warning,  Kind::Warning,  Kind::Warning, Kind::Reward,
};
static_assert(static_cast<int>(Sound::Docking) == 0 && static_cast<int>(Sound::Won) == kSoundCount - 1);

// A reward is this much louder than any warning, a warning than any
// everyday sound; sounds of one kind lie within kSameKind of each other.
constexpr double kStandsOut = 2.0;  // dB (LU)
constexpr double kSameKind = 2.5;
constexpr double kMixCeiling = -1.0;  // dBFS
// A sound found in the recording this near to where the session's clock
// puts it is that sound.
constexpr double kAlignTolerance = 0.25;  // seconds

// The sanitized build skips these tests (SetUp says why), so it records nothing.
#ifdef SORVANE_SANITIZED_BUILD
constexpr bool kSanitizedBuild = true;
#else
constexpr bool kSanitizedBuild = false;
#endif

struct Level {
    double lufs = 0;   // the loudest 400 ms, K-weighted, both channels
    double rmsDb = 0;  // the loudest 400 ms, plain RMS of the louder channel, dBFS
};

class SoundLevels : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dir_ = new QTemporaryDir;
        if (kSanitizedBuild)
            return;  // SetUp skips every test: no session to record
        const QString wave = dir_->filePath("levels.wav");
        session_ = runSession(*dir_, {"levels"},
                              "drivers = wave\nchannels = stereo\nfrequency = 44100\nhrtf = false\n"
                              "[wave]\nfile = " +
                                  wave + "\n");
        static const QRegularExpression line(R"(^at (\S+) play (\d+) \S+$)");
        for (const QString &text : session_.out)
            if (const QRegularExpressionMatch m = line.match(text); m.hasMatch())
                plays_.emplace_back(m.captured(1).toDouble() / 1000, m.captured(2).toInt());
        recording_ = readRecording(wave);
    }
    static void TearDownTestSuite() { delete dir_; }

    void SetUp() override
    {
#ifdef SORVANE_SANITIZED_BUILD
        // The windows are placed by the session's clock; under the sanitizers
        // the session runs far slower than the device records, and they miss.
        // The levels are the Release build's to measure: the sounds are the same.
        GTEST_SKIP() << "levels are measured in the Release build";
#endif
        ASSERT_EQ(session_.exitCode, 0) << session_.errors.join('\n').toStdString();
        ASSERT_TRUE(recording_) << "no readable stereo recording";
        ASSERT_EQ(plays_.size(), size_t(kSoundCount + 4));
        const std::vector<double> found = onsets(*recording_);
        ASSERT_FALSE(found.empty());
        offset_ = found.front() - plays_.front().first;
        // Each play where the recording shows it begin: the session's clock
        // and the device's drift apart by up to about 20 ms over the session,
        // enough for a window to miss a sound's attack (empty_tank measured
        // 0.8 LU quieter so, 0.2 LU from failing).
        for (const auto &play : plays_) {
            const double expected = play.first + offset_;
            const auto nearest = std::min_element(found.begin(), found.end(), [&](double a, double b) {
                return std::abs(a - expected) < std::abs(b - expected);
            });
            const double start = std::abs(*nearest - expected) < kAlignTolerance ? *nearest : expected;
            starts_.push_back(start);
            drift_ = std::max(drift_, std::abs(start - expected));
        }
    }

    // The recording from `from` (a time of the session) to the next play.
    Level levelOf(size_t play) const
    {
        const Recording &r = *recording_;
        const size_t a = r.frame(starts_[play]);
        const size_t b = play + 1 < starts_.size() ? r.frame(starts_[play + 1]) : r.left.size();
        std::vector<double> left(r.left.begin() + long(a), r.left.begin() + long(b));
        std::vector<double> right(r.right.begin() + long(a), r.right.begin() + long(b));
        std::vector<double> power = kWeightedPower(left, r.rate);
        const std::vector<double> rightPower = kWeightedPower(right, r.rate);
        for (size_t i = 0; i < power.size(); ++i)
            power[i] += rightPower[i];
        for (double &x : left)
            x *= x;
        for (double &x : right)
            x *= x;
        // Of plain squares, loudestLufs is the loudest mean square in dB less BS.1770's 0.691.
        const double loudestSquare = std::max(loudestLufs(left, r.rate), loudestLufs(right, r.rate)) + 0.691;
        return {loudestLufs(power, r.rate), loudestSquare};
    }

    static QTemporaryDir *dir_;
    static Session session_;
    static std::vector<std::pair<double, int>> plays_;  // seconds into the session, sound
    static std::optional<Recording> recording_;
    double offset_ = 0;           // the recording's time of the session's start
    std::vector<double> starts_;  // each play's start in the recording
    double drift_ = 0;            // the most a start lay off the session's clock
};

QTemporaryDir *SoundLevels::dir_ = nullptr;
Session SoundLevels::session_;
std::vector<std::pair<double, int>> SoundLevels::plays_;
std::optional<Recording> SoundLevels::recording_;

TEST_F(SoundLevels, RewardsStandOutAboveWarningsAndWarningsAboveTheEverydaySounds)
{
    std::map<Kind, std::vector<double>> byKind;
    for (int i = 0; i < kSoundCount; ++i) {
        ASSERT_EQ(plays_[size_t(i)].second, i);
        const Level level = levelOf(size_t(i));
        std::printf("%-20s %6.1f LUFS %6.1f dB RMS\n", kSoundFiles[i], level.lufs, level.rmsDb);
        byKind[kKinds[i]].push_back(level.lufs);
    }
    std::printf("each sound's window aligned to its start in the recording, at most %.0f ms off the session's clock\n",
                drift_ * 1000);
    const auto quietest = [&](Kind k) { return *std::min_element(byKind[k].begin(), byKind[k].end()); };
    const auto loudest = [&](Kind k) { return *std::max_element(byKind[k].begin(), byKind[k].end()); };
    EXPECT_GE(quietest(Kind::Reward), loudest(Kind::Warning) + kStandsOut);
    EXPECT_GE(quietest(Kind::Warning), loudest(Kind::Everyday) + kStandsOut);
    for (Kind kind : {Kind::Everyday, Kind::Warning, Kind::Reward})
        EXPECT_LE(loudest(kind) - quietest(kind), kSameKind) << static_cast<int>(kind);
}

TEST_F(SoundLevels, TheLoudestMixTheGameMakesPeaksBelowTheCeiling)
{
    const Recording &r = *recording_;
    float peak = 0;
    for (size_t i = r.frame(plays_[kSoundCount].first + offset_ - kOnsetTolerance); i < r.left.size(); ++i)
        peak = std::max(peak, r.level(i));
    std::printf("mix of docking, won, cloud and rock: peak %.2f dBFS\n", 20 * std::log10(peak));
    EXPECT_LE(20 * std::log10(peak), kMixCeiling);
}

}  // namespace
