#pragma once
// A sea as a chart's map describes it, apart from the chart it came from:
// its name, its islands and rocks, and how many clouds it has. A recorded
// voyage keeps its sea this way, and the hall of fame keys its records by
// the hash of this content (not the name, so an edited sea starts afresh).
#include "charts/chart.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

struct SeaDescription {
    struct Island {
        int x = 0, y = 0;
        bool operator==(const Island &) const = default;
    };
    struct Rock {
        int x = 0, y = 0, side = 0, damage = 0, type = 0;
        bool operator==(const Rock &) const = default;
    };
    QString name;
    std::vector<Island> islands;
    std::vector<Rock> rocks;
    int clouds = 0;  // as the chart says; 0 or less gives none

    bool operator==(const SeaDescription &) const = default;
};

// Map n of the chart, read as the sea is built from it: the same values and
// the same errors.
SeaDescription describeMap(Chart &chart, int n);
// The sea of a chart that holds exactly one map, as the editor keeps its
// draft (chartOf's bytes); none for a chart of no map or of several.
// Throws ChartError as describeMap does.
std::optional<SeaDescription> describeOnlyMap(Chart &chart);
// A chart of one map that builds exactly this sea; with marks (1 to 5) the
// map carries them as its "difficulty", as a proved sea does, and with
// proved medal times those as its "silver" and "gold".
QByteArray chartOf(const SeaDescription &sea, std::optional<int> marks, const MedalTimes &medals = {});
inline QByteArray chartOf(const SeaDescription &sea)
{
    return chartOf(sea, std::nullopt);
}
// The hash of the islands, rocks and cloud count: 64 hexadecimal digits.
QString seaHash(const SeaDescription &sea);
