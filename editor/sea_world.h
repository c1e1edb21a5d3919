#pragma once
// A sea description built into a world as the chart builds it before the
// first tick: its islands, then its rocks (the same objects in the same
// order, so the survey of one is the survey of the other), and the ship in
// its home port. No clouds: they scatter at random each voyage.
#include "charts/sea_description.h"
#include "sea/world.h"

void buildWorld(World &world, const SeaDescription &sea);
