#pragma once
// The board's own colours against the panel the desktop's palette gives:
// green "Reverse", red "Stop" and the black of the hull bar were chosen for
// a light panel, and on a dark one fell to 2.5 : 1 and below. A colour that
// stands at least 3 : 1 against the panel is kept as it is, so the light
// look is the board's own; one that does not is mixed toward white (on a
// dark panel) or black (on a light one) just far enough.
#include <QColor>

// The least contrast a colour of the board keeps against its panel.
constexpr double kLeastContrast = 3.0;

// The contrast of two colours, 1 to 21, by their relative luminance.
double contrastRatio(const QColor &a, const QColor &b);

// The colour as the board draws it on that panel.
QColor readableOn(const QColor &colour, const QColor &panel);
