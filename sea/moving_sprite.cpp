#include "sea/moving_sprite.h"

#include <cmath>
#include <numbers>

namespace {

struct Direction {
    double cos, sin;
};

// Every heading the game gives is a whole number of degrees (the helm turns
// by whole degrees from 0, and drifting objects draw theirs from 0 to 359):
// their directions come from a table of exact values, the same bits
// whatever the compiler or C library, so a recorded voyage sails again
// exactly. Any other heading is computed.
constexpr Direction kWholeDegrees[360] = {
#include "sea/heading_table.inc"
};

Direction directionOf(double heading)
{
    if (heading == std::floor(heading) && std::fabs(heading) < 1e15) {
        const auto degrees = static_cast<long long>(heading) % 360;
        return kWholeDegrees[degrees < 0 ? degrees + 360 : degrees];
    }
    const double a = heading * std::numbers::pi / 180.0;
    return {std::cos(a), std::sin(a)};
}

}  // namespace

void MovingSprite::advance()
{
    // Islands and rocks lie still: no step to take.
    if (speed == 0 && std::isfinite(heading))
        return;
    if (heading != stepHeading_) {
        const Direction d = directionOf(heading);
        stepHeading_ = heading;
        stepCos_ = d.cos;
        stepSin_ = d.sin;
    }
    x += stepCos_ * speed / kSpeedPerPixel;
    y -= stepSin_ * speed / kSpeedPerPixel;  // y grows downward, so 90 degrees is up
}
