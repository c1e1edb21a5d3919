#pragma once
// The totals of the voyages sailed, per sea and over all seas, and the
// series their plots draw, built from the kept summaries alone (never from
// the voyage files, which the clean-up removes). Raw values: whoever shows
// them formats and translates.
#include "storage/sailed_voyage.h"

#include <QDate>
#include <optional>

struct SeaTotals {
    QString seaKey;  // empty for the totals over all seas
    QString seaName;
    int sailed = 0;
    std::array<int, kOutcomeCount> byOutcome{};  // indexed by Outcome: won, then each way of losing
    std::optional<double> bestAverage;           // the highest average any voyage ended with
    std::optional<int> bestTicks;                // the fastest win
    std::optional<double> medianTicks;           // of the wins' times
    qint64 ticksAtSea = 0;                       // every voyage's, won or lost
    qint64 portsDocked = 0;

    int won() const { return of(Outcome::Won); }
    int of(Outcome outcome) const { return byOutcome[static_cast<size_t>(outcome)]; }
    // Won out of sailed, 0 to 1 (0 when none was sailed).
    double winRate() const { return sailed > 0 ? double(won()) / sailed : 0.0; }
};

// A sea's best time as it stood after each win that bettered it.
struct BestTimeStep {
    QDateTime when;  // UTC
    int ticks = 0;
};
struct SeaBestTimes {
    QString seaKey, seaName;
    std::vector<BestTimeStep> steps;  // oldest first, each faster than the one before
};

struct WeekTally {
    QDate monday;  // the week's first day, by UTC
    int sailed = 0;
    int won = 0;
};

// Weeks a plot of wins spans at most: the newest ten years.
constexpr int kMaxTotalsWeeks = 520;

struct VoyageTotals {
    SeaTotals all;
    std::vector<SeaTotals> seas;          // by name, then key
    std::vector<SeaBestTimes> bestTimes;  // the seas ever won, in the order of seas
    std::vector<WeekTally> weeks;         // every week from the first voyage's to the last's, empty ones too
    QDateTime oldest;                     // when the first voyage ended: where the series begin
    QDateTime newest;                     // when the last voyage ended: where the series end
};

VoyageTotals totalsOf(const std::vector<SailedVoyage> &voyages);
