// The end of a game: the outcome, the question, and a new game that starts
// exactly as the first one did, but with 800 ticks.
#include "testkit.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const std::string kChart = ChartXml(Isle(50, 50) + Isle(200, 50) + Isle(300, 300),
                                    Shelf(120, 200, 30, 2) + Shelf(400, 100, 40, 1), "3");

// Sails into the second island with a reputation that wins.
void WinAtSecondIsland(TVoyageFixture &f)
{
    TShip &s = f.ship();
    s.InPort = false;
    s.X = 199;
    s.Y = 50;
    s.Rating = 1e6;
    f.voyage.Tick();
}

TEST(Ending, ANewGameResetsTheShipAndKeepsHeadingSpeedAndGauges)
{
    TVoyageFixture f;
    f.Start(kChart);
    std::vector<QPointF> before;
    for (int i = 0; i < 5; ++i)
        before.emplace_back(f.item(i).X, f.item(i).Y);
    TShip *ship = f.world.Ship;
    ship->Angle = 45;
    ship->Speed = 3;
    ship->Hull = 40;
    ship->Fuel = 0;
    ship->Money = 900;
    ship->PortTicks = 70;
    f.world.Steering = true;
    f.view.answers = {true};
    f.voyage.Tick();  // in port with an empty tank: no loss
    EXPECT_TRUE(f.view.messages.isEmpty());
    ship->InPort = false;
    f.voyage.Tick();  // dry at sea: lost
    ASSERT_EQ(f.view.messages, (QStringList{"You lost this game!", "Play new game?"}));

    EXPECT_EQ(f.world.Ship, ship);
    EXPECT_EQ(ship->X, 50);
    EXPECT_EQ(ship->Y, 50);
    EXPECT_EQ(ship->Rating, 0);
    EXPECT_EQ(ship->Ticks, 800);
    EXPECT_EQ(ship->Money, 0);
    EXPECT_TRUE(ship->InPort);
    EXPECT_EQ(ship->LastPort, 0);
    EXPECT_EQ(ship->PortTicks, 0);
    EXPECT_EQ(ship->Hull, 100);
    EXPECT_EQ(ship->Fuel, 300);
    EXPECT_EQ(ship->Angle, 45);
    EXPECT_EQ(ship->Speed, 3);
    EXPECT_EQ(ship->FuelMax, 500);
    EXPECT_FALSE(f.world.Steering);
    EXPECT_TRUE(f.view.portEnabled);
    EXPECT_EQ(f.view.money, 0);
    EXPECT_TRUE(f.view.gameTimer);
    EXPECT_EQ(f.view.hull, 40);  // the last game's bar until the next tick

    // The same islands and rocks, as many clouds, and nothing else left in the engine.
    ASSERT_EQ(f.itemCount(), 8);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(QPointF(f.item(i).X, f.item(i).Y), before[std::size_t(i)]);
    EXPECT_EQ(f.world.Engine.Count(), 9);
}

TEST(Ending, AWinShowsTheRewardThenTheNewGamesMoney)
{
    TVoyageFixture f;
    f.Start(kChart);
    f.view.answers = {true};
    WinAtSecondIsland(f);
    EXPECT_EQ(f.view.messages, (QStringList{"You are winner!", "Play new game?"}));
    EXPECT_EQ(f.view.moneyShown, (std::vector<int>{0, 500, 0}));
    EXPECT_TRUE(f.view.gameTimer);
    EXPECT_FALSE(f.view.closed);
}

TEST(Ending, DecliningClosesTheWindowWithTheTimerOff)
{
    TVoyageFixture f;
    f.Start(kChart);
    WinAtSecondIsland(f);  // no answer scripted: No
    EXPECT_TRUE(f.view.closed);
    EXPECT_FALSE(f.view.gameTimer);
    EXPECT_EQ(f.ship().Money, 500);
}

TEST(Ending, ANewGameReadsTheChartHeldInMemory)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("sorvane.xml");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(kChart));
    file.close();
    TVoyageFixture f;
    f.voyage.LoadChartFile(path);
    f.voyage.Initialize(5);
    QFile::remove(path);
    f.view.answers = {true};
    WinAtSecondIsland(f);
    EXPECT_EQ(f.itemCount(), 8);
}

TEST(Ending, AGameEndedMidTickLeavesTheOldSeaUntouched)
{
    // The docking island is freed by the new game; were it touched after,
    // the sanitizer build would stop here.
    TVoyageFixture f;
    f.Start(kChart);
    f.view.answers = {true, true};
    WinAtSecondIsland(f);
    WinAtSecondIsland(f);
    EXPECT_EQ(f.view.messages.count("You are winner!"), 2);
    EXPECT_EQ(f.world.Current, &f.item(f.itemCount() - 1));  // the new sea's last cloud
}

}  // namespace
