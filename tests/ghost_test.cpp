// Ghost ships: their tracks from a recorded voyage and from the captain,
// the splits of a race, the file that names its ghost, and that neither the
// ghost nor its drawing touches the player's voyage or today's frame.
#include "captain/captain.h"
#include "charts/sea_description.h"
#include "rules/resail.h"
#include "sea/frame.h"
#include "sea/frame_renderer.h"
#include "sea/round.h"
#include "session/ghost.h"
#include "session/race_trace.h"
#include "storage/voyage_file.h"
#include "testkit.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The captain's first game on map 0 of the shipped chart from this seed,
// its log kept; `wait` ticks in port before the captain takes the helm.
struct CaptainGame {
    VoyageFixture f;
    LogKeeper keeper;
    explicit CaptainGame(std::uint32_t seed, int wait = 0)
    {
        f.voyage.loadChart(shippedChartPath());
        f.voyage.setRecorder(&keeper);
        f.voyage.start(0, seed);
        Captain captain(f.voyage, f.voyage);
        for (int t = 0; f.voyage.isUnderWay() && t < kGhostTicks; ++t) {
            if (t >= wait)
                captain.act();
            f.voyage.tick();
        }
    }
    const VoyageLog &log() const { return keeper.logs.front(); }
};

// Waits for a captain's ghost without blocking for ever: the worker is
// joined, then its queued hand-over delivered.
void waitUntilReady(Ghost &ghost)
{
    ghost.waitForWorker();
    QCoreApplication::processEvents();
    ASSERT_TRUE(ghost.isReady());
}

}  // namespace

TEST(GhostTrack, TheCaptainsGhostIsTheCaptainsVoyageTickForTick)
{
    // The captain sailed ahead on the worker and the captain's own voyage
    // sailed again from its log give the same track: each pose, each docking, the end.
    CaptainGame game(3);
    const GhostTrack fromLog = trackOfLog(game.log(), ImageList::loadGamePictures());
    Ghost captain(game.log().sea, game.log().start);
    waitUntilReady(captain);
    const GhostTrack &ahead = captain.track();
    ASSERT_TRUE(ahead.won());
    EXPECT_EQ(fromLog.outcome, ahead.outcome);
    EXPECT_EQ(fromLog.dockings, ahead.dockings);
    ASSERT_EQ(fromLog.poses.size(), ahead.poses.size());
    EXPECT_EQ(ahead.lastTick(), game.f.ship().ticksSailed);
    EXPECT_EQ(int(ahead.dockings.size()), game.f.ship().portsDocked);
    for (std::size_t t = 0; t < ahead.poses.size(); ++t) {
        ASSERT_EQ(fromLog.poses[t].x, ahead.poses[t].x) << "tick " << t;
        ASSERT_EQ(fromLog.poses[t].y, ahead.poses[t].y) << "tick " << t;
        ASSERT_EQ(fromLog.poses[t].heading, ahead.poses[t].heading) << "tick " << t;
    }
    EXPECT_TRUE(std::is_sorted(ahead.dockings.begin(), ahead.dockings.end()));
    EXPECT_EQ(ahead.at(ahead.lastTick() + 1), nullptr) << "no ghost after its end";
    EXPECT_EQ(ahead.poses.front().x, kStartX);
}

TEST(GhostTrack, AGhostOfALostVoyageEndsAsItWasLostAndOneStoppedDeliversNothing)
{
    // Full speed ahead from the home port and nothing else: the voyage is lost.
    VoyageFixture f;
    LogKeeper keeper;
    f.voyage.loadChart(shippedChartPath());
    f.voyage.setRecorder(&keeper);
    f.voyage.start(0, 5);
    f.voyage.setSail();
    for (int t = 0; f.voyage.isUnderWay() && t < kGhostTicks; ++t)
        f.voyage.tick();
    ASSERT_FALSE(f.voyage.isUnderWay());
    const GhostTrack track = trackOfLog(keeper.logs.front(), ImageList::loadGamePictures());
    ASSERT_TRUE(track.outcome);
    EXPECT_EQ(int(*track.outcome), keeper.logs.front().end()->value);
    EXPECT_FALSE(track.won());
    EXPECT_EQ(track.lastTick(), f.ship().ticksSailed);

    // A captain's ghost that goes before its worker is done hands nothing over.
    auto early = std::make_unique<Ghost>(f.voyage.sea(), f.voyage.lastStart());
    early.reset();
    QCoreApplication::processEvents();  // nothing queued for a ghost that went
}

TEST(GhostRace, TheSplitsAndTheEndSayAheadBehindOrLevel)
{
    GhostTrack ghost;
    ghost.poses.resize(601);  // won at tick 600
    ghost.dockings = {100, 250, 400};
    ghost.outcome = Outcome::Won;
    struct Split {
        GhostKind kind;
        int port, tick;
        const char *line;
    };
    const Split splits[] = {
        {GhostKind::Best, 1, 40, "Port 1 · 0:12 ahead of your best"},
        {GhostKind::Captain, 2, 400, "Port 2 · 0:30 behind the captain"},
        {GhostKind::File, 3, 403, "Port 3 · level with the ghost"},  // under a second
        {GhostKind::Best, 3, 395, "Port 3 · ahead of your best"},    // checked below: 0:01
        {GhostKind::Captain, 4, 500, "Port 4 · the captain never docked here"},
        {GhostKind::Best, 2, 250 - 5 * 61, "Port 2 · 1:01 ahead of your best"},
    };
    for (const Split &s : splits) {
        QString expected = QString::fromUtf8(s.line);
        if (s.tick == 395)
            expected = QString::fromUtf8("Port 3 · 0:01 ahead of your best");
        EXPECT_EQ(splitLine(s.kind, ghost, s.port, s.tick), expected) << s.line;
    }

    GhostTrack lost = ghost;
    lost.outcome = Outcome::LostFuel;
    struct End {
        const GhostTrack *ghost;
        Outcome outcome;
        int tick;
        const char *line;
    };
    const End ends[] = {
        {&ghost, Outcome::Won, 550, "You finished 0:10 ahead of your best."},
        {&ghost, Outcome::Won, 700, "You finished 0:20 behind your best."},
        {&ghost, Outcome::Won, 602, "You finished level with your best."},
        {&lost, Outcome::Won, 900, "You won the race: your best did not win."},
        {&ghost, Outcome::LostWreck, 300, "You lost the race: your best won in 2:00."},
        {&lost, Outcome::LostReputation, 300, "Neither you nor your best won."},
    };
    for (const End &e : ends)
        EXPECT_EQ(raceEndLine(GhostKind::Best, *e.ghost, e.outcome, e.tick), QString::fromUtf8(e.line)) << e.line;

    EXPECT_TRUE(cannotWinLine(ghost).isEmpty());
    EXPECT_FALSE(cannotWinLine(lost).isEmpty());
}

TEST(GhostRace, ARaceFromEachSourceSplitsAtEachDocking)
{
    // The ghost: the captain's voyage on seed 7, as a file (or your best) and
    // as the captain sailing ahead. The player: the captain again from the
    // same start, a few seconds late, to a win; or full speed ahead to a loss.
    CaptainGame ghostGame(7);
    const GhostTrack fromFile = trackOfLog(ghostGame.log(), ImageList::loadGamePictures());
    Ghost captain(ghostGame.log().sea, ghostGame.log().start);
    waitUntilReady(captain);
    ASSERT_TRUE(fromFile.won());

    // The late player takes another course at the third port (the clouds
    // moved on meanwhile) and wins at its twelfth, where the ghost needs thirteen.
    CaptainGame late(7, 15);
    const std::vector<int> lateDockings = trackOfLog(late.log(), ImageList::loadGamePictures()).dockings;
    const int secondsBehind[] = {3, 3, 14, 10, 8, 9, 9, 9, 6, 6, 6, 6};
    ASSERT_EQ(lateDockings.size(), std::size(secondsBehind));
    // The lost player: full speed ahead from the home port.
    VoyageFixture lost;
    LogKeeper lostLog;
    lost.voyage.setRecorder(&lostLog);
    lost.voyage.loadChart(shippedChartPath());
    lost.voyage.start(0, 7);
    lost.voyage.setSail();
    while (lost.voyage.isUnderWay())
        lost.voyage.tick();
    ASSERT_EQ(lost.ship().portsDocked, 0);
    const Outcome lostHow = lost.view.ends.front().outcome;

    for (const auto &[kind, track] :
         {std::pair{GhostKind::File, &fromFile}, std::pair{GhostKind::Captain, &captain.track()}}) {
        SCOPED_TRACE(ghostWords(kind).toStdString());
        for (std::size_t n = 0; n < lateDockings.size(); ++n)
            EXPECT_EQ(splitLine(kind, *track, int(n) + 1, lateDockings[n]),
                      QString::fromUtf8("Port %1 · 0:%2 behind %3")
                          .arg(n + 1)
                          .arg(secondsBehind[n], 2, 10, QLatin1Char('0'))
                          .arg(ghostWords(kind)));
        EXPECT_EQ(raceEndLine(kind, *track, Outcome::Won, late.f.ship().ticksSailed),
                  QString::fromUtf8("You finished 0:20 ahead of %1.").arg(ghostWords(kind)));
        EXPECT_EQ(
            raceEndLine(kind, *track, lostHow, lost.ship().ticksSailed),
            QString::fromUtf8("You lost the race: %1 won in %2.").arg(ghostWords(kind), raceTime(track->lastTick())));
    }

    // Racing the lost voyage's ghost: it never docks, and the winner beats it.
    const GhostTrack lostGhost = trackOfLog(lostLog.logs.front(), ImageList::loadGamePictures());
    EXPECT_EQ(splitLine(GhostKind::File, lostGhost, 1, lateDockings[0]),
              QString::fromUtf8("Port 1 · the ghost never docked here"));
    EXPECT_EQ(raceEndLine(GhostKind::File, lostGhost, Outcome::Won, late.f.ship().ticksSailed),
              QString::fromUtf8("You won the race: the ghost did not win."));
}

TEST(GhostRace, ThePlayersVoyageSailsTheSameWithOrWithoutAGhost)
{
    // Every golden replay sails again to the same hashes while a ghost of
    // each kind follows it tick by tick (the captain's sailing ahead on its worker).
    const QDir replays(QStringLiteral(SORVANE_SOURCE_DIR "/tests/replays"));
    for (const QString &name : replays.entryList({"*.voyage"}, QDir::Files, QDir::Name)) {
        SCOPED_TRACE(name.toStdString());
        const VoyageLog log = readVoyageFile(replays.filePath(name));
        Ghost file(GhostKind::File, replays.filePath(name), log, ImageList::loadGamePictures());
        Ghost captain(log.sea, log.start);
        VoyageFixture f;
        Resail resail(f.voyage, log, f.voyage);
        resail.begin();
        EXPECT_TRUE(file.races(f.voyage));
        EXPECT_TRUE(captain.races(f.voyage));
        while (resail.step() == Resail::Status::Sailing) {
            const int tick = f.ship().ticksSailed;
            file.track().at(tick);
            file.wakeTo(tick);
            QCoreApplication::processEvents();
            if (captain.isReady())
                captain.wakeTo(tick);
        }
        EXPECT_EQ(resail.status(), Resail::Status::Finished);
        EXPECT_TRUE(resail.endReached());
        EXPECT_EQ(file.track().lastTick(), resail.tick());
    }
}

TEST(GhostRace, ARaceFileNamesItsGhostAndOldFilesReadAsBefore)
{
    const CaptainGame game(2);
    VoyageLog log = game.log();
    EXPECT_TRUE(parseVoyage(serializeVoyage(log)).ghostKind.isEmpty()) << "no race, no ghost";
    EXPECT_FALSE(voyageHeaderLine(log).contains("ghost"));

    log.ghostKind = QStringLiteral("file");
    log.ghostFile = QStringLiteral("/home/sailor/friend's.voyage");
    const VoyageLog read = parseVoyage(serializeVoyage(log));
    EXPECT_EQ(read.format, 2) << "an optional field: readers of format 2 pass over it";
    EXPECT_EQ(read.ghostKind, log.ghostKind);
    EXPECT_EQ(read.ghostFile, log.ghostFile);
    EXPECT_EQ(read.events, log.events);

    // A ghost field that does not fit is dropped: the voyage reads as no race.
    const QByteArray plain = voyageHeaderLine(game.log());
    for (const char *ghost : {R"("ghost":7)", R"("ghost":{"kind":3})", R"("ghost":{"kind":"captain"})",
                              R"("ghost":{"kind":"","file":""})", R"("ghost":{"kind":"file","file":"a\u0001b"})"}) {
        QByteArray header = plain;
        header.insert(1, QByteArray(ghost) + ',');
        QByteArray bytes = serializeVoyage(game.log());
        bytes.replace(0, plain.size(), header);
        VoyageLog odd;
        ASSERT_NO_THROW(odd = parseVoyage(bytes)) << ghost;
        EXPECT_TRUE(odd.ghostKind.isEmpty()) << ghost;
    }
}

TEST(GhostRace, ARaceFilesLogbookDrawsTheCaptainItRacedBesideTheVoyage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("race.voyage");
    const auto write = [&](const VoyageLog &log) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(serializeVoyage(log));
    };
    VoyageLog race = readVoyageFile(QStringLiteral(SORVANE_SOURCE_DIR "/tests/replays/map01.voyage"));
    race.ghostKind = QLatin1String(ghostKindName(GhostKind::Captain));
    race.ghostFile.clear();
    write(race);
    const VoyageTrace trace = traceRaceFile(path, ImageList::loadGamePictures());
    ASSERT_TRUE(trace.proved) << trace.why.toStdString();
    // The captain from the race's own start, as the race sailed against it.
    const GhostTrack captain = trackOfCaptain(race.sea, race.start, ImageList::loadGamePictures());
    ASSERT_FALSE(captain.isEmpty());
    ASSERT_EQ(trace.ghost.size(), captain.poses.size());
    for (std::size_t t = 0; t < captain.poses.size(); t += 53)
        EXPECT_EQ(trace.ghost[t], QPointF(captain.poses[t].x, captain.poses[t].y)) << "tick " << t;

    race.ghostKind.clear();
    write(race);
    EXPECT_TRUE(traceRaceFile(path, ImageList::loadGamePictures()).ghost.empty()) << "no race, no ghost";
}

TEST(GhostFrame, AFrameWithoutAGhostIsTodaysAndOneWithAGhostIsDrawnRight)
{
    // The captain sails; one renderer never has a ghost, one has the ghost
    // (the same voyage 30 ticks behind, with its wake) for a while, then none.
    const CaptainGame ghostGame(4);
    const GhostTrack track = trackOfLog(ghostGame.log(), ImageList::loadGamePictures());
    VoyageFixture f;
    f.voyage.loadChart(shippedChartPath());
    f.voyage.start(0, 4);
    Captain captain(f.voyage, f.voyage);
    FrameRenderer plain, raced;
    Surface plainBack(482, 368), racedBack(482, 368), whole(482, 368), before(482, 368);
    std::vector<QPoint> wake;
    for (int t = 0; t < 400 && f.voyage.isUnderWay(); ++t) {
        captain.act();
        f.voyage.tick();
        renderFrame(f.world.engine, whole);
        plain.render(f.world.engine, plainBack);
        ASSERT_EQ(plainBack.image(), whole.image()) << "tick " << t;

        before.copyFrom(racedBack);
        const bool withGhost = t < 300;
        GhostMark mark;
        if (withGhost) {
            const GhostPose &p = *track.at(std::max(0, t - 30));
            appendWake(track, std::max(0, t - 30), wake);
            mark = {f.ship().picture,
                    {roundHalfEven(p.x), roundHalfEven(p.y)},
                    -roundHalfEven(p.heading * 256 / 360),
                    wake};
        }
        const bool drew = raced.render(f.world.engine, racedBack, withGhost ? &mark : nullptr);
        if (!withGhost) {
            ASSERT_EQ(racedBack.image(), whole.image()) << "the ghost gone, tick " << t;
            continue;
        }
        // The frame drawn at the cost of what changed is the frame drawn whole.
        FrameRenderer fresh;
        Surface wholeGhost(482, 368);
        fresh.render(f.world.engine, wholeGhost, &mark);
        ASSERT_EQ(racedBack.image(), wholeGhost.image()) << "tick " << t;
        // What changed on back lies within what the frame says it changed.
        if (drew && t > 0) {
            QRegion shown;
            for (const QRect &r : raced.changed())
                shown += r;
            for (int y = 0; y < 368; ++y)
                for (int x = 0; x < 482; ++x)
                    if (before.image().pixel(x, y) != racedBack.image().pixel(x, y)) {
                        ASSERT_TRUE(shown.contains(QPoint(x, y))) << "tick " << t << " at " << x << "," << y;
                    }
        }
        if (t == 200) {
            EXPECT_NE(racedBack.image(), whole.image()) << "the ghost and its wake show";
        }
    }
}
