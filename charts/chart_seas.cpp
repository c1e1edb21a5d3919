#include "charts/chart_seas.h"

#include "base/errors.h"
#include "charts/chart.h"
#include "charts/sea_description.h"

ChartSeas ChartSeas::read(const QString &path)
{
    ChartSeas read;
    Chart chart;
    try {
        chart.loadFile(path);
    } catch (const Error &) {
        read.unread_ = std::current_exception();  // thrown again, as it was, where it is told
        return read;
    }
    for (int map = 0; map < chart.mapCount(); ++map) {
        ChartSea sea;
        sea.map = map;
        sea.name = chart.mapName(map);
        sea.marks = chart.mapDifficulty(map);
        sea.times = chart.mapMedalTimes(map);
        try {
            sea.seaKey = seaHash(describeMap(chart, map));
        } catch (const Error &) {
            // A map that cannot be built has no key: no medal is earned on it.
        }
        read.seas_.push_back(sea);
    }
    return read;
}

void ChartSeas::throwIfUnread() const
{
    if (unread_)
        std::rethrow_exception(unread_);
}
