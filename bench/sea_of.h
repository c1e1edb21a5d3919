#pragma once
// A sea of n objects for the benchmarks: a third each islands, rocks and
// drifting clouds, spread over the whole sea.
#include "tests/testkit.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

inline std::string seaOf(int n)
{
    std::string isles, rocks;
    for (int i = 0; i < n / 3; ++i) {
        isles += isleXml(15 + (i * 37) % 452, 15 + (i * 53) % 338);
        rocks += rockXml(20 + (i * 41) % 442, 20 + (i * 29) % 328, 20 + i % 40, 1);
    }
    return chartXml(isles, rocks, std::to_string(n - 2 * (n / 3)));
}

// A sea of n small rocks among twelve ports (a grid of 130 by 134 pixels),
// or round the one port it starts in, with three clouds: a fixed spread, no
// random numbers. The more rocks, the harder the way between the ports;
// with one port the captain cannot win and stays in port until the trial
// runs out of time, every tick looking ahead over the rocks.
inline std::string rockySeaOf(int n, bool onePort = false)
{
    std::vector<std::pair<int, int>> ports;
    for (int y : {50, 184, 318})
        for (int x : {50, 180, 310, 440})
            if (!onePort || ports.empty())
                ports.push_back({x, y});
    std::string isles, rocks;
    for (const auto &[x, y] : ports)
        isles += isleXml(x, y);
    for (int i = 0, placed = 0; placed < n; ++i) {
        // Steps of the golden ratio's fractions spread the rocks evenly.
        const int x = 5 + int(i * 0.6180339887 * 472) % 472, y = 5 + int(i * 0.7548776662 * 358) % 358;
        const auto onPort = [&](const std::pair<int, int> &p) {
            return std::abs(x - p.first) < 24 && std::abs(y - p.second) < 24;
        };
        if (std::any_of(ports.begin(), ports.end(), onPort))
            continue;
        rocks += rockXml(x, y, 3 + i % 4, 1);
        ++placed;
    }
    return chartXml(isles, rocks, "3");
}
