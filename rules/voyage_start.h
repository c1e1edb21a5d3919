#pragma once
// How a game begins: the map, the generator's state as its sea is built,
// and the ship's head start, speed and heading. A recorded voyage keeps it,
// so it can be sailed again exactly.
#include "sea/ship.h"

#include <cstdint>

struct VoyageStart {
    int map = 0;
    std::uint32_t seed = 0;
    int headStart = kStartUpHeadStart;
    double speed = kStartSpeed;
    double heading = 0;

    bool operator==(const VoyageStart &) const = default;
};
