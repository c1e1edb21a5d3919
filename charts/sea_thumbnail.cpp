#include "charts/sea_thumbnail.h"

#include "charts/level.h"
#include "display/surface.h"
#include "sea/frame.h"

QImage seaThumbnail(Chart &chart, int map, std::shared_ptr<const ImageList> pictures, QSize size)
{
    World world(std::move(pictures));
    buildSea(chart, world, map, kThumbnailSeed);
    // One step of every object, as the first tick makes it: what drifts enters the sea.
    for (const auto &object : world.objects)
        object->advance();
    Surface back(kSeaSize.width(), kSeaSize.height());
    renderFrame(world.engine, back);
    return back.image().scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
