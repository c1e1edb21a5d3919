#pragma once
// Building the sea of one map of the chart: islands, then rocks, then
// clouds, each appended to the world's objects; and the player's ship.
#include "charts/chart.h"
#include "sea/world.h"

#include <cstdint>

// Larger maps would only exhaust memory and stall the game.
constexpr int kMaxClouds = 100000;
constexpr int kMaxObjects = 1000000;  // islands, rocks and clouds of one map
// The side of an island's square: the port the ship docks at.
constexpr int kIslandSide = 30;

// A new sea as the game starts one, for a world without a voyage (the chart
// checker's picture): no objects, the generator seeded, map n built and the
// ship in its home port. Throws ChartError as loadMap does.
void buildSea(Chart &chart, World &world, int n, std::uint32_t seed);

void loadMap(Chart &chart, World &world, int n);
void addIsland(World &world, int x, int y);
void addRock(World &world, int type, int x, int y, int side, int damage);
void addCloud(World &world);
void createShip(World &world);

// Counts of what loadMap built, for the chart checker.
struct MapCounts {
    int islands = 0, rocks = 0, clouds = 0;
};
MapCounts countKinds(const World &world);
