#pragma once
// A sea of n objects for the benchmarks: a third each islands, rocks and
// drifting clouds, spread over the whole sea.
#include "tests/testkit.h"

#include <string>

inline std::string seaOf(int n)
{
    std::string isles, rocks;
    for (int i = 0; i < n / 3; ++i) {
        isles += isleXml(15 + (i * 37) % 452, 15 + (i * 53) % 338);
        rocks += rockXml(20 + (i * 41) % 442, 20 + (i * 29) % 328, 20 + i % 40, 1);
    }
    return chartXml(isles, rocks, std::to_string(n - 2 * (n / 3)));
}
