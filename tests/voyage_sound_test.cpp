// A recorded voyage heard: a golden replay sailed again at the game's pace
// into OpenAL Soft's wave-file writer, where its docking sound must start
// within a tick of the docking, and nothing while muted; and sailed whole
// with no device at all, where it must end exactly as it did: sound never
// changes the game.
#include "sound_kit.h"

#include <QRegularExpression>

namespace {

constexpr double kWithinATick = 0.2;  // seconds
const QString kGolden = QStringLiteral(SORVANE_SOURCE_DIR "/tests/replays/map00.voyage");
const QString kWaveConfig = "drivers = wave\nchannels = stereo\nfrequency = 44100\nhrtf = false\n[wave]\nfile = ";

struct Heard {
    Session session;
    std::optional<Recording> recording;
    double dockingTick = -1;   // seconds after the marker
    int dockings = 0;          // docking sounds asked for
};

Heard hear(const QTemporaryDir &dir, bool muted)
{
    Heard h;
    const QString wave = dir.filePath("voyage.wav");
    QStringList args{"around", kGolden};
    if (muted)
        args << "muted";
    h.session = runSession(dir, args, kWaveConfig + wave + "\n", VOYAGE_SOUND_SESSION);
    h.recording = readRecording(wave);
    static const QRegularExpression play(R"(^at (\S+) play 0$)");
    for (const QString &line : h.session.out)
        if (const QRegularExpressionMatch m = play.match(line); m.hasMatch()) {
            ++h.dockings;
            h.dockingTick = m.captured(1).toDouble() / 1000;
        }
    return h;
}

TEST(VoyageSound, TheDockingSoundStartsWithinATickOfTheDocking)
{
    QTemporaryDir dir;
    const Heard h = hear(dir, false);
    ASSERT_EQ(h.session.exitCode, 0) << h.session.errors.join('\n').toStdString();
    ASSERT_TRUE(h.recording);
    ASSERT_EQ(h.dockings, 1) << h.session.out.join('\n').toStdString();
    const std::vector<double> starts = onsets(*h.recording);
    ASSERT_GE(starts.size(), 2u) << "the marker and the docking";
    // The recording's clock from the marker's start; the docking is the
    // first sound after the quiet that follows it.
    const double expected = starts[0] + h.dockingTick;
    const auto docking = std::find_if(starts.begin() + 1, starts.end(),
                                      [&](double at) { return at > expected - kWithinATick; });
    ASSERT_NE(docking, starts.end());
    EXPECT_NEAR(*docking, expected, kWithinATick);
}

TEST(VoyageSound, NothingSoundsWhileMuted)
{
    QTemporaryDir dir;
    const Heard h = hear(dir, true);
    ASSERT_EQ(h.session.exitCode, 0) << h.session.errors.join('\n').toStdString();
    ASSERT_TRUE(h.recording);
    EXPECT_EQ(h.dockings, 1) << "the docking was heard by the game, not by the speakers";
    EXPECT_TRUE(onsets(*h.recording).empty());
}

TEST(VoyageSound, WithoutADeviceAVoyageEndsExactlyAsItDid)
{
    QTemporaryDir dir;
    const Session s = runSession(dir, {"whole", kGolden}, "drivers = nothing-here\n", VOYAGE_SOUND_SESSION);
    ASSERT_EQ(s.exitCode, 0);
    EXPECT_EQ(s.errors.size(), 1) << "one line to say there is no sound";
    QFile file(kGolden);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    static const QRegularExpression end(R"re(\[(\d+),"end","won","([0-9a-f]+)"\])re");
    const QRegularExpressionMatch m = end.match(QString::fromUtf8(bytes));
    ASSERT_TRUE(m.hasMatch());
    EXPECT_EQ(s.out, QStringList{QString("fits tick %1 hash %2").arg(m.captured(1), m.captured(2))});
}

}  // namespace
