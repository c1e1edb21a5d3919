#include "sea/sea_object.h"

#include "display/picture.h"
#include "display/surface.h"
#include "sea/clear_sea.h"
#include "sea/random.h"
#include "sea/round.h"
#include "sea/world.h"

SeaObject::SeaObject(World &world) : MovingSprite(&world.engine), random_(world.random) {}

void SeaObject::setKind(Kind k)
{
    kind = k;
    if (k == Kind::Island || k == Kind::Rock)
        setDepth(kDepthGround);
    else if (k == Kind::Cloud)
        setDepth(kDepthCloud);
}

void SeaObject::scatter()
{
    // The order of the draws is part of what a seed reproduces. The new place
    // lies in the top-left 350 x 300, whatever the size of the sea.
    x = random_.uniform(350);
    y = random_.uniform(300);
    heading = random_.uniform(360);
    penalty = random_.uniform(50) + 50;
    damage = 1.0 / (random_.uniform(10) + 1);
    side = random_.uniform(50) + 20;
    speed = random_.uniform(7) + 2;
    touch();  // a still object may have started to move
}

bool SeaObject::covers(double px, double py) const
{
    const double h = side / 2.0;
    return x - h < px && px < x + h && y - h < py && py < y + h;
}

bool SeaObject::liesInSea() const
{
    return 0 <= x && x <= kSeaSize.width() && 0 <= y && y <= kSeaSize.height();
}

void SeaObject::advance()
{
    MovingSprite::advance();
    if (!liesInSea())
        scatter();
}

void SeaObject::appendDrawState(std::vector<qint64> &state) const
{
    Sprite::appendDrawState(state);
    state.insert(state.end(), {roundHalfEven(x), roundHalfEven(y), side / 2, kind == Kind::Cloud});
}

void SeaObject::draw(Surface &target) const
{
    // A square of side 2 * (side / 2) around the rounded centre: an odd side
    // draws one pixel smaller than it covers, and a side below 2 nothing.
    const int h = side / 2;
    if (!picture || h < 1)
        return;
    // The engine draws only objects whose centre lies in the sea, so the
    // square's corners stay far inside int for any side.
    const int cx = roundHalfEven(x), cy = roundHalfEven(y);
    const QRect square(QPoint(cx - h, cy - h), QPoint(cx + h - 1, cy + h - 1));
    if (kind == Kind::Cloud)
        picture->drawBlended(target, square, 150);
    else
        picture->drawStretched(target, square);
    if (!target.clearSea)
        return;
    if (kind == Kind::Cloud)
        picture->drawOutlineStretched(target, square, kCloudOutline);
    else if (kind == Kind::Rock)
        picture->drawOutlineStretched(target, square, kRockOutline);
}
