// Seeking in a watched voyage and practising from one of its ticks, over
// the golden replays: a seek lands on the state sailing there does, and a
// practice's log sails again to the state handed over and on through the
// practice's own commands.
#include "rules/practice_log.h"
#include "rules/seek.h"
#include "rules/silent_view.h"
#include "storage/voyage_file.h"
#include "testkit.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

QStringList goldenReplays()
{
    return QDir(QStringLiteral(SORVANE_SOURCE_DIR "/tests/replays")).entryList({"*.voyage"}, QDir::Files, QDir::Name);
}

VoyageLog golden(const QString &name)
{
    return readVoyageFile(QDir(QStringLiteral(SORVANE_SOURCE_DIR "/tests/replays")).filePath(name));
}

// A voyage of its own, sailed from the log's start to the tick.
struct SailedTo {
    SilentView view;
    Voyage voyage{view, ImageList::loadGamePictures()};
    Resail::Status status;

    SailedTo(const VoyageLog &log, int tick)
    {
        Resail resail(voyage, log, voyage);
        resail.begin();
        status = resail.sailTo(tick);
    }
    std::uint64_t hash() const { return stateHash(voyage.world()); }
};

// Ticks of a log to go to, in an order that seeks forward and back, onto a
// check's tick and off one, its first and last.
std::vector<int> seekOrder(int last)
{
    return {last / 2, last / 4, 1, last / 2 + 7, kCheckEveryTicks * 3, last, last - 1, 0, last / 3, last};
}

TEST(Seek, LandsOnTheStateSailingToTheTickGives)
{
    for (const QString &name : goldenReplays()) {
        const VoyageLog log = golden(name);
        SilentView view;
        Voyage voyage(view, ImageList::loadGamePictures());
        SeekingResail seeking(voyage, log, voyage);
        seeking.begin();
        for (const int tick : seekOrder(log.lastTick())) {
            SCOPED_TRACE(name.toStdString() + " at tick " + std::to_string(tick));
            const Resail::Status status = seeking.seek(tick);
            const SailedTo sailed(log, tick);
            EXPECT_EQ(status, sailed.status);
            EXPECT_NE(status, Resail::Status::Desync);
            EXPECT_EQ(seeking.resail().tick(), tick);
            EXPECT_EQ(stateHash(voyage.world()), sailed.hash());
            EXPECT_EQ(voyage.isUnderWay(), sailed.voyage.isUnderWay());
        }
    }
}

TEST(Seek, KeepsWithinTheLogsTicks)
{
    const VoyageLog log = golden(goldenReplays().front());
    SilentView view;
    Voyage voyage(view, ImageList::loadGamePictures());
    SeekingResail seeking(voyage, log, voyage);
    seeking.begin();
    EXPECT_EQ(seeking.seek(log.lastTick() + 500), Resail::Status::Finished);
    EXPECT_EQ(seeking.resail().tick(), log.lastTick());
    EXPECT_EQ(seeking.seek(-20), Resail::Status::Sailing);
    EXPECT_EQ(seeking.resail().tick(), 0);
    EXPECT_EQ(stateHash(voyage.world()), SailedTo(log, 0).hash());
}

TEST(Seek, GivesTheRecorderBackAsItWas)
{
    const VoyageLog log = golden(goldenReplays().front());
    SilentView view;
    Voyage voyage(view, ImageList::loadGamePictures());
    LogKeeper keeper;
    voyage.setRecorder(&keeper);
    {
        SeekingResail seeking(voyage, log, voyage);
        seeking.begin();
        seeking.seek(log.lastTick() / 2);
        seeking.seek(10);  // back: a new re-sail takes the voyage
        EXPECT_NE(voyage.recorder(), &keeper);
    }
    EXPECT_EQ(voyage.recorder(), &keeper);
    EXPECT_TRUE(keeper.logs.empty());  // nothing re-sailed reached it
}

TEST(Seek, FindsEachDockingAtTheTickItsPortCounts)
{
    for (const QString &name : goldenReplays()) {
        SCOPED_TRACE(name.toStdString());
        const VoyageLog log = golden(name);
        const std::vector<int> docks = dockingTicks(log, ImageList::loadGamePictures());
        const SailedTo end(log, log.lastTick());
        ASSERT_EQ(int(docks.size()), end.voyage.world().ship->portsDocked);
        ASSERT_FALSE(docks.empty());  // each is a win: it docked
        EXPECT_TRUE(std::is_sorted(docks.begin(), docks.end()));
        for (std::size_t i = 0; i < docks.size(); ++i) {
            EXPECT_EQ(SailedTo(log, docks[i]).voyage.world().ship->portsDocked, int(i) + 1);
            EXPECT_EQ(SailedTo(log, docks[i] - 1).voyage.world().ship->portsDocked, int(i));
        }
    }
}

TEST(Practice, HandsOverTheStateSailingToTheTickGives)
{
    for (const QString &name : goldenReplays()) {
        const VoyageLog log = golden(name);
        for (const int tick : {1, kCheckEveryTicks, log.lastTick() / 3, log.lastTick() / 2 + 3, log.lastTick() - 1}) {
            SCOPED_TRACE(name.toStdString() + " at tick " + std::to_string(tick));
            const PracticeStart start = practiceFrom(log, tick);
            EXPECT_EQ(start.log.end(), nullptr);
            EXPECT_EQ(start.log.sea, log.sea);
            EXPECT_EQ(start.log.start, log.start);
            SilentView view;
            Voyage voyage(view, ImageList::loadGamePictures());
            LogKeeper keeper;
            ASSERT_EQ(sailToPractice(voyage, start, keeper), Resail::Status::Finished);
            const SailedTo original(log, tick);
            EXPECT_EQ(voyage.world().ship->ticksSailed, tick);
            EXPECT_EQ(stateHash(voyage.world()), original.hash());
            EXPECT_EQ(voyage.world().ship->money, original.voyage.world().ship->money);
            EXPECT_EQ(voyage.world().ship->reputation, original.voyage.world().ship->reputation);
            EXPECT_TRUE(voyage.isUnderWay());
            EXPECT_TRUE(voyage.isPaused());
            EXPECT_EQ(voyage.recorder(), &keeper);
            // What the keeper holds leads there again.
            ASSERT_EQ(keeper.logs.size(), 1u);
            const SailedTo again(keeper.logs.back(), tick);
            EXPECT_NE(again.status, Resail::Status::Desync);
            EXPECT_EQ(again.hash(), original.hash());
        }
    }
}

TEST(Practice, TakenAtTheEndHasNoEnd)
{
    const VoyageLog log = golden(goldenReplays().front());
    const VoyageLog practice = practiceLog(log, log.lastTick());
    EXPECT_EQ(practice.end(), nullptr);
    EXPECT_LT(practice.events.size(), log.events.size());
}

// The practice's own commands after the handed-over state: its whole log,
// as a writer would keep it, sails again to the same end.
TEST(Practice, ItsOwnCommandsSailAgain)
{
    for (const QString &name : goldenReplays()) {
        SCOPED_TRACE(name.toStdString());
        const VoyageLog log = golden(name);
        SilentView view;
        Voyage voyage(view, ImageList::loadGamePictures());
        LogKeeper keeper;
        ASSERT_EQ(sailToPractice(voyage, practiceFrom(log, log.lastTick() / 2), keeper), Resail::Status::Finished);
        voyage.setPaused(false);
        for (int t = 0; t < 400 && voyage.isUnderWay(); ++t) {
            if (t % 40 == 0)
                voyage.setSpeed(t % 80 == 0 ? 2 : 5);
            if (t % 30 == 5)
                voyage.turnHelm(t % 60 == 5 ? 3 : -3);
            voyage.tick();
        }
        voyage.recordStop();
        const VoyageLog kept = keeper.logs.back();
        const SailedTo again(kept, kept.lastTick());
        EXPECT_EQ(again.status, Resail::Status::Finished);
        EXPECT_EQ(again.hash(), stateHash(voyage.world()));
    }
}

TEST(Practice, FromTheCaptainsGameAsItSails)
{
    // The demo begins keeping its game's log once its game has begun, from
    // the voyage's own header; a practice from it re-sails.
    RecordedGame game(5, 0);
    GameKeeper kept;
    kept.began(game.f.voyage.logHeader());
    game.f.voyage.setRecorder(&kept);
    // Its last check came at 300: the game stands past its log's last event.
    for (int t = 0; t < 310; ++t) {
        if (t == 10)
            game.f.voyage.setSpeed(3);
        game.f.voyage.tick();
    }
    ASSERT_TRUE(kept.hasGame());
    SilentView view;
    Voyage voyage(view, ImageList::loadGamePictures());
    LogKeeper keeper;
    ASSERT_EQ(sailToPractice(voyage, practiceFrom(kept.log(), 310), keeper), Resail::Status::Finished);
    EXPECT_EQ(voyage.world().ship->ticksSailed, 310);
    EXPECT_EQ(stateHash(voyage.world()), stateHash(game.f.voyage.world()));
}

}  // namespace
