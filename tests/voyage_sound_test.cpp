// A recorded voyage heard: a golden replay sailed again at the game's pace
// into OpenAL Soft's wave-file writer, where its docking sound must start
// within a tick of the docking, and nothing while muted; and sailed whole
// with no device at all, where it must end exactly as it did: sound never
// changes the game.
#include "sound_kit.h"

#include <QDir>
#include <QRegularExpression>

namespace {

constexpr double kWithinATick = 0.2;  // seconds
const QString kGolden = QStringLiteral(SORVANE_SOURCE_DIR "/tests/replays/map00.voyage");
const QString kWaveConfig = "drivers = wave\nchannels = stereo\nfrequency = 44100\nhrtf = false\n[wave]\nfile = ";

struct Heard {
    Session session;
    std::optional<Recording> recording;
    double dockingTick = -1;  // seconds after the marker
    int dockings = 0;         // docking sounds asked for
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
    const auto docking =
        std::find_if(starts.begin() + 1, starts.end(), [&](double at) { return at > expected - kWithinATick; });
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

// A voyage left under way: the golden one's first 300 ticks, with a refused
// purchase at its start and its dockings on the way.
void leaveVoyageToResume(const QTemporaryDir &dir)
{
    QFile golden(kGolden);
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = golden.readAll().split('\n');
    QByteArray kept = lines[0] + "\n[0,\"fuel\"]\n";  // money 0: "You not enought money to buy fuel"
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray &line = lines[i];
        if (line.isEmpty() || line.contains("\"end\"") || line.contains("\"again\""))
            continue;
        if (line.mid(1, line.indexOf(',') - 1).toInt() > 300)
            break;
        kept += line + "\n";
    }
    QDir(dir.path()).mkpath("voyages");
    QFile left(dir.filePath("voyages/20261216-120000-000-0001.voyage"));
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.write(kept);
    QFile settings(dir.filePath("settings.ini"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[voyage]\nresumable=20261216-120000-000-0001.voyage\n");
}

TEST(VoyageSound, ResumingAVoyageShowsNoBoxAndPlaysNothingOfItsPast)
{
    QTemporaryDir dir;
    leaveVoyageToResume(dir);
    const QString wave = dir.filePath("window.wav");
    const Session s = runSession(dir, {dir.path()}, kWaveConfig + wave + "\n", WINDOW_SOUND_SESSION);
    ASSERT_EQ(s.exitCode, 0) << s.errors.join('\n').toStdString();
    EXPECT_EQ(s.out, QStringList{"resumed at tick 300"}) << "no box of the voyage's past";
    const std::optional<Recording> recording = readRecording(wave);
    ASSERT_TRUE(recording);
    const std::vector<double> starts = onsets(*recording);
    // The device opened before the resume; the marker comes a second after it.
    ASSERT_FALSE(starts.empty()) << "the marker is heard";
    EXPECT_GT(starts.front(), 0.8) << "nothing of the re-sailed past before the marker";
}

}  // namespace
