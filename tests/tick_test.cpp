// The game tick: reputation gains, contacts, docking, the status display
// and the losses at the end of a tick.
#include "testkit.h"

#include <gtest/gtest.h>

namespace {

// A sea with no objects; the ship in port or at sea as a case needs.
struct EmptySea : VoyageFixture {
    EmptySea() { start(chartXml("", "")); }
    // Changes only the port flag and the position; speed, heading and fuel stay as the start left
    // them.
    void atSea(double x = 200, double y = 200)
    {
        ship().inPort = false;
        ship().x = x;
        ship().y = y;
    }
};

struct Tick : ::testing::Test {
    EmptySea f;
    void atSea(double x = 200, double y = 200) { f.atSea(x, y); }
};

// In port the gain is 100 up to tick 60, then 160 - 2 * ticks, held at -100: tick 61 gives 38 and
// tick 130 gives -100. At sea it is ((speed + 2) / 5 * 100 + hull) / 2: speed 5 with hull 50 gives
// (140 + 50) / 2 = 95.
TEST(TickTable, GainsFollowThePortTableAndTheSeaFormula)
{
    const struct {
        bool inPort;
        int portTicks;
        double speed, hull, gain;
    } cases[] = {
        {true, 0, 5, 100, 100},  {true, 60, 5, 100, 100},  {true, 61, 5, 100, 38},    {true, 70, 5, 100, 20},
        {true, 80, 5, 100, 0},   {true, 100, 5, 100, -40}, {true, 130, 5, 100, -100}, {true, 500, 5, 100, -100},
        {false, 0, -1, 100, 60}, {false, 0, 0, 100, 70},   {false, 0, 1, 100, 80},    {false, 0, 2, 100, 90},
        {false, 0, 3, 100, 100}, {false, 0, 4, 100, 110},  {false, 0, 5, 100, 120},   {false, 0, 5, 50, 95},
    };
    for (const auto &c : cases) {
        EmptySea f;
        Ship &s = f.ship();
        s.inPort = c.inPort;
        s.ticksInPort = c.portTicks - 1;  // the ship's step counts this tick first
        s.speed = c.speed;
        s.hull = c.hull;
        s.fuel = 300;
        s.reputation = 1000;
        f.voyage.tick();
        EXPECT_DOUBLE_EQ(s.reputation, 1000 + c.gain)
            << (c.inPort ? "port " : "sea ") << c.portTicks << " speed " << c.speed << " hull " << c.hull;
        EXPECT_TRUE(f.view.messages.isEmpty());
    }
}

TEST(TickTable, ARockOrCloudCostsHullAndReputationAndSuppressesTheGain)
{
    // The cast value 3 must count as a contact just as a rock and a cloud do.
    for (auto kind : {SeaObject::Kind::Rock, SeaObject::Kind::Cloud, static_cast<SeaObject::Kind>(3)}) {
        EmptySea f;
        f.atSea();
        f.add(kind, 201, 200, 20, 2.5, 60);
        f.voyage.tick();
        EXPECT_DOUBLE_EQ(f.ship().hull, 97.5) << int(kind);
        // The penalty alone: a sea gain in the same tick would have lifted this above -60.
        EXPECT_DOUBLE_EQ(f.ship().reputation, -60) << int(kind);
        EXPECT_EQ(f.view.hull, 98) << int(kind);  // 97.5 rounds to even
    }
}

TEST_F(Tick, TheLastPortDocksNothingButStillCosts)
{
    atSea(100, 100);
    f.add(SeaObject::Kind::Island, 100, 100, 30, 1, 5);  // index 0 is LastPort
    f.voyage.tick();
    EXPECT_FALSE(f.ship().inPort);
    // Docking would have paid 500.
    EXPECT_EQ(f.ship().money, 0);
    EXPECT_DOUBLE_EQ(f.ship().hull, 99);
    // The gain uses the hull after this tick's damage: (140 + 99) / 2 = 119.5, less the penalty of
    // 5, makes 114.5.
    EXPECT_DOUBLE_EQ(f.ship().reputation, -5 + (7.0 / 5 * 100 + 99) / 2);  // an island is no contact
}

TEST_F(Tick, TheLowerIndexDocksWhenTwoIslandsCoverTheShip)
{
    atSea(100, 100);
    // A far island takes index 0, which cannot dock, so that the two covering the ship get 1 and
    // 2.
    f.add(SeaObject::Kind::Island, 400, 300, 30);
    f.add(SeaObject::Kind::Island, 105, 95, 30);
    f.add(SeaObject::Kind::Island, 95, 105, 30, 7, 7);
    f.voyage.tick();
    const Ship &s = f.ship();
    EXPECT_TRUE(s.inPort);
    EXPECT_EQ(s.lastPort, 1);
    // Docking moves the ship from (100, 100) onto the island's own position.
    EXPECT_EQ(s.x, 105);
    EXPECT_EQ(s.y, 95);
    EXPECT_EQ(s.money, 500);
    EXPECT_EQ(s.ticksInPort, 0);
    EXPECT_EQ(s.hull, 100);  // the third island was not tested
    EXPECT_DOUBLE_EQ(s.reputation, 100);
    EXPECT_EQ(f.view.money, 500);
    EXPECT_TRUE(f.view.portEnabled);
}

TEST_F(Tick, ARockBeforeTheIslandSuppressesTheDockingGain)
{
    atSea(100, 100);
    f.add(SeaObject::Kind::Island, 400, 300, 30);
    // The penalty is 0, so a reputation still at 0 shows the missing gain of 100 and nothing else.
    f.add(SeaObject::Kind::Rock, 100, 100, 10, 1, 0);
    f.add(SeaObject::Kind::Island, 100, 100, 30);
    f.voyage.tick();
    EXPECT_TRUE(f.ship().inPort);
    EXPECT_EQ(f.ship().lastPort, 2);
    EXPECT_EQ(f.ship().reputation, 0);
    EXPECT_EQ(f.ship().hull, 99);
}

TEST(TickTable, DockingTestsTheReputationBeforeTheTicksGain)
{
    const struct {
        double reputation;
        int ticks;
        const char *sentence;
        Outcome outcome;
    } cases[] = {
        {-50, 300, nullptr, {}},
        {-50.01, 300, "You lost this game!", Outcome::LostReputation},
        {40000, 399, "You are winner!", Outcome::Won},  // 40000 / 400 after the ship's count
        {39999.9, 399, nullptr, {}},
    };
    for (const auto &c : cases) {
        EmptySea f;
        f.atSea(100, 100);
        f.add(SeaObject::Kind::Island, 400, 300, 30);
        f.add(SeaObject::Kind::Island, 100, 100, 30);
        f.ship().reputation = c.reputation;
        f.ship().ticks = c.ticks;
        f.ship().ticksSailed = 41;
        f.ship().hull = 90;
        // A value no tick here would show, so it stays only if the display was not refreshed.
        f.view.reputation = 12345;
        f.voyage.tick();
        if (c.sentence) {
            EXPECT_EQ(f.view.messages, (QStringList{c.sentence, "Play new game?"})) << c.reputation;
            EXPECT_EQ(f.view.reputation, 12345) << "a tick that ends the game refreshes nothing";
            // The 500 for docking is shown before the game ends, unlike the reputation.
            EXPECT_EQ(f.view.moneyShown.back(), 500);
            // The view has no scripted answers, so the question about a new game gets its default,
            // no, and the window closes.
            EXPECT_TRUE(f.view.closed);
            ASSERT_EQ(f.view.ends.size(), 1u);
            const VoyageEnd &end = f.view.ends[0];
            EXPECT_EQ(end.outcome, c.outcome);
            EXPECT_DOUBLE_EQ(end.average, c.reputation / (c.ticks + 1));
            EXPECT_EQ(end.reputation, c.reputation);
            // The ship's step comes before the docking that ends the game, so this tick is already
            // counted in 42 and its 2 units of fuel are gone.
            EXPECT_EQ(end.ticksSailed, 42);
            EXPECT_EQ(end.money, 500);
            EXPECT_EQ(end.portsDocked, 1);
            EXPECT_EQ(end.hull, 90);
            EXPECT_EQ(end.fuel, 300 - 2);
            EXPECT_FALSE(f.voyage.isUnderWay());
        } else {
            EXPECT_TRUE(f.view.messages.isEmpty()) << c.reputation;
            EXPECT_NE(f.view.reputation, 12345);
            EXPECT_TRUE(f.voyage.isUnderWay());
        }
    }
}

TEST(TickTable, TheDisplayRoundsHalvesToEven)
{
    const struct {
        double reputation, hull;
        int needle, bar, price;
    } cases[] = {
        {100, 100, 0, 100, 0},        // (100 + 100) / 400 = 0.5
        {500, 100, 2, 100, 0},        // 600 / 400 = 1.5
        {100, 98.5, 0, 98, 22},       // 22.5 -> 22
        {100, 99.5, 0, 100, 8},       // 7.5 -> 8
        {-80100, 50, -200, 50, 750},  // the needle's own limits come from the window
    };
    for (const auto &c : cases) {
        EmptySea f;
        Ship &s = f.ship();
        s.ticks = 399;
        s.reputation = c.reputation;
        s.hull = c.hull;
        f.voyage.tick();
        EXPECT_EQ(f.view.reputation, c.needle) << c.reputation;
        EXPECT_EQ(f.view.hull, c.bar) << c.hull;
        EXPECT_EQ(f.view.repairPrice, c.price) << c.hull;
    }
}

// Hull and fuel both lose at zero or below, not just under some small amount. The wreck is tested
// first, so hull -3 with fuel 0 is a wreck, and it counts in port too; an empty tank counts only
// at sea.
TEST(TickTable, AWreckOrAnEmptyTankAtSeaLosesOnce)
{
    const auto wreck = Outcome::LostWreck, dry = Outcome::LostFuel;
    const struct {
        bool inPort;
        double hull, fuel;
        bool lost;
        Outcome why;
    } cases[] = {
        {false, 0.5, 300, false, {}}, {false, 0, 300, true, wreck}, {false, -3, 0, true, wreck},
        {true, 0, 300, true, wreck},  {false, 100, 0, true, dry},   {false, 100, 0.5, false, {}},
        {true, 100, 0, false, {}},    {false, 100, -1, true, dry},
    };
    for (const auto &c : cases) {
        EmptySea f;
        f.ship().inPort = c.inPort;
        f.ship().hull = c.hull;
        f.ship().fuel = c.fuel;
        // At the speed a voyage starts with, a tick burns 2 units, and the row with 0.5 in the
        // tank would run dry.
        f.ship().speed = 0;
        f.voyage.tick();
        const QStringList lost = {"You lost this game!", "Play new game?"};
        // The whole list is compared, so a second loss in the same tick would show as extra
        // messages.
        EXPECT_EQ(f.view.messages, c.lost ? lost : QStringList()) << c.hull << " " << c.fuel;
        if (c.lost) {
            ASSERT_EQ(f.view.ends.size(), 1u);
            EXPECT_EQ(f.view.ends[0].outcome, c.why);
        }
        if (c.lost && c.hull <= 0) {
            // A wreck leaves the ship in port even when it happened at sea.
            EXPECT_TRUE(f.ship().inPort);
        }
    }
}

TEST_F(Tick, EveryObjectAdvancesEvenInPort)
{
    // The ship is put on the cloud below, so only being in port keeps the damage of 1 from
    // bringing the hull to 99.
    SeaObject &cloud = f.add(SeaObject::Kind::Cloud, 100, 100, 40, 1, 50);
    cloud.speed = 5;
    f.ship().x = 100;
    f.ship().y = 100;
    f.voyage.tick();  // in port: moved, not tested
    EXPECT_EQ(cloud.x, 101);
    EXPECT_EQ(f.ship().hull, 100);
}

TEST_F(Tick, WithoutAShipATickDoesNothing)
{
    VoyageFixture broken;
    // No chart was loaded, so the start throws and leaves the voyage without a sea; the tick after
    // it must return without touching a ship.
    EXPECT_NE(errorOf([&] { broken.voyage.start(0, 1); }), "");
    broken.voyage.tick();
    EXPECT_FALSE(broken.voyage.hasSea());
}

}  // namespace
