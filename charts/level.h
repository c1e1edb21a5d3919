#pragma once
// Building the sea of one map of the chart: islands, then rocks, then
// clouds, each appended to Items; and the player's ship.
#include "charts/chart.h"
#include "sea/world.h"

// A larger cloud count would only exhaust memory.
constexpr int kMaxClouds = 100000;

void LoadMap(TChart &chart, TWorld &world, int n);
void AddIsle(TWorld &world, int x, int y);
void AddShelf(TWorld &world, int type, int x, int y, int range, int damage);
void AddCloud(TWorld &world);
void CreateShip(TWorld &world);

// Counts of what LoadMap built, for the chart checker.
struct TMapCounts {
    int islands = 0, rocks = 0, clouds = 0;
};
TMapCounts CountKinds(const TWorld &world);
