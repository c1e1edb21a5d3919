/*
 * Gathers medal times by sea key from charts, from chart seas read before and from sea files, then
 * looks them up to rate a sea's records. Each source ends in add, which settles what happens when
 * a sea turns up more than once.
 */
#include "storage/sea_medals.h"

#include "base/errors.h"
#include "charts/sea_description.h"

#include <algorithm>

void SeaMedals::addChart(Chart &chart)
{
    for (int map = 0; map < chart.mapCount(); ++map) {
        // The try lies inside the loop so that one map's failure does not cost the chart's other
        // maps.
        try {
            add(seaHash(describeMap(chart, map)), chart.mapMedalTimes(map));
        } catch (const Error &) {
            // A map that cannot be built is no sea to earn medals on.
        }
    }
}

void SeaMedals::addChartSeas(const ChartSeas &seas)
{
    for (const ChartSea &sea : seas.seas())
        if (!sea.seaKey.isEmpty())
            add(sea.seaKey, sea.times);
}

void SeaMedals::addSea(const YourSea &sea)
{
    if (sea.error.isEmpty())
        add(seaHash(sea.sea), sea.medals);
}

void SeaMedals::addYourSeas(const YourSeas &seas, const QStringList &wanted)
{
    const auto allKnown = [&] {
        return std::all_of(wanted.begin(), wanted.end(), [&](const QString &key) { return knows(key); });
    };
    for (const QString &path : seas.paths()) {
        // Asked before each file, so nothing is read once the keys are known, nor when wanted is
        // empty.
        if (allKnown())
            return;
        try {
            addSea(YourSeas::read(path));
        } catch (const Error &) {
            // A file that cannot be read names no sea.
        }
    }
}

void SeaMedals::add(const QString &seaKey, const MedalTimes &times)
{
    // The lookup creates the entry, so knows is true even for a sea added with unproved times.
    // Those give way to the next times added; proved ones stay.
    MedalTimes &known = times_[seaKey];
    if (!known.isProved())
        known = times;
}

MedalTimes SeaMedals::of(const QString &seaKey) const
{
    const auto found = times_.find(seaKey);
    return found == times_.end() ? MedalTimes{} : found->second;
}

Medal bestMedal(const SeaRecords *sea, const MedalTimes &times)
{
    Medal best = Medal::None;
    // A null sea gives None. The max needs Medal's values to rise from None to the best.
    if (sea)
        for (const RecordEntry &entry : sea->best)
            best = std::max(best, medalFor(entry.outcome == Outcome::Won, entry.ticksSailed, times));
    return best;
}
