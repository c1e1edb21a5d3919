#pragma once
// Every value the player sees, the repair price and the drawing positions
// are rounded to the nearest integer with halves to the even neighbour.
#include <cmath>
#include <limits>

inline int roundHalfEven(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (v <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(std::nearbyint(v));  // default rounding mode: ties to even
}
