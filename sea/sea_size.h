#pragma once
// The sea area in pixels: the drawing area, the sprite engine's target, the
// bounds that drifting objects keep within, and the board's layout.
#include <QSize>

inline constexpr QSize kSeaSize{482, 368};
