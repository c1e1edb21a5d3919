/*
 * Sums up ended voyages for the totals: overall, by sea and by week. totalsOf sorts pointers to
 * the voyages by end time, then one pass feeds each to the overall count and to its sea's SeaRun.
 * Medians and the order of the seas follow once all are counted, and weeksOf relies on the same
 * sorted list.
 */
#include "storage/voyage_totals.h"

#include <algorithm>
#include <map>

namespace {

struct SeaRun {
    SeaTotals totals;
    std::vector<int> winTicks;
    SeaBestTimes best;
};

void count(SeaTotals &t, std::vector<int> &winTicks, const RecordEntry &end)
{
    ++t.sailed;
    ++t.byOutcome[static_cast<size_t>(end.outcome)];
    // value_or falls back to this voyage's own average, so the first one sets the best even when
    // it is below zero.
    t.bestAverage = std::max(t.bestAverage.value_or(end.average), end.average);
    t.ticksAtSea += end.ticksSailed;
    t.portsDocked += end.portsDocked;
    // Best and median ticks are taken from won voyages alone.
    if (end.outcome == Outcome::Won) {
        t.bestTicks = std::min(t.bestTicks.value_or(end.ticksSailed), end.ticksSailed);
        winTicks.push_back(end.ticksSailed);
    }
}

std::optional<double> median(std::vector<int> ticks)
{
    if (ticks.empty())
        return std::nullopt;
    const size_t mid = ticks.size() / 2;
    // Puts the middle value in its place with none larger before it. For 40, 10, 30, 20 that is
    // 30; the largest before it is 20, so the median is 25.
    std::nth_element(ticks.begin(), ticks.begin() + mid, ticks.end());
    if (ticks.size() % 2 == 1)
        return ticks[mid];
    const int below = *std::max_element(ticks.begin(), ticks.begin() + mid);
    return (double(below) + ticks[mid]) / 2;
}

QDate mondayOf(const QDateTime &when)
{
    const QDate day = when.toUTC().date();
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, so a Sunday goes back six days.
    return day.addDays(1 - day.dayOfWeek());
}

// voyages: oldest first.
std::vector<WeekTally> weeksOf(const std::vector<const SailedVoyage *> &voyages)
{
    if (voyages.empty())
        return {};
    const QDate last = mondayOf(voyages.back()->end.time);
    // Keeps at most kMaxTotalsWeeks weeks, the newest ones; earlier voyages are passed over below.
    // Weeks without a voyage stay in the list with zeros.
    const QDate first = std::max(mondayOf(voyages.front()->end.time), last.addDays(-7 * (kMaxTotalsWeeks - 1)));
    std::vector<WeekTally> weeks(size_t(first.daysTo(last) / 7 + 1));
    for (size_t i = 0; i < weeks.size(); ++i)
        weeks[i].monday = first.addDays(qint64(7 * i));
    for (const SailedVoyage *v : voyages) {
        const qint64 days = first.daysTo(mondayOf(v->end.time));
        if (days < 0)
            continue;
        WeekTally &week = weeks[size_t(days / 7)];
        ++week.sailed;
        week.won += v->end.outcome == Outcome::Won;
    }
    return weeks;
}

}  // namespace

VoyageTotals totalsOf(const std::vector<SailedVoyage> &voyages)
{
    VoyageTotals totals;
    std::vector<int> allWins;
    std::map<QString, SeaRun> runs;
    // In the order they ended, whatever order they come in: the series run forward in time.
    std::vector<const SailedVoyage *> byTime;
    for (const SailedVoyage &v : voyages)
        byTime.push_back(&v);
    std::stable_sort(byTime.begin(), byTime.end(),
                     [](const SailedVoyage *a, const SailedVoyage *b) { return a->end.time < b->end.time; });
    for (const SailedVoyage *p : byTime) {
        const SailedVoyage &v = *p;
        count(totals.all, allWins, v.end);
        SeaRun &run = runs[v.seaKey];
        run.totals.seaKey = run.best.seaKey = v.seaKey;
        run.totals.seaName = run.best.seaName = v.seaName;  // the newest name it was sailed under
        count(run.totals, run.winTicks, v.end);
        // Only a strictly quicker win adds a step: wins of 900, 950, 900 and 800 ticks leave 900
        // and 800.
        if (v.end.outcome == Outcome::Won &&
            (run.best.steps.empty() || v.end.ticksSailed < run.best.steps.back().ticks))
            run.best.steps.push_back({v.end.time, v.end.ticksSailed});
    }
    totals.all.medianTicks = median(std::move(allWins));
    std::vector<SeaRun *> order;
    for (auto &[key, run] : runs) {
        run.totals.medianTicks = median(std::move(run.winTicks));
        order.push_back(&run);
    }
    // Seas of the same name stay in the order of their keys, as the map gave them.
    std::stable_sort(order.begin(), order.end(),
                     [](const SeaRun *a, const SeaRun *b) { return a->totals.seaName < b->totals.seaName; });
    for (SeaRun *run : order) {
        totals.seas.push_back(run->totals);
        // A sea never won has totals but no best times.
        if (!run->best.steps.empty())
            totals.bestTimes.push_back(std::move(run->best));
    }
    totals.weeks = weeksOf(byTime);
    if (!byTime.empty()) {
        totals.oldest = byTime.front()->end.time;
        totals.newest = byTime.back()->end.time;
    }
    return totals;
}
