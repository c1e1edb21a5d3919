#pragma once
// A sprite that moves along its heading, one step per game tick.
#include "sea/sprite.h"

// A step moves speed / 5 pixels: speed 5 is one pixel a tick.
constexpr double kSpeedPerPixel = 5;

class MovingSprite : public Sprite {
public:
    using Sprite::Sprite;

    double speed = 0;    // each step moves speed / kSpeedPerPixel pixels
    double heading = 0;  // degrees, counter-clockwise on the screen, 0 = right; not normalised

    // One step along the heading.
    virtual void advance();

private:
    // The direction of the last heading stepped along; headings change
    // seldom, so it is looked up once per heading.
    double stepHeading_ = 0, stepCos_ = 1, stepSin_ = 0;
};
