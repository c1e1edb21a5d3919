// How the sea objects move, burn fuel, drift back onto the sea and touch the ship.
#include "testkit.h"

#include "sea/round.h"

#include <gtest/gtest.h>
#include <set>

namespace {

struct SeaObjects : ::testing::Test {
    TSpriteEngine engine;
    TRandom random{7};
    TMarine &Marine()
    {
        own.push_back(std::make_unique<TMarine>(&engine, random));
        return *own.back();
    }
    std::vector<std::unique_ptr<TMarine>> own;
};

TEST_F(SeaObjects, AStepMovesSpeedFifthsOfAPixelAlongTheHeading)
{
    const struct { double angle, speed, x, y; } cases[] = {
        {0, 5, 101, 100}, {90, 5, 100, 99}, {180, 5, 99, 100}, {270, 5, 100, 101},
        {0, -1, 99.8, 100}, {45, 5, 100 + std::sqrt(0.5), 100 - std::sqrt(0.5)}, {720, 5, 101, 100},
    };
    for (const auto &c : cases) {
        TMarine &m = Marine();
        m.X = m.Y = 100;
        m.MaxX = m.MaxY = 1000;
        m.Angle = c.angle;
        m.Speed = c.speed;
        m.Advance();
        EXPECT_NEAR(m.X, c.x, 1e-9) << "heading " << c.angle << " speed " << c.speed;
        EXPECT_NEAR(m.Y, c.y, 1e-9) << "heading " << c.angle << " speed " << c.speed;
    }
}

TEST_F(SeaObjects, AShipBurnsFuelOnlyWhenMovingAtSeaWithFuelLeft)
{
    const struct { bool inPort; double fuel, speed, fuelAfter, xAfter; int portTicks; } cases[] = {
        {true, 300, 5, 300, 100, 1},   // in port: counts, nothing else
        {false, 0, 5, 0, 100, 0},      // becalmed
        {false, -3, 5, -3, 100, 0},
        {false, 1, 5, -1, 101, 0},     // the last step is made in full
        {false, 1, 0, 1, 100, 0},      // stopped: burns nothing
        {false, 300, -1, 299.6, 99.8, 0},
        {false, 300, 5, 298, 101, 0},
    };
    for (const auto &c : cases) {
        TShip ship(&engine);
        ship.X = ship.Y = 100;
        ship.InPort = c.inPort;
        ship.Fuel = c.fuel;
        ship.Speed = c.speed;
        ship.Advance();
        EXPECT_EQ(ship.Ticks, 1);
        EXPECT_EQ(ship.PortTicks, c.portTicks);
        EXPECT_NEAR(ship.Fuel, c.fuelAfter, 1e-9);
        EXPECT_NEAR(ship.X, c.xAfter, 1e-9);
        EXPECT_EQ(ship.Y, 100);
    }
}

TEST_F(SeaObjects, ANewShipStartsWithItsAccountsAtDepth1200)
{
    TShip ship(&engine);
    EXPECT_EQ(ship.Speed, 5);
    EXPECT_EQ(ship.Angle, 0);
    EXPECT_EQ(ship.Fuel, 300);
    EXPECT_EQ(ship.Hull, 100);
    EXPECT_EQ(ship.FuelMax, 500);
    EXPECT_FALSE(ship.InPort);
    EXPECT_EQ(ship.Money, 0);
    EXPECT_EQ(ship.Depth(), 1200);
}

TEST_F(SeaObjects, AnObjectOnTheEdgeStaysAndOneBeyondItIsRerolled)
{
    const struct { double x, y; bool stays; } cases[] = {
        {0, 10, true}, {482, 10, true}, {10, 0, true}, {10, 368, true},
        {-0.01, 10, false}, {482.01, 10, false}, {10, -0.01, false}, {10, 368.5, false},
    };
    for (const auto &c : cases) {
        TMarine &m = Marine();
        m.MaxX = 482;
        m.MaxY = 368;
        m.X = c.x;
        m.Y = c.y;
        m.Range = 30;
        m.Advance();  // speed 0: only the bounds test
        if (c.stays) {
            EXPECT_EQ(m.X, c.x);
            EXPECT_EQ(m.Y, c.y);
            EXPECT_EQ(m.Speed, 0);
        } else {
            EXPECT_GE(m.Speed, 2) << c.x << "," << c.y << " was not re-rolled";
        }
    }
}

TEST_F(SeaObjects, CoversIsStrictOnEverySide)
{
    const struct { int range; double px, py; bool covered; } cases[] = {
        {20, 109.9, 100, true}, {20, 110, 100, false}, {20, 90, 100, false}, {20, 90.1, 100, true},
        {20, 100, 110, false}, {20, 100, 90.01, true}, {21, 110.4, 100, true}, {21, 110.5, 100, false},
        {0, 100, 100, false}, {-4, 100, 100, false},
    };
    for (const auto &c : cases) {
        TMarine &m = Marine();
        m.X = m.Y = 100;
        m.Range = c.range;
        EXPECT_EQ(m.Covers(c.px, c.py), c.covered) << "range " << c.range << " at " << c.px << "," << c.py;
    }
}

TEST_F(SeaObjects, ScatterRerollsWithinItsRangesAndKeepsKindAndDepth)
{
    std::set<double> damages;
    std::set<int> speeds, ranges;
    for (int i = 0; i < 2000; ++i) {
        TMarine &m = Marine();
        m.SetKind(kRock);
        m.Scatter();
        EXPECT_TRUE(m.X >= 0 && m.X <= 349 && m.X == std::floor(m.X));
        EXPECT_TRUE(m.Y >= 0 && m.Y <= 299 && m.Y == std::floor(m.Y));
        EXPECT_TRUE(m.Angle >= 0 && m.Angle <= 359 && m.Angle == std::floor(m.Angle));
        EXPECT_TRUE(m.Penalty >= 50 && m.Penalty <= 99);
        damages.insert(m.Damage);
        speeds.insert(int(m.Speed));
        ranges.insert(m.Range);
        EXPECT_EQ(m.Kind, kRock);
        EXPECT_EQ(m.Depth(), 1000);
        own.clear();
    }
    EXPECT_EQ(damages.size(), 10u);
    EXPECT_EQ(*damages.begin(), 0.1);
    EXPECT_EQ(*damages.rbegin(), 1.0);
    EXPECT_EQ(speeds, (std::set<int>{2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(*ranges.begin(), 20);
    EXPECT_EQ(*ranges.rbegin(), 69);
}

TEST(RandomGenerator, FollowsTheLinearCongruentialSequence)
{
    TRandom r(0);
    // state: 1, 134775814, ... ; draw = (n * state) >> 32
    EXPECT_EQ(r.Random(350), 0);
    EXPECT_EQ(r.State(), 1u);
    EXPECT_EQ(r.Random(300), int((300ull * 134775814u) >> 32));
    TRandom a(12345), b(12345);
    for (int i = 0; i < 100; ++i) {
        const std::uint32_t next = b.State() * 134775813u + 1u;
        EXPECT_EQ(a.Random(1000), int((1000ull * next) >> 32));
        b.Seed(next);
    }
    TRandom big(0xFFFFFFFFu);
    EXPECT_EQ(big.Random(10), int((10ull * (0xFFFFFFFFu * 134775813u + 1u)) >> 32));
}

TEST_F(SeaObjects, ScatterMakesItsSevenDrawsInOrder)
{
    TMarine &m = Marine();
    TRandom expect(random.State());
    m.Scatter();
    EXPECT_EQ(m.X, expect.Random(350));
    EXPECT_EQ(m.Y, expect.Random(300));
    EXPECT_EQ(m.Angle, expect.Random(360));
    EXPECT_EQ(m.Penalty, expect.Random(50) + 50);
    EXPECT_EQ(m.Damage, 1.0 / (expect.Random(10) + 1));
    EXPECT_EQ(m.Range, expect.Random(50) + 20);
    EXPECT_EQ(m.Speed, expect.Random(7) + 2);
}

TEST_F(SeaObjects, SetKindSetsTheDepthOfItsKindOnly)
{
    const struct { int kind; int depth; } cases[] = {{0, 1000}, {1, 1000}, {2, 1500}, {5, 0}, {-1, 0}};
    for (const auto &c : cases) {
        TMarine &m = Marine();
        m.SetKind(c.kind);
        EXPECT_EQ(m.Kind, c.kind);
        EXPECT_EQ(m.Depth(), c.depth);
    }
}

TEST(Rounding, HalvesGoToTheEvenNeighbour)
{
    const struct { double v; int r; } cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {22.5, 22}, {-0.5, 0}, {-1.5, -2}, {7.5, 8}, {0.49, 0}, {1e12, INT_MAX},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Round(c.v), c.r) << c.v;
}

}  // namespace
