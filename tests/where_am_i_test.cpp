// "Where am I?" in words: the heading and the bearings in compass points,
// the lever's positions by name, the nearest new port, what lies ahead
// within the look-ahead (a cloud drifting in included), and the fuel.
#include "rules/where_am_i.h"
#include "testkit.h"

#include <gtest/gtest.h>

namespace {

TEST(WhereAmI, HeadingsAreCompassPointsAndTheLeverPositionsHaveNames)
{
    const struct {
        double degrees;
        const char *word;
    } points[] = {
        {0, "east"},    {22.4, "east"}, {22.6, "north-east"}, {90, "north"},   {135, "north-west"}, {180, "west"},
        {-90, "south"}, {270, "south"}, {315, "south-east"},  {337.6, "east"}, {720 + 180, "west"}, {NAN, "east"},
    };
    for (const auto &p : points)
        EXPECT_EQ(compassWord(p.degrees), p.word) << p.degrees;
    const struct {
        int position;
        const char *name;
    } lever[] = {
        {-1, "Reverse"},
        {0, "Stop"},
        {3, "Speed 3 of 5"},
        {5, "Full speed"},
    };
    for (const auto &l : lever)
        EXPECT_EQ(speedName(l.position), l.name) << l.position;
}

TEST(WhereAmI, DistancesAreSecondsAtFullSpeedAndASailorsWord)
{
    // Full speed sails a pixel a tick, five a second.
    const struct {
        double pixels;
        int seconds;
        const char *word;
    } distances[] = {
        {0, 0, "close by"},        {45, 9, "close by"},      {48, 10, "a short sail"},
        {145, 29, "a short sail"}, {150, 30, "a long sail"}, {2000, 400, "a long sail"},
    };
    for (const auto &d : distances) {
        EXPECT_EQ(secondsAtFullSpeed(d.pixels), d.seconds) << d.pixels;
        EXPECT_EQ(sailingDistance(d.pixels), d.word) << d.pixels;
    }
}

TEST(WhereAmI, SaysWhereTheShipIsAndWhatLiesAhead)
{
    // Home port at (50, 50), a new port 300 px to the south-east of it.
    VoyageFixture f;
    f.start(chartXml(isleXml(50, 50) + isleXml(262, 262), ""));
    f.ship().heading = 90;
    f.ship().speed = 0;
    f.ship().fuel = 300;
    EXPECT_EQ(whereAmI(f.world), "In port, heading north, Stop. Nearest new port: a long sail to the south-east, "
                                 "about 60 seconds at full speed. Fuel 300 of 500: 30 s at full speed");

    // At sea heading east at full speed: 25 ticks carry the ship 25 px.
    f.ship().inPort = false;
    f.ship().x = 100;
    f.ship().y = 200;
    f.ship().heading = 0;
    f.ship().speed = kFullSpeed;
    EXPECT_TRUE(whereAmI(f.world).contains("At sea, heading east, Full speed. ")) << qPrintable(whereAmI(f.world));
    EXPECT_TRUE(whereAmI(f.world).contains(" Clear ahead. "));

    SeaObject &rock = f.add(SeaObject::Kind::Rock, 135, 200, 10);  // 30 px ahead: beyond the look-ahead
    EXPECT_TRUE(whereAmI(f.world).contains(" Clear ahead. "));
    rock.x = 120;
    EXPECT_TRUE(whereAmI(f.world).contains(" A rock ahead. "));
    rock.x = 90;  // astern
    EXPECT_TRUE(whereAmI(f.world).contains(" Clear ahead. "));

    // A cloud off the course that drifts across it within the look-ahead.
    SeaObject &cloud = f.add(SeaObject::Kind::Cloud, 115, 230, 10);
    cloud.heading = 90;
    cloud.speed = 10;  // 2 px a tick, northward
    EXPECT_TRUE(whereAmI(f.world).contains(" A cloud ahead. ")) << qPrintable(whereAmI(f.world));
    cloud.heading = 270;  // drifting away
    EXPECT_TRUE(whereAmI(f.world).contains(" Clear ahead. "));
}

}  // namespace
