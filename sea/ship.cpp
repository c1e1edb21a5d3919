#include "sea/ship.h"

#include "display/picture.h"
#include "display/surface.h"
#include "sea/clear_sea.h"
#include "sea/round.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

Ship::Ship(SpriteEngine *engine) : MovingSprite(engine)
{
    speed = kStartSpeed;
    setDepth(kDepthShip);
}

int addSaturated(int value, long long delta)
{
    return int(std::clamp<long long>(value + delta, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void Ship::advance()
{
    ticks = addSaturated(ticks, 1);
    ticksSailed = addSaturated(ticksSailed, 1);
    if (inPort) {
        ticksInPort = addSaturated(ticksInPort, 1);
        return;
    }
    if (fuel > 0) {
        fuel -= std::fabs(speed / kSpeedPerFuel);  // the last step is made in full
        MovingSprite::advance();
    }
}

int Ship::turn() const
{
    // Whole turns are taken off first, so any heading a file gives stays in
    // range; for a whole number of degrees a turn of 360 is exactly 256
    // 256ths, so the picture is the same as without.
    const double within = std::isfinite(heading) ? std::fmod(heading, 360.0) : 0.0;
    return -roundHalfEven(within * (256.0L / 360.0L));
}

QRect Ship::fuelCircle() const
{
    const int left = roundHalfEven(x - fuel / 2), top = roundHalfEven(y - fuel / 2);
    const int right = roundHalfEven(x + fuel / 2), bottom = roundHalfEven(y + fuel / 2);
    // Differences in 64 bits: a ship far off the sea cannot overflow them.
    const auto extent = [](int from, int to) { return int(std::clamp<long long>((long long)to - from, 0, INT_MAX)); };
    return QRect(left, top, extent(left, right), extent(top, bottom));
}

void Ship::draw(Surface &target) const
{
    if (picture)
        picture->drawRotated(target, roundHalfEven(x), roundHalfEven(y), 0.5, 0.5, turn());
    // The dotted circle of the distance the fuel left will carry the ship.
    target.drawDottedEllipse(fuelCircle(), qRgb(255, 255, 0));
}

void Ship::drawAbove(Surface &target) const
{
    // On a clear sea the ship and its circle stay visible under a cloud.
    if (!target.clearSea)
        return;
    if (picture)
        picture->drawOutlineRotated(target, roundHalfEven(x), roundHalfEven(y), 0.5, 0.5, turn(), kShipOutline);
    target.drawDottedEllipse(fuelCircle(), kShipOutline);
}

void Ship::appendDrawState(std::vector<qint64> &state) const
{
    Sprite::appendDrawState(state);
    const QRect circle = fuelCircle();
    state.insert(state.end(), {roundHalfEven(x), roundHalfEven(y), turn() & 255, circle.left(), circle.top(),
                               circle.width(), circle.height()});
}

void resetShip(Ship &ship, int headStartTicks)
{
    ship.x = kStartX;
    ship.y = kStartY;
    ship.reputation = 0;
    ship.ticks = headStartTicks;
    ship.ticksSailed = 0;
    ship.portsDocked = 0;
    ship.money = 0;
    ship.inPort = true;
    ship.lastPort = 0;
    ship.ticksInPort = 0;
    ship.hull = kSoundHull;
    ship.fuel = kStartFuel;
}
