#pragma once
// A small picture of a sea, drawn by the game's own renderer as the sea
// looks at its start: islands and rocks, the ship in its home port, and the
// clouds where one fixed seed puts them, so the picture never goes stale and
// never changes from one look to the next.
#include "charts/chart.h"
#include "display/image_list.h"

#include <QImage>
#include <QSize>
#include <cstdint>
#include <memory>

constexpr std::uint32_t kThumbnailSeed = 1;

// Throws ChartError when the map cannot be built.
QImage seaThumbnail(Chart &chart, int map, std::shared_ptr<const ImageList> pictures, QSize size);
