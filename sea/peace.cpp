/*
 * Steps the sea objects along their headings. TMarine follows TPeace's step with a re-roll once it
 * is outside its bounds. TShip takes that step only at sea with fuel left.
 */
#include "sea/peace.h"

#include "sea/random.h"

#include <cmath>
#include <numbers>

TPeace::TPeace(TSpriteEngine *engine) : TSprite(engine)
{
}

void TPeace::Advance()
{
    // Islands and rocks lie still: no step to take (and no trigonometry).
    if (Speed == 0 && std::isfinite(Angle))
        return;
    // The initial cache already holds the direction of heading 0.
    if (Angle != stepAngle_) {
        const double a = Angle * std::numbers::pi / 180.0;
        stepAngle_ = Angle;
        stepCos_ = std::cos(a);
        stepSin_ = std::sin(a);
    }
    X += stepCos_ * Speed / 5;
    Y -= stepSin_ * Speed / 5;  // Y grows downward, so 90 degrees is up
}

TMarine::TMarine(TSpriteEngine *engine, TRandom &random) : TPeace(engine), random_(random)
{
}

void TMarine::SetKind(int kind)
{
    Kind = kind;
    if (kind == kIsland || kind == kRock)
        SetDepth(kDepthGround);
    else if (kind == kCloud)
        SetDepth(kDepthCloud);
}

void TMarine::Scatter()
{
    // The order of the draws is part of what a seed reproduces.
    X = random_.Random(350);
    Y = random_.Random(300);
    Angle = random_.Random(360);
    Penalty = random_.Random(50) + 50;
    // A draw of 3 gives 1 / 4 = 0.25; adding 1 prevents a division by zero.
    Damage = 1.0 / (random_.Random(10) + 1);
    Range = random_.Random(50) + 20;
    Speed = random_.Random(7) + 2;
}

bool TMarine::Covers(double px, double py) const
{
    const double h = Range / 2.0;
    return X - h < px && px < X + h && Y - h < py && py < Y + h;
}

void TMarine::Advance()
{
    // Steps first, so an object that crosses the edge is re-rolled within the same tick.
    TPeace::Advance();
    if (!(0 <= X && X <= MaxX && 0 <= Y && Y <= MaxY))
        Scatter();
}

TShip::TShip(TSpriteEngine *engine) : TPeace(engine)
{
    Speed = 5;
    Angle = 0;
    SetDepth(kDepthShip);
}

void TShip::Advance()
{
    ++Ticks;
    if (InPort) {
        ++PortTicks;
        return;
    }
    if (Fuel > 0) {
        // At Speed 5 this burns 2 a tick; a last step from 1 leaves -1.
        Fuel -= std::fabs(Speed / 2.5);
        TPeace::Advance();
    }
}
