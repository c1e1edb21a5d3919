// How the sea objects move, burn fuel, drift back onto the sea and touch the ship.
#include "testkit.h"

#include "sea/round.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// A world without pictures: the objects' engine and generator.
struct SeaObjects : ::testing::Test {
    // The order of the members matters: the references need the world built before them, and own
    // comes last so that the objects are destroyed before the world they were made with.
    World world{nullptr};
    SpriteEngine &engine = world.engine;
    Random &random = world.random;
    // The same seed before each test, so a test's draws do not depend on which tests ran earlier.
    void SetUp() override { random.seed(7); }
    // The fixture keeps the object, and the reference stays good as more are made: when the vector
    // grows it moves the pointers, not the objects. Only own.clear() ends it.
    SeaObject &seaObject()
    {
        own.push_back(std::make_unique<SeaObject>(world));
        return *own.back();
    }
    std::vector<std::unique_ptr<SeaObject>> own;
};

TEST_F(SeaObjects, AStepMovesSpeedFifthsOfAPixelAlongTheHeading)
{
    const struct {
        double angle, speed, x, y;
    } cases[] = {
        {0, 5, 101, 100},   {90, 5, 100, 99},   {180, 5, 99, 100},
        {270, 5, 100, 101}, {0, -1, 99.8, 100}, {45, 5, 100 + std::sqrt(0.5), 100 - std::sqrt(0.5)},
        {720, 5, 101, 100},
    };
    for (const auto &c : cases) {
        SeaObject &m = seaObject();
        m.x = m.y = 100;
        m.heading = c.angle;
        m.speed = c.speed;
        m.advance();
        EXPECT_NEAR(m.x, c.x, 1e-9) << "heading " << c.angle << " speed " << c.speed;
        EXPECT_NEAR(m.y, c.y, 1e-9) << "heading " << c.angle << " speed " << c.speed;
    }
}

TEST_F(SeaObjects, WholeDegreesStepExactlyAndAlikeWhateverTheTurnsBefore)
{
    // A heading and the same heading a number of whole turns away step the
    // same bits; a quarter turn steps straight; each direction is the true
    // one to the last bit or so.
    const auto step = [&](double heading) {
        SeaObject &m = seaObject();
        m.x = m.y = 100;
        m.heading = heading;
        m.speed = 5;
        m.advance();
        return QPointF(m.x, m.y);
    };
    for (int degrees = 0; degrees < 360; ++degrees) {
        const QPointF at = step(degrees);
        for (double turns : {-3.0, -1.0, 1.0, 7.0})
            ASSERT_EQ(step(degrees + 360 * turns), at) << degrees << " and " << turns << " turns";
        // The expected direction is worked out in long double, so that its own rounding hardly
        // counts. Neighbouring doubles near 100 lie about 1.4e-14 apart, so the tolerance of 2e-14
        // leaves room for a difference of one such step.
        const long double a = degrees * 3.141592653589793238462643383279502884L / 180;
        EXPECT_NEAR(at.x(), 100 + double(cosl(a)), 2e-14) << degrees;
        EXPECT_NEAR(at.y(), 100 - double(sinl(a)), 2e-14) << degrees;
    }
    EXPECT_EQ(step(90), QPointF(100, 99));
    EXPECT_EQ(step(-90), QPointF(100, 101));
    EXPECT_EQ(step(180), QPointF(99, 100));
}

// Fuel burnt is 0.4 for each unit of speed, whichever way the ship goes: 2 at speed 5, 0.4 at
// speed -1. The tank is looked at before the step, so a ship with 1 unit left still moves a full
// pixel and ends at -1, and from then on it lies still.
TEST_F(SeaObjects, AShipBurnsFuelOnlyWhenMovingAtSeaWithFuelLeft)
{
    const struct {
        bool inPort;
        double fuel, speed, fuelAfter, xAfter;
        int portTicks;
    } cases[] = {
        {true, 300, 5, 300, 100, 1},                                  // in port: counts, nothing else
        {false, 0, 5, 0, 100, 0},                                     // becalmed
        {false, -3, 5, -3, 100, 0},       {false, 1, 5, -1, 101, 0},  // the last step is made in full
        {false, 1, 0, 1, 100, 0},                                     // stopped: burns nothing
        {false, 300, -1, 299.6, 99.8, 0}, {false, 300, 5, 298, 101, 0},
    };
    for (const auto &c : cases) {
        Ship ship(&engine);
        ship.x = ship.y = 100;
        ship.inPort = c.inPort;
        ship.fuel = c.fuel;
        ship.speed = c.speed;
        ship.advance();
        // Every step counts here, also in port or without fuel; ticksInPort counts just the ones
        // in port.
        EXPECT_EQ(ship.ticks, 1);
        EXPECT_EQ(ship.ticksInPort, c.portTicks);
        EXPECT_NEAR(ship.fuel, c.fuelAfter, 1e-9);
        EXPECT_NEAR(ship.x, c.xAfter, 1e-9);
        EXPECT_EQ(ship.y, 100);
    }
}

// Heading, speed and fuel are left as the constructor sets them. The ship is made last and still
// comes between the other two, so the engine's order follows depth and not the order of making.
TEST_F(SeaObjects, ANewShipSailsRightAtFullSpeedBetweenIslandsAndClouds)
{
    SeaObject &island = seaObject(), &cloud = seaObject();
    island.setKind(SeaObject::Kind::Island);
    cloud.setKind(SeaObject::Kind::Cloud);
    Ship ship(&engine);
    ship.x = ship.y = 100;
    ship.advance();  // a pixel to the right, two units of fuel
    EXPECT_EQ(ship.x, 101);
    EXPECT_EQ(ship.y, 100);
    EXPECT_EQ(ship.fuel, 298);
    std::vector<Sprite *> order;
    engine.forEach([&](Sprite *s) { order.push_back(s); });
    EXPECT_EQ(order, (std::vector<Sprite *>{&island, &ship, &cloud}));
}

// With side 30 the bounds belong to the sea: x from 0 to 482 and y from 0 to 368 stay.
TEST_F(SeaObjects, AnObjectOnTheEdgeStaysAndOneBeyondItIsRerolled)
{
    const struct {
        double x, y;
        bool stays;
    } cases[] = {
        {0, 10, true},      {482, 10, true},     {10, 0, true},      {10, 368, true},
        {-0.01, 10, false}, {482.01, 10, false}, {10, -0.01, false}, {10, 368.5, false},
    };
    for (const auto &c : cases) {
        SeaObject &m = seaObject();
        m.x = c.x;
        m.y = c.y;
        m.side = 30;
        m.advance();  // speed 0: only the bounds test
        if (c.stays) {
            EXPECT_EQ(m.x, c.x);
            EXPECT_EQ(m.y, c.y);
            EXPECT_EQ(m.speed, 0);
        } else {
            // A re-rolled object has a speed of at least 2. The speed was 0 before, so this tells
            // a re-roll even if the new place happened to equal the old one.
            EXPECT_GE(m.speed, 2) << c.x << "," << c.y << " was not re-rolled";
        }
    }
}

// A point is covered when it lies less than half the side from the centre on both axes. Side 20
// reaches from 90 to 110 without the ends. The half of 21 is 10.5 and not cut to 10, so 110.4 is
// still covered. A side of zero or less covers nothing, not even the centre.
TEST_F(SeaObjects, CoversIsStrictOnEverySide)
{
    const struct {
        int side;
        double px, py;
        bool covered;
    } cases[] = {
        {20, 109.9, 100, true}, {20, 110, 100, false},  {20, 90, 100, false},   {20, 90.1, 100, true},
        {20, 100, 110, false},  {20, 100, 90.01, true}, {21, 110.4, 100, true}, {21, 110.5, 100, false},
        {0, 100, 100, false},   {-4, 100, 100, false},
    };
    for (const auto &c : cases) {
        SeaObject &m = seaObject();
        m.x = m.y = 100;
        m.side = c.side;
        EXPECT_EQ(m.covers(c.px, c.py), c.covered) << "side " << c.side << " at " << c.px << "," << c.py;
    }
}

TEST_F(SeaObjects, ScatterRerollsWithinItsRangesAndKeepsKindAndDepth)
{
    std::set<double> damages;
    std::set<int> speeds, sides;
    // Enough rolls for the rarest values checked, the end sides 20 and 69 at one in fifty each, to
    // turn up. The fixed seed makes the outcome the same on every run.
    for (int i = 0; i < 2000; ++i) {
        SeaObject &m = seaObject();
        m.setKind(SeaObject::Kind::Rock);
        m.scatter();
        EXPECT_TRUE(m.x >= 0 && m.x <= 349 && m.x == std::floor(m.x));
        EXPECT_TRUE(m.y >= 0 && m.y <= 299 && m.y == std::floor(m.y));
        EXPECT_TRUE(m.heading >= 0 && m.heading <= 359 && m.heading == std::floor(m.heading));
        EXPECT_TRUE(m.penalty >= 50 && m.penalty <= 99);
        damages.insert(m.damage);
        speeds.insert(int(m.speed));
        sides.insert(m.side);
        EXPECT_EQ(m.kind, SeaObject::Kind::Rock);
        EXPECT_EQ(m.depth(), 1000);
        // Drops the object before the next roll, so that 2000 of them do not pile up in the world.
        // m must not be used after this.
        own.clear();
    }
    // Damage is 1 divided by a whole number from 1 to 10, which gives ten different values from
    // 0.1 to 1.0.
    EXPECT_EQ(damages.size(), 10u);
    EXPECT_EQ(*damages.begin(), 0.1);
    EXPECT_EQ(*damages.rbegin(), 1.0);
    EXPECT_EQ(speeds, (std::set<int>{2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(*sides.begin(), 20);
    EXPECT_EQ(*sides.rbegin(), 69);
}

TEST(RandomGenerator, ASeedRepeatsItsSeaAndDrawsSpreadEvenlyBelowN)
{
    Random a(12345), b(12345), other(54321);
    std::vector<int> counts(10);
    int same = 0;
    for (int i = 0; i < 10000; ++i) {
        const int v = a.uniform(10);
        ASSERT_EQ(v, b.uniform(10));
        ASSERT_TRUE(v >= 0 && v < 10) << v;
        ++counts[std::size_t(v)];
        // Unrelated draws below 10 agree about once in ten, some 1000 times here, so the bound of
        // 2000 is a wide one.
        same += v == other.uniform(10);
    }
    // Ten values share 10000 draws, 1000 each. The usual scatter is about 30, so 150 allows five
    // times that.
    for (int c : counts)
        EXPECT_NEAR(c, 1000, 150);
    EXPECT_LT(same, 2000);  // another seed, another sea
    // The largest 32-bit seed, with n from 1, where only 0 is possible, up to 2 to the power of
    // 30.
    Random edge(0xFFFFFFFFu);
    for (int n : {1, 2, 350, 1 << 30})
        EXPECT_LT(edge.uniform(n), n);
}

TEST_F(SeaObjects, ScatterMakesItsSevenDrawsInOrder)
{
    SeaObject &m = seaObject();
    // A second generator set to the same state, taken once the object exists, so only the draws of
    // scatter are compared. It has to be asked in the same order with the same limits; a draw
    // added, dropped or swapped in scatter would change the sea that a seed gives.
    Random expect(random.state());
    m.scatter();
    EXPECT_EQ(m.x, expect.uniform(350));
    EXPECT_EQ(m.y, expect.uniform(300));
    EXPECT_EQ(m.heading, expect.uniform(360));
    EXPECT_EQ(m.penalty, expect.uniform(50) + 50);
    // The draw is 0 to 9; adding 1 keeps the division away from zero.
    EXPECT_EQ(m.damage, 1.0 / (expect.uniform(10) + 1));
    EXPECT_EQ(m.side, expect.uniform(50) + 20);
    EXPECT_EQ(m.speed, expect.uniform(7) + 2);
}

// The last two numbers, 5 and -1, get depth 0, yet the kind is stored as given.
TEST_F(SeaObjects, SetKindSetsTheDepthOfItsKindOnly)
{
    const struct {
        int kind;
        int depth;
    } cases[] = {{0, 1000}, {1, 1000}, {2, 1500}, {5, 0}, {-1, 0}};
    for (const auto &c : cases) {
        SeaObject &m = seaObject();
        m.setKind(static_cast<SeaObject::Kind>(c.kind));
        EXPECT_EQ(int(m.kind), c.kind);
        EXPECT_EQ(m.depth(), c.depth);
    }
}

// A half goes to the even side: 1.5 and 2.5 both give 2, and 22.5 gives 22. A value too large for
// an int, such as 1e12, stops at INT_MAX.
TEST(Rounding, HalvesGoToTheEvenNeighbour)
{
    const struct {
        double v;
        int r;
    } cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {22.5, 22}, {-0.5, 0}, {-1.5, -2}, {7.5, 8}, {0.49, 0}, {1e12, INT_MAX},
    };
    for (const auto &c : cases)
        EXPECT_EQ(roundHalfEven(c.v), c.r) << c.v;
}

}  // namespace
