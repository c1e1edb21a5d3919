#pragma once
// The colours of a clear sea (Settings > Clear Sea): outlines that stand out
// from the sea's blue by at least 3 : 1 in contrast, as graphics a player
// needs should. The ship's marks (its outline and fuel circle, drawn above
// the clouds) stand out as much from a cloud too.
#include <QColor>

constexpr QRgb kCloudOutline = 0xFFFFFFu;  // white: 9.1 : 1 on the sea
constexpr QRgb kRockOutline = 0xFF8C00u;   // orange: 3.9 : 1 on the sea
constexpr QRgb kShipOutline = 0xFFFF00u;   // yellow: 8.5 : 1 on the sea, 3.8 : 1 on the palest cloud
