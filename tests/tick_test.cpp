// The game tick: reputation gains, contacts, docking, the status display
// and the losses at the end of a tick.
#include "testkit.h"

#include <gtest/gtest.h>

namespace {

// A sea with no objects; the ship in port or at sea as a case needs.
struct Tick : ::testing::Test {
    TVoyageFixture f;
    void SetUp() override
    {
        f.Start(ChartXml("", ""));
        f.view.messages.clear();
    }
    void AtSea(double x = 200, double y = 200)
    {
        f.ship().InPort = false;
        f.ship().X = x;
        f.ship().Y = y;
    }
};

TEST_F(Tick, GainsFollowThePortTableAndTheSeaFormula)
{
    const struct { bool inPort; int portTicks; double speed, hull, gain; } cases[] = {
        {true, 0, 5, 100, 100},   {true, 60, 5, 100, 100},  {true, 61, 5, 100, 38}, {true, 70, 5, 100, 20},
        {true, 80, 5, 100, 0},    {true, 100, 5, 100, -40}, {true, 130, 5, 100, -100},
        {true, 500, 5, 100, -100}, {false, 0, -1, 100, 60}, {false, 0, 0, 100, 70}, {false, 0, 1, 100, 80},
        {false, 0, 2, 100, 90},   {false, 0, 3, 100, 100},  {false, 0, 4, 100, 110}, {false, 0, 5, 100, 120},
        {false, 0, 5, 50, 95},
    };
    for (const auto &c : cases) {
        TShip &s = f.ship();
        s.InPort = c.inPort;
        s.PortTicks = c.portTicks - 1;  // the ship's Advance counts this tick first
        s.Speed = c.speed;
        s.Hull = c.hull;
        s.Fuel = 300;
        s.Rating = 1000;
        f.voyage.Tick();
        EXPECT_DOUBLE_EQ(s.Rating, 1000 + c.gain) << (c.inPort ? "port " : "sea ") << c.portTicks << " speed "
                                                  << c.speed << " hull " << c.hull;
    }
    EXPECT_TRUE(f.view.messages.isEmpty());
}

TEST_F(Tick, ARockOrCloudCostsHullAndReputationAndSuppressesTheGain)
{
    for (int kind : {int(kRock), int(kCloud), 3}) {
        f.voyage.NewGame();
        f.world.Items->clear();
        AtSea();
        f.Add(kind, 201, 200, 20, 2.5, 60);
        f.voyage.Tick();
        EXPECT_DOUBLE_EQ(f.ship().Hull, 97.5) << kind;
        EXPECT_DOUBLE_EQ(f.ship().Rating, -60) << kind;
        EXPECT_EQ(f.view.hull, 98) << kind;  // 97.5 rounds to even
    }
}

TEST_F(Tick, TheLastPortDocksNothingButStillCosts)
{
    AtSea(100, 100);
    f.Add(kIsland, 100, 100, 30, 1, 5);  // index 0 is LastPort
    f.voyage.Tick();
    EXPECT_FALSE(f.ship().InPort);
    EXPECT_EQ(f.ship().Money, 0);
    EXPECT_DOUBLE_EQ(f.ship().Hull, 99);
    EXPECT_DOUBLE_EQ(f.ship().Rating, -5 + (7.0 / 5 * 100 + 99) / 2);  // an island is no contact
}

TEST_F(Tick, TheLowerIndexDocksWhenTwoIslandsCoverTheShip)
{
    AtSea(100, 100);
    f.Add(kIsland, 400, 300, 30);
    f.Add(kIsland, 105, 95, 30);
    f.Add(kIsland, 95, 105, 30, 7, 7);
    f.voyage.Tick();
    const TShip &s = f.ship();
    EXPECT_TRUE(s.InPort);
    EXPECT_EQ(s.LastPort, 1);
    EXPECT_EQ(s.X, 105);
    EXPECT_EQ(s.Y, 95);
    EXPECT_EQ(s.Money, 500);
    EXPECT_EQ(s.PortTicks, 0);
    EXPECT_EQ(s.Hull, 100);  // the third island was not tested
    EXPECT_DOUBLE_EQ(s.Rating, 100);
    EXPECT_EQ(f.view.money, 500);
    EXPECT_TRUE(f.view.portEnabled);
}

TEST_F(Tick, ARockBeforeTheIslandSuppressesTheDockingGain)
{
    AtSea(100, 100);
    f.Add(kIsland, 400, 300, 30);
    f.Add(kRock, 100, 100, 10, 1, 0);
    f.Add(kIsland, 100, 100, 30);
    f.voyage.Tick();
    EXPECT_TRUE(f.ship().InPort);
    EXPECT_EQ(f.ship().LastPort, 2);
    EXPECT_EQ(f.ship().Rating, 0);
    EXPECT_EQ(f.ship().Hull, 99);
}

TEST_F(Tick, DockingTestsTheReputationBeforeTheTicksGain)
{
    const struct { double rating; int ticks; const char *outcome; } cases[] = {
        {-50, 300, nullptr}, {-50.01, 300, "You lost this game!"},
        {40000, 399, "You are winner!"},  // 40000 / 400 after the ship's count
        {39999.9, 399, nullptr},
    };
    for (const auto &c : cases) {
        f.voyage.NewGame();
        f.world.Items->clear();
        f.view.messages.clear();
        AtSea(100, 100);
        f.Add(kIsland, 400, 300, 30);
        f.Add(kIsland, 100, 100, 30);
        f.ship().Rating = c.rating;
        f.ship().Ticks = c.ticks;
        f.view.mood = 12345;
        f.voyage.Tick();
        if (c.outcome) {
            EXPECT_EQ(f.view.messages, (QStringList{c.outcome, "Play new game?"})) << c.rating;
            EXPECT_EQ(f.view.mood, 12345) << "a tick that ends the game refreshes nothing";
            EXPECT_EQ(f.view.moneyShown.back(), 500);
            EXPECT_TRUE(f.view.closed);
        } else {
            EXPECT_TRUE(f.view.messages.isEmpty()) << c.rating;
            EXPECT_NE(f.view.mood, 12345);
        }
        f.view.closed = false;
    }
}

TEST_F(Tick, TheDisplayRoundsHalvesToEven)
{
    const struct { double rating, hull; int mood, bar, price; } cases[] = {
        {100, 100, 0, 100, 0},     // (100 + 100) / 400 = 0.5
        {500, 100, 2, 100, 0},     // 600 / 400 = 1.5
        {100, 98.5, 0, 98, 22},    // 22.5 -> 22
        {100, 99.5, 0, 100, 8},    // 7.5 -> 8
        {-80100, 50, -200, 50, 750},  // the needle's own limits come from the window
    };
    for (const auto &c : cases) {
        TShip &s = f.ship();
        s.InPort = true;
        s.PortTicks = 0;
        s.Ticks = 399;
        s.Rating = c.rating;
        s.Hull = c.hull;
        f.voyage.Tick();
        EXPECT_EQ(f.view.mood, c.mood) << c.rating;
        EXPECT_EQ(f.view.hull, c.bar) << c.hull;
        EXPECT_EQ(f.view.repairPrice, c.price) << c.hull;
    }
}

TEST_F(Tick, AWreckOrAnEmptyTankAtSeaLosesOnce)
{
    const struct { bool inPort; double hull, fuel; bool lost; } cases[] = {
        {false, 0.5, 300, false}, {false, 0, 300, true}, {false, -3, 0, true}, {true, 0, 300, true},
        {false, 100, 0, true},    {false, 100, 0.5, false}, {true, 100, 0, false}, {false, 100, -1, true},
    };
    for (const auto &c : cases) {
        f.voyage.NewGame();
        f.view.messages.clear();
        f.ship().InPort = c.inPort;
        f.ship().Hull = c.hull;
        f.ship().Fuel = c.fuel;
        f.ship().Speed = 0;
        f.voyage.Tick();
        const QStringList lost = {"You lost this game!", "Play new game?"};
        EXPECT_EQ(f.view.messages, c.lost ? lost : QStringList()) << c.hull << " " << c.fuel;
        if (c.lost && c.hull <= 0)
            EXPECT_TRUE(f.ship().InPort);
    }
}

TEST_F(Tick, EveryObjectAdvancesEvenInPortAndCurrentFollowsTheVisit)
{
    TMarine &cloud = f.Add(kCloud, 100, 100, 40, 1, 50);
    cloud.Speed = 5;
    f.ship().X = 100;
    f.ship().Y = 100;
    f.voyage.Tick();  // in port: moved, not tested
    EXPECT_EQ(cloud.X, 101);
    EXPECT_EQ(f.ship().Hull, 100);
    EXPECT_EQ(f.world.Current, &cloud);
}

TEST_F(Tick, WithoutAShipATickDoesNothing)
{
    TVoyageFixture broken;
    EXPECT_NE(ErrorOf([&] { broken.voyage.Initialize(1); }), "");
    broken.voyage.Tick();
    EXPECT_EQ(broken.world.Ship, nullptr);
}

}  // namespace
