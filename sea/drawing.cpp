// How the sea objects draw themselves into the back surface.
#include "display/image_list.h"
#include "display/surface.h"
#include "sea/peace.h"
#include "sea/round.h"

void TMarine::DrawSelf(TSurface &target)
{
    if (!Image)
        return;
    const int cx = Round(X), cy = Round(Y);
    const int h = Range / 2;
    const QRect square(QPoint(cx - h, cy - h), QPoint(cx + h - 1, cy + h - 1));
    if (Kind == kCloud)
        Image->DrawAlpha(target, square, 0, 150);
    else
        Image->StretchDraw(target, square, 0);
}

void TShip::DrawSelf(TSurface &target)
{
    if (Image) {
        const int steps = Round(Angle * (256.0L / 360.0L));
        Image->DrawRotate(target, Round(X), Round(Y), 0, 0.5, 0.5, -steps);
    }
    // The dotted circle of the distance the fuel left will carry the ship.
    const int left = Round(X - Fuel / 2), top = Round(Y - Fuel / 2);
    const int right = Round(X + Fuel / 2), bottom = Round(Y + Fuel / 2);
    target.DottedEllipse(QRect(left, top, right - left, bottom - top), qRgb(255, 255, 0));
}
