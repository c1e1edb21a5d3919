// The broad phase of the contact test: the tick hands the exact test only
// the objects the index says may cover the ship, and finds every one that
// the test over every object finds, in the objects' order, wherever the
// object lies, however large, and as things drift and the sea is rebuilt.
#include "testkit.h"

#include "sea/square_grid.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using Kind = SeaObject::Kind;

// The objects covering (px, py), as the test over every object finds them.
std::vector<int> coveringEvery(const World &world, double px, double py)
{
    std::vector<int> found;
    for (std::size_t i = 0; i < world.objects.size(); ++i)
        if (world.objects[i]->covers(px, py))
            found.push_back(int(i));
    return found;
}

// The same through the index, as a tick at sea visits them.
std::vector<int> coveringIndexed(const World &world, double px, double py)
{
    std::vector<int> found;
    for (int i : world.contacts.toVisit(world, true, px, py))
        if (world.objects[std::size_t(i)]->covers(px, py))
            found.push_back(int(i));
    return found;
}

// A world without pictures, its objects placed as a case needs.
struct Sea {
    World world{nullptr};
    SeaObject &add(Kind kind, double x, double y, int side, double speed = 0)
    {
        auto o = std::make_unique<SeaObject>(world);
        o->setKind(kind);
        o->x = x;
        o->y = y;
        o->side = side;
        o->speed = speed;
        world.objects.push_back(std::move(o));
        return *world.objects.back();
    }
};

// The cases below lie on cell edges at multiples of 16 pixels.
static_assert(16 % SquareGrid::kCell == 0);

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

}  // namespace

TEST(ContactIndex, FindsWhatTheTestOverEveryObjectFindsAtTheGridsEdges)
{
    // One object per case among decoys (a rock in each corner, a cloud that
    // is always visited); cell edges lie on every multiple of SquareGrid::kCell.
    const struct {
        const char *what;
        Kind kind;
        double x, y;
        int side;
        double px, py;
        bool covered;
    } cases[] = {
        {"left of a cell edge", Kind::Rock, 16, 40, 2, 15.5, 40, true},
        {"right of a cell edge", Kind::Rock, 16, 40, 2, 16.5, 40, true},
        {"on the square's border", Kind::Rock, 16, 40, 2, 17, 40, false},
        {"a half pixel square just left of an edge", Kind::Rock, 15.5, 40, 1, 15.99, 40, true},
        {"its border on the edge", Kind::Rock, 15.5, 40, 1, 16, 40, false},
        {"an odd side across an edge", Kind::Rock, 32, 48, 1, 32.4, 47.6, true},
        {"the corner of four cells, above left", Kind::Rock, 16, 16, 4, 14.5, 14.5, true},
        {"the corner of four cells, below right", Kind::Rock, 16, 16, 4, 17.5, 17.5, true},
        {"the corner of four cells, across", Kind::Rock, 16, 16, 4, 17.9, 14.1, true},
        {"past the sea's left edge", Kind::Rock, 0, 100, 20, -9.9, 100, true},
        {"on the border past the left edge", Kind::Rock, 0, 100, 20, -10, 100, false},
        {"an island's corner past the top left", Kind::Island, 0, 0, 30, -14.9, -14.9, true},
        {"past the bottom right corner", Kind::Rock, 482, 368, 30, 496.9, 382.9, true},
        {"in the last cell of the sea", Kind::Rock, 482, 368, 30, 481.99, 367.99, true},
        {"a square over the whole sea, off its top left", Kind::Rock, 240, 184, 600, -50, -50, true},
        {"a square over the whole sea, off its bottom right", Kind::Rock, 240, 184, 600, 530, 470, true},
        {"just beyond the large square", Kind::Rock, 240, 184, 600, -60.1, 184, false},
        {"a side as large as a chart gives", Kind::Rock, 1, 1, std::numeric_limits<int>::max(), -1e9, 1e9, true},
        {"a side of 0", Kind::Rock, 100, 100, 0, 100, 100, false},
        {"a negative side", Kind::Rock, 100, 100, -4, 100, 100, false},
        {"a point that is not a number", Kind::Rock, 100, 100, 600, kNaN, 100, false},
        {"a point at infinity", Kind::Rock, 100, 100, 600, -kInf, 100, false},
    };
    for (const auto &c : cases) {
        Sea sea;
        sea.add(Kind::Rock, 8, 8, 6);
        sea.add(Kind::Rock, 474, 8, 6);
        sea.add(c.kind, c.x, c.y, c.side);
        sea.add(Kind::Cloud, 300, 300, 40, 3);
        sea.add(Kind::Rock, 8, 360, 6);
        sea.add(Kind::Rock, 474, 360, 6);
        const std::vector<int> every = coveringEvery(sea.world, c.px, c.py);
        EXPECT_EQ(coveringIndexed(sea.world, c.px, c.py), every) << c.what;
        EXPECT_EQ(every == std::vector<int>{2}, c.covered) << c.what;
    }
}

TEST(ContactIndex, FindsTheSameOverEveryPointOfACrowdedSeaInTheObjectsOrder)
{
    // Rocks and islands of every size centred on and beside cell edges, some
    // half off the sea, overlapping each other; every half pixel of the sea
    // and a margin round it, borders included.
    Sea sea;
    for (int i = 0; i < 90; ++i) {
        const double x = (i * 37) % 31 * 16 + (i % 3) * 0.5 - 8, y = (i * 53) % 24 * 16 + (i % 5 == 0 ? 0.5 : 0);
        sea.add(i % 4 == 0 ? Kind::Island : Kind::Rock, x, y, (i * 7) % 71);
    }
    sea.add(Kind::Cloud, 100, 100, 45, 4);
    for (double py = -40; py <= 410; py += 0.5)
        for (double px = -40; px <= 525; px += 0.5) {
            const std::vector<int> every = coveringEvery(sea.world, px, py);
            const std::vector<int> indexed = coveringIndexed(sea.world, px, py);
            if (indexed != every)
                FAIL() << "at (" << px << ", " << py << "): " << indexed.size() << " found, " << every.size()
                       << " cover it";
        }
}

TEST(ContactIndex, FollowsWhatDriftsAndWhatStartsToDriftTickAfterTick)
{
    // Clouds cross the sea and are re-rolled; an island and a rock placed
    // off the sea start to drift at their first tick. After every tick the
    // index finds at the ship's place what every object says, and visits
    // all that is not still ground.
    VoyageFixture f;
    f.start(chartXml(isleXml(50, 50) + isleXml(-20, 100) + isleXml(300, 200),
                     rockXml(60, 80, 30, 1) + rockXml(500, 50, 20, 1) + rockXml(200, 200, 60, 1), "12"));
    Ship &ship = f.ship();
    ship.fuel = 1e9;
    for (int tick = 0; tick < 3000; ++tick) {
        // The ship wanders the whole sea and beyond, at sea whatever it meets.
        ship.inPort = false;
        ship.hull = 100;
        ship.reputation = 0;
        ship.x = (tick * 7) % 530 - 24;
        ship.y = (tick * 11) % 410 - 21;
        f.voyage.tick();
        ASSERT_EQ(coveringIndexed(f.world, ship.x, ship.y), coveringEvery(f.world, ship.x, ship.y)) << "tick " << tick;
        std::vector<int> moving;
        for (int i = 0; i < f.objectCount(); ++i) {
            const SeaObject &o = *f.world.objects[std::size_t(i)];
            if (!o.staysPut() || (o.kind != Kind::Island && o.kind != Kind::Rock))
                moving.push_back(i);
        }
        ASSERT_EQ(f.world.contacts.movers(f.world), moving) << "tick " << tick;
    }
    EXPECT_EQ(f.world.contacts.movers(f.world).size(), 14u);  // the clouds and the two placed off the sea
}

TEST(ContactIndex, ATickAfterANewGameBuiltInsideTheLastOneTestsTheNewSea)
{
    // A docking wins the game, "Play new game?" is answered yes, and the
    // same sea is built again within the tick; the next tick finds its rock.
    VoyageFixture f;
    const std::string chart = chartXml(isleXml(50, 50) + isleXml(200, 50), rockXml(300, 300, 20, 4));
    f.start(chart);
    f.view.answers = {true};
    Ship &ship = f.ship();
    ship.inPort = false;
    ship.x = 200;
    ship.y = 50;
    ship.reputation = 1e9;
    f.voyage.tick();
    ASSERT_FALSE(f.view.messages.isEmpty());
    ASSERT_TRUE(f.voyage.isUnderWay());
    ASSERT_EQ(ship.money, 0) << "a new game";

    ship.inPort = false;
    ship.x = 305;
    ship.y = 295;
    f.voyage.tick();
    EXPECT_EQ(ship.hull, 96);
    EXPECT_EQ(coveringIndexed(f.world, ship.x, ship.y), (std::vector<int>{2}));
}

TEST(SquareGrid, HandsBackEachSquareOnceInTheOrderItWasAdded)
{
    // Squares spanning many cells and sharing them come back once each,
    // ascending; a square that holds nothing is not kept.
    SquareGrid grid(482, 368);
    grid.add(0, 100, 100, 90);
    grid.add(1, 110, 95, 3);
    grid.add(2, 105, 105, 0);
    grid.add(3, kNaN, 100, 10);
    grid.add(4, 100, 100, 1000);
    EXPECT_EQ(grid.near(110, 95), (std::vector<int>{0, 1, 4}));
    EXPECT_EQ(grid.near(480, 360), (std::vector<int>{4}));
    grid.clear();
    EXPECT_TRUE(grid.near(110, 95).empty());
}

TEST(ContactIndex, AnotherMapOfAsManyObjectsIsIndexedAnew)
{
    // The objects' vector may keep its place and its length from one map to
    // the next, as a trial that proves every map of a chart sails them.
    const std::string isles = isleXml(50, 50) + isleXml(400, 300);
    const std::string chart = "<?xml version=\"1.0\"?>\n<SEA><MAPS><MAP wether=\"0\"><ISLES>" + isles +
                              "</ISLES><SHELFS>" + rockXml(100, 200, 20, 2) +
                              "</SHELFS></MAP><MAP wether=\"0\"><ISLES>" + isles + "</ISLES><SHELFS>" +
                              rockXml(300, 100, 20, 3) + "</SHELFS></MAP></MAPS></SEA>\n";
    VoyageFixture f;
    f.start(chart);
    f.voyage.tick();
    f.voyage.start(1, 1);
    Ship &ship = f.ship();
    ship.inPort = false;
    ship.x = 300;
    ship.y = 100;
    f.voyage.tick();
    EXPECT_EQ(ship.hull, 97);
}
