// The end of a game: the outcome, the question, and a new game that starts
// exactly as the first one did, but with 800 ticks.
#include "testkit.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

const std::string kChart = chartXml(isleXml(50, 50) + isleXml(200, 50) + isleXml(300, 300),
                                    rockXml(120, 200, 30, 2) + rockXml(400, 100, 40, 1), "3");

// Sails into the second island with a reputation that wins.
void winAtSecondIsland(VoyageFixture &f)
{
    Ship &s = f.ship();
    s.inPort = false;
    s.x = 199;
    s.y = 50;
    s.reputation = 1e6;
    f.voyage.tick();
}

TEST(Ending, ANewGameResetsTheShipAndKeepsHeadingSpeedAndGauges)
{
    VoyageFixture f;
    f.start(kChart);
    std::vector<QPointF> before;
    for (int i = 0; i < 5; ++i)
        before.emplace_back(f.object(i).x, f.object(i).y);
    Ship *ship = f.world.ship;
    ship->heading = 45;
    ship->speed = 3;
    ship->hull = 40;
    ship->fuel = 0;
    ship->money = 900;
    ship->ticksInPort = 70;
    f.world.helmHeld = true;
    f.view.answers = {true};
    f.voyage.tick();  // in port with an empty tank: no loss
    EXPECT_TRUE(f.view.messages.isEmpty());
    ship->inPort = false;
    f.voyage.tick();  // dry at sea: lost
    ASSERT_EQ(f.view.messages, (QStringList{"You lost this game!", "Play new game?"}));

    EXPECT_EQ(f.world.ship, ship);
    EXPECT_EQ(ship->x, 50);
    EXPECT_EQ(ship->y, 50);
    EXPECT_EQ(ship->reputation, 0);
    EXPECT_EQ(ship->ticks, 800);
    EXPECT_EQ(ship->money, 0);
    EXPECT_TRUE(ship->inPort);
    EXPECT_EQ(ship->lastPort, 0);
    EXPECT_EQ(ship->ticksInPort, 0);
    EXPECT_EQ(ship->hull, 100);
    EXPECT_EQ(ship->fuel, 300);
    EXPECT_EQ(ship->heading, 45);
    EXPECT_EQ(ship->speed, 3);
    EXPECT_EQ(ship->fuelCapacity, 500);
    EXPECT_FALSE(f.voyage.isHelmHeld());
    EXPECT_TRUE(f.view.portEnabled);
    EXPECT_EQ(f.view.money, 0);
    EXPECT_TRUE(f.view.gameTimer);
    EXPECT_EQ(f.view.hull, 40);  // the last game's bar until the next tick

    // The same islands and rocks, as many clouds, and nothing else left in the engine.
    ASSERT_EQ(f.objectCount(), 8);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(QPointF(f.object(i).x, f.object(i).y), before[std::size_t(i)]);
    EXPECT_EQ(f.world.engine.count(), 9);
}

TEST(Ending, AWinShowsTheRewardThenTheNewGamesMoney)
{
    VoyageFixture f;
    f.start(kChart);
    f.view.answers = {true};
    winAtSecondIsland(f);
    EXPECT_EQ(f.view.messages, (QStringList{"You are winner!", "Play new game?"}));
    EXPECT_EQ(f.view.moneyShown, (std::vector<int>{0, 500, 0}));
    EXPECT_TRUE(f.view.gameTimer);
    EXPECT_FALSE(f.view.closed);
}

TEST(Ending, DecliningClosesTheWindowWithTheTimerOff)
{
    VoyageFixture f;
    f.start(kChart);
    winAtSecondIsland(f);  // no answer scripted: No
    EXPECT_TRUE(f.view.closed);
    EXPECT_FALSE(f.view.gameTimer);
    EXPECT_EQ(f.ship().money, 500);
}

TEST(Ending, ANewGameReadsTheChartHeldInMemory)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("sorvane.xml");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(kChart));
    file.close();
    VoyageFixture f;
    f.voyage.loadChart(path);
    f.voyage.start(0, 5);
    QFile::remove(path);
    f.view.answers = {true};
    winAtSecondIsland(f);
    EXPECT_EQ(f.objectCount(), 8);
}

// Two maps: one island, then two islands and a cloud.
const std::string kTwoMaps = "<S><MAPS><M wether='0'><ISLES>" + isleXml(50, 50) + "</ISLES></M><M wether='1'><ISLES>" +
                             isleXml(50, 50) + isleXml(60, 60) + "</ISLES></M></MAPS></S>";

TEST(Ending, TheMapAskedForIsSailedAndANewGameSailsItAgain)
{
    VoyageFixture f;
    f.voyage.loadChartBytes(QByteArray::fromStdString(kTwoMaps));
    f.voyage.start(1, 5);
    EXPECT_EQ(f.objectCount(), 3);
    f.voyage.newGame();
    EXPECT_EQ(f.objectCount(), 3);
    EXPECT_EQ(f.voyage.map(), 1);
    VoyageFixture missing;
    missing.voyage.loadChartBytes(QByteArray::fromStdString(kTwoMaps));
    EXPECT_EQ(errorOf([&] { missing.voyage.start(7, 5); }), "List index out of bounds (7)");
}

// A voyage begun on another map at any moment leaves no stale ship or
// sprite: the engine holds the world's objects and one ship.
TEST(StartOn, BeginsOnAnyMapWhateverCameBefore)
{
    const struct {
        const char *before;
        std::function<void(VoyageFixture &)> setUp;
        int map;
        const char *error;
        int objects;
    } cases[] = {
        {"a voyage under way", [](VoyageFixture &f) { f.voyage.start(0, 5); }, 1, "", 3},
        {"twice in a row",
         [](VoyageFixture &f) {
             f.voyage.start(0, 5);
             f.voyage.startOn(1);
         },
         1, "", 3},
        {"back to the first map", [](VoyageFixture &f) { f.voyage.start(1, 5); }, 0, "", 1},
        {"a failed start", [](VoyageFixture &f) { (void)errorOf([&] { f.voyage.start(9, 5); }); }, 1, "", 3},
        {"a map that is not there", [](VoyageFixture &f) { f.voyage.start(0, 5); }, 2, "List index out of bounds (2)",
         0},
        {"a held helm",
         [](VoyageFixture &f) {
             f.voyage.start(0, 5);
             VoyageTestAccess::world(f.voyage).helmHeld = true;
         },
         1, "", 3},
    };
    for (const auto &c : cases) {
        VoyageFixture f;
        f.voyage.loadChartBytes(QByteArray::fromStdString(kTwoMaps));
        c.setUp(f);
        EXPECT_EQ(errorOf([&] { f.voyage.startOn(c.map); }), c.error) << c.before;
        EXPECT_EQ(f.objectCount(), c.objects) << c.before;
        EXPECT_FALSE(f.voyage.isHelmHeld()) << c.before;
        if (*c.error) {
            EXPECT_FALSE(f.voyage.hasSea()) << c.before;
            EXPECT_EQ(f.world.engine.count(), f.objectCount()) << c.before;
            f.voyage.newGame();  // nothing to start again
            f.voyage.tick();
            EXPECT_FALSE(f.voyage.hasSea()) << c.before;
            continue;
        }
        ASSERT_TRUE(f.voyage.hasSea()) << c.before;
        EXPECT_EQ(f.world.engine.count(), f.objectCount() + 1) << c.before;
        int ships = 0;
        f.world.engine.forEach([&](Sprite *s) { ships += s == f.world.ship; });
        EXPECT_EQ(ships, 1) << c.before;
        EXPECT_EQ(f.voyage.map(), c.map);
        EXPECT_TRUE(f.voyage.isUnderWay());
        EXPECT_TRUE(f.view.gameTimer);
        EXPECT_TRUE(f.ship().inPort);
        EXPECT_EQ(f.ship().ticks, 800) << "a new game's head start";
        f.voyage.tick();
        EXPECT_EQ(f.ship().ticksSailed, 1);
    }
}

TEST(StartOn, AHeldHelmLetsGoWhenTheSeaChangesUnderIt)
{
    VoyageFixture f;
    f.voyage.loadChartBytes(QByteArray::fromStdString(kTwoMaps));
    f.voyage.start(0, 5);
    int served = 0;
    f.view.onProcessEvents = [&] {
        if (++served == 2)
            (void)errorOf([&] { f.voyage.startOn(5); });  // a sea that fails: no ship left to turn
    };
    f.voyage.holdHelm(3);
    EXPECT_EQ(served, 2);
    EXPECT_FALSE(f.voyage.hasSea());
}

TEST(Ending, AGameEndedMidTickLeavesTheOldSeaUntouched)
{
    // The docking island is freed by the new game; were it touched after,
    // the sanitizer build would stop here.
    VoyageFixture f;
    f.start(kChart);
    f.view.answers = {true, true};
    winAtSecondIsland(f);
    winAtSecondIsland(f);
    EXPECT_EQ(f.view.messages.count("You are winner!"), 2);
    EXPECT_EQ(f.objectCount(), 8);  // the third sea, whole
    EXPECT_TRUE(f.ship().inPort);
}

}  // namespace
