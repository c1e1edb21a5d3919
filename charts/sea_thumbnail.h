#pragma once
// A small picture of a sea, drawn by the game's own renderer as the sea
// looks after its first tick: islands and rocks, the ship in its home port,
// the clouds where one fixed seed puts them, and the islands and rocks that
// the chart places outside the sea where they drift in (at its start they
// are not on it yet). The picture never goes stale and never changes from
// one look to the next.
#include "charts/chart.h"
#include "display/image_list.h"

#include <QImage>
#include <QSize>
#include <cstdint>
#include <memory>

constexpr std::uint32_t kThumbnailSeed = 1;

// Throws ChartError when the map cannot be built.
QImage seaThumbnail(Chart &chart, int map, std::shared_ptr<const ImageList> pictures, QSize size);
