#include "sea/moving_sprite.h"

#include <cmath>
#include <numbers>

void MovingSprite::advance()
{
    // Islands and rocks lie still: no step to take (and no trigonometry).
    if (speed == 0 && std::isfinite(heading))
        return;
    if (heading != stepHeading_) {
        const double a = heading * std::numbers::pi / 180.0;
        stepHeading_ = heading;
        stepCos_ = std::cos(a);
        stepSin_ = std::sin(a);
    }
    x += stepCos_ * speed / kSpeedPerPixel;
    y -= stepSin_ * speed / kSpeedPerPixel;  // y grows downward, so 90 degrees is up
}
