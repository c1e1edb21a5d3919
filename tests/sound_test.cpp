// The sound player on real OpenAL Soft devices, each in a sound_session
// process of its own: the wave-file writer records a scripted session (when
// each sound starts, muting, panning), and devices that are missing or fail
// in use leave a silent game, one line on stderr and one reason.
#include "sound/sound_files.h"
#include "sound_kit.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <optional>
#include <vector>

namespace {

// One scripted session recorded by the wave-file writer, shared by the
// tests below: sound_session's script with the times it printed.
class SoundRecording : public ::testing::Test {
protected:
    struct Event {
        double at;     // seconds after the first play
        QString what;  // "play", "mute" or "unmute"
        int sound = -1;
        double pan = 0;
    };

    static void SetUpTestSuite()
    {
        dir_ = new QTemporaryDir;
        const QString wave = dir_->filePath("session.wav");
        session_ = runSession(*dir_, {"script"},
                              "drivers = wave\nchannels = stereo\nfrequency = 44100\nhrtf = false\n"
                              "[wave]\nfile = " +
                                  wave + "\n");
        static const QRegularExpression line(R"(^at (\S+) (play|mute|unmute)(?: (\d+) (\S+))?$)");
        for (const QString &text : session_.out) {
            const QRegularExpressionMatch m = line.match(text);
            if (m.hasMatch())
                events_.push_back({m.captured(1).toDouble() / 1000, m.captured(2),
                                   m.captured(3).isEmpty() ? -1 : m.captured(3).toInt(), m.captured(4).toDouble()});
        }
        recording_ = readRecording(wave);
    }
    static void TearDownTestSuite() { delete dir_; }

    void SetUp() override
    {
        ASSERT_EQ(session_.exitCode, 0) << session_.out.join('\n').toStdString();
        ASSERT_TRUE(session_.errors.isEmpty()) << session_.errors.join('\n').toStdString();
        ASSERT_TRUE(recording_) << "no readable stereo recording";
        ASSERT_FALSE(events_.empty());
        found_ = onsets(*recording_);
        ASSERT_FALSE(found_.empty());
    }

    // The recording's time of a moment of the script, taking the first
    // sound's start as the first play.
    double inRecording(double at) const { return found_.front() + at; }

    // The plays that must sound: those not asked for while muted.
    std::vector<Event> audiblePlays() const
    {
        std::vector<Event> plays;
        bool muted = false;
        for (const Event &e : events_) {
            muted = e.what == "mute" || (muted && e.what != "unmute");
            if (e.what == "play" && !muted)
                plays.push_back(e);
        }
        return plays;
    }

    static QTemporaryDir *dir_;
    static Session session_;
    static std::vector<Event> events_;
    static std::optional<Recording> recording_;
    std::vector<double> found_;
};

QTemporaryDir *SoundRecording::dir_ = nullptr;
Session SoundRecording::session_;
std::vector<SoundRecording::Event> SoundRecording::events_;
std::optional<Recording> SoundRecording::recording_;

TEST_F(SoundRecording, EachSoundStartsWhenItIsPlayedAndNoneBeforeTheDeviceIsReady)
{
    // The sound asked for before the device was ready, and the one asked for
    // while muted, would each add a start.
    const std::vector<Event> plays = audiblePlays();
    ASSERT_EQ(found_.size(), plays.size());
    for (size_t i = 0; i < plays.size(); ++i) {
        SCOPED_TRACE(kSoundFiles[plays[i].sound]);
        EXPECT_NEAR(found_[i], inRecording(plays[i].at), kOnsetTolerance);
    }
}

TEST_F(SoundRecording, NothingSoundsWhileMutedAndMutingStopsWhatIsSounding)
{
    double mute = -1, unmute = -1;
    for (const Event &e : events_) {
        if (e.what == "mute")
            mute = e.at;
        if (e.what == "unmute")
            unmute = e.at;
    }
    ASSERT_GE(mute, 0);
    ASSERT_GT(unmute, mute + 2 * kOnsetTolerance);
    // The fanfare played before muting would still sound here.
    const Recording &r = *recording_;
    float loudest = 0;
    for (size_t i = r.frame(inRecording(mute + kOnsetTolerance)); i < r.frame(inRecording(unmute)); ++i)
        loudest = std::max(loudest, r.level(i));
    EXPECT_LT(loudest, kAudible);
}

TEST_F(SoundRecording, ASoundAtTheLeftEdgeIsLouderOnTheLeftAndOneAtTheRightOnTheRight)
{
    const Recording &r = *recording_;
    int sided = 0;
    for (const Event &e : audiblePlays()) {
        if (e.pan == 0)
            continue;
        ++sided;
        const double from = inRecording(e.at), to = from + 0.4;
        const double left = r.rms(r.left, from, to), right = r.rms(r.right, from, to);
        SCOPED_TRACE(e.pan);
        ASSERT_GT(left + right, 0);
        if (e.pan < 0)
            EXPECT_GT(left, kPanRatio * right);
        else
            EXPECT_GT(right, kPanRatio * left);
    }
    EXPECT_EQ(sided, 2);
}

// A device that is missing, or fails while in use.
struct NoSound {
    const char *name;
    const char *config;  // DIR stands for the test's folder
    const char *mode;
    const char *reason;  // empty: the device is there
    const char *program = SOUND_SESSION;
};

void PrintTo(const NoSound &row, std::ostream *out)
{
    *out << row.name;
}

class NoSoundDevice : public ::testing::TestWithParam<NoSound> {};

TEST_P(NoSoundDevice, LeavesASilentGameOneLineOnStderrAndOneReason)
{
    const NoSound &c = GetParam();
    QTemporaryDir dir;
    const Session s = runSession(dir, {c.mode}, QString(c.config).replace("DIR", dir.path()), c.program);
    ASSERT_EQ(s.exitCode, 0) << s.errors.join('\n').toStdString();
    if (QString(c.reason).isEmpty()) {
        EXPECT_EQ(s.out, QStringList{"ready"});
        EXPECT_TRUE(s.errors.isEmpty()) << s.errors.join('\n').toStdString();
        return;
    }
    EXPECT_EQ(s.out, QStringList{QString("unavailable 1 ") + c.reason});
    EXPECT_EQ(s.errors, QStringList{QString("sorvane: ") + c.reason + " The game goes on without sound."});
}

INSTANTIATE_TEST_SUITE_P(
    Devices, NoSoundDevice,
    ::testing::Values(NoSound{"UnknownDriver", "drivers = nosuch\n", "lose", "No sound device was found."},
                      // ALSA prints lines of its own about a device it cannot open.
                      NoSound{"AlsaWithoutItsDevice", "drivers = alsa\n[alsa]\ndevice = nosuch\n", "lose",
                              "No sound device was found."},
                      NoSound{"WaveFileThatCannotBeCreated", "drivers = wave\n[wave]\nfile = DIR/missing/out.wav\n",
                              "lose", "No sound device was found."},
                      // Opens, then fails at its first write: a device unplugged in play.
                      NoSound{"DeviceThatFailsInUse", "drivers = wave\n[wave]\nfile = /dev/full\n", "lose",
                              "The sound device was disconnected."},
                      // The libraries are loaded when the device opens: a machine without
                      // them has a silent game too.
                      NoSound{"NoOpenAlLibrary", "drivers = null\n", "lose", "The sound libraries could not be loaded.",
                              SOUND_SESSION_WITHOUT_LIBRARIES},
                      // OpenAL Soft's null output is a device that plays to nowhere.
                      NoSound{"NullDriverIsADevice", "drivers = null\n", "keep", ""}),
    [](const ::testing::TestParamInfo<NoSound> &row) { return std::string(row.param.name); });

}  // namespace
