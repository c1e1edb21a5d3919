// The totals of the voyages sailed, per sea and over all seas, and the
// series their plots draw: a table of small logs and what they total to.
#include "records_kit.h"
#include "storage/voyage_totals.h"

#include <gtest/gtest.h>

namespace {

// One voyage in a log: its sea, how it ended and when (in days after the first Monday).
struct Sailed {
    const char *sea;
    Outcome outcome;
    int ticks;
    double average;
    // Days after kMonday, so 0 to 6 fall in its week and 7 opens the next.
    int day = 0;
    // Left at the default in every log here, so the expected ports are three times the voyages
    // sailed: 4 voyages give 12.
    int ports = 3;
};

// Has to be a Monday, since the weekly test expects each week to begin a multiple of 7 days after
// it.
const QDate kMonday(2026, 5, 11);

// Turns the short rows into voyages in the order given. The key keeps its lower case and the title
// is upper case, so a total grouped or labelled by title would not match the expected sea keys.
std::vector<SailedVoyage> logOf(const std::vector<Sailed> &log)
{
    std::vector<SailedVoyage> voyages;
    int n = 0;
    for (const Sailed &s : log) {
        VoyageEnd end = s.outcome == Outcome::Won ? win(s.average, s.ticks) : loss(s.outcome);
        // Set for wins and losses alike: loss() is given the outcome alone, yet a lost voyage's
        // ticks and average count in the totals too.
        end.ticksSailed = s.ticks;
        end.average = s.average;
        end.portsDocked = s.ports;
        // Each voyage is dated a second after the one before it in the log, so those of one day
        // still have distinct, ordered times. UTC keeps the day the same in whatever time zone the
        // test runs.
        const QDateTime when(kMonday.addDays(s.day), QTime(12, 0).addSecs(n++), Qt::UTC);
        voyages.push_back({s.sea, QString(s.sea).toUpper(), RecordEntry::fromVoyage(end, {}, when)});
    }
    return voyages;
}

struct Expected {
    // A voyage lost for reputation counts in sailed alone, so won and lostFuel need not add up to
    // it.
    int sailed, won, lostFuel;
    // Taken over losses as well as wins; empty only when nothing was sailed.
    std::optional<double> bestAverage;
    // Best and median ticks come from wins alone and stay empty without one: the loss after 50
    // ticks leaves the best at 500.
    std::optional<int> bestTicks;
    std::optional<double> medianTicks;
    // Summed over every voyage, lost ones included: 700 + 500 + 900 + 50 = 2150.
    qint64 ticksAtSea, ports;
};

struct TotalsCase {
    const char *name;
    std::vector<Sailed> log;
    Expected all;
    std::vector<std::pair<const char *, Expected>> seas;  // in the order shown: by name
};

const Outcome W = Outcome::Won, F = Outcome::LostFuel, R = Outcome::LostReputation;

const TotalsCase kCases[] = {
    {"nothing sailed", {}, {0, 0, 0, {}, {}, {}, 0, 0}, {}},
    {"one loss: a best average, no best time",
     {{"bay", F, 300, 40.5}},
     {1, 0, 1, 40.5, {}, {}, 300, 3},
     {{"bay", {1, 0, 1, 40.5, {}, {}, 300, 3}}}},
    {"an odd number of wins: the middle one",
     {{"bay", W, 700, 101}, {"bay", W, 500, 104}, {"bay", W, 900, 100.5}, {"bay", R, 50, -3}},
     {4, 3, 0, 104, 500, 700, 2150, 12},
     {{"bay", {4, 3, 0, 104, 500, 700, 2150, 12}}}},
    {"an even number of wins: between the middle two",
     {{"bay", W, 600, 101}, {"bay", W, 601, 102}},
     {2, 2, 0, 102, 600, 600.5, 1201, 6},
     {{"bay", {2, 2, 0, 102, 600, 600.5, 1201, 6}}}},
    {"two seas, by name; all seas over both",
     {{"reef", W, 800, 110}, {"bay", F, 200, 30}, {"reef", F, 100, 20}, {"bay", W, 400, 100}},
     {4, 2, 2, 110, 400, 600, 1500, 12},
     {{"bay", {2, 1, 1, 100, 400, 400, 600, 6}}, {"reef", {2, 1, 1, 110, 800, 800, 900, 6}}}},
};

TEST(VoyageTotals, EachLogTotalsPerSeaAndOverAllSeas)
{
    const auto check = [](const SeaTotals &got, const Expected &want) {
        EXPECT_EQ(got.sailed, want.sailed);
        EXPECT_EQ(got.won(), want.won);
        EXPECT_EQ(got.of(Outcome::LostFuel), want.lostFuel);
        EXPECT_EQ(got.bestAverage, want.bestAverage);
        EXPECT_EQ(got.bestTicks, want.bestTicks);
        // Exact comparison holds for a median between two whole numbers, as halves are exact in
        // binary: (600 + 601) / 2 = 600.5.
        EXPECT_EQ(got.medianTicks, want.medianTicks);
        EXPECT_EQ(got.ticksAtSea, want.ticksAtSea);
        EXPECT_EQ(got.portsDocked, want.ports);
        // With nothing sailed the rate must be 0, not the result of dividing by zero.
        EXPECT_DOUBLE_EQ(got.winRate(), want.sailed ? double(want.won) / want.sailed : 0.0);
    };
    for (const TotalsCase &c : kCases) {
        SCOPED_TRACE(c.name);
        const VoyageTotals totals = totalsOf(logOf(c.log));
        check(totals.all, c.all);
        // Stops the test here on a mismatch, because the loop below indexes both lists by the same
        // position.
        ASSERT_EQ(totals.seas.size(), c.seas.size());
        for (size_t i = 0; i < c.seas.size(); ++i) {
            SCOPED_TRACE(c.seas[i].first);
            // Compared by position, so the order is tested too: reef is sailed first in the last
            // case, but bay must come first.
            EXPECT_EQ(totals.seas[i].seaKey, c.seas[i].first);
            check(totals.seas[i], c.seas[i].second);
        }
    }
}

TEST(VoyageTotals, TheBestTimeStepsDownOnlyAtAWinThatBettersIt)
{
    // Given newest first: the series still runs forward in time.
    std::vector<SailedVoyage> voyages = logOf({{"bay", W, 900, 101, 0},
                                               {"bay", F, 100, 20, 1},
                                               {"bay", W, 950, 101, 2},
                                               {"bay", W, 700, 101, 3},
                                               {"reef", F, 300, 10, 3},
                                               {"bay", W, 800, 101, 4},
                                               {"bay", W, 650, 101, 5}});
    std::reverse(voyages.begin(), voyages.end());
    const VoyageTotals totals = totalsOf(voyages);
    ASSERT_EQ(totals.bestTimes.size(), 1u);  // the reef was never won
    std::vector<int> ticks;
    for (const BestTimeStep &step : totals.bestTimes[0].steps)
        ticks.push_back(step.ticks);
    // The loss at 100 ticks sets no best time, and the wins at 950 and 800 add no step because 900
    // and 700 were already better.
    EXPECT_EQ(ticks, (std::vector{900, 700, 650}));
    EXPECT_EQ(totals.bestTimes[0].steps[1].when.date(), kMonday.addDays(3));
}

TEST(VoyageTotals, WinsAreCountedPerWeekWithTheEmptyWeeksBetween)
{
    const VoyageTotals totals = totalsOf(logOf({{"bay", W, 600, 101, 0},
                                                {"bay", F, 600, 20, 6},  // Sunday: still the first week
                                                {"bay", W, 600, 101, 7},
                                                {"bay", W, 600, 101, 8},
                                                {"bay", W, 600, 101, 23}}));
    ASSERT_EQ(totals.weeks.size(), 4u);
    // Day 23 lies in the fourth week (23 / 7 = 3), and days 14 to 20 hold no voyage, hence the
    // zeros in third place.
    const int won[] = {1, 2, 0, 1}, sailed[] = {2, 2, 0, 1};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(totals.weeks[i].monday, kMonday.addDays(qint64(7 * i))) << i;
        EXPECT_EQ(totals.weeks[i].won, won[i]) << i;
        EXPECT_EQ(totals.weeks[i].sailed, sailed[i]) << i;
    }
}

TEST(VoyageTotals, WeeksReachBackTenYearsAtMost)
{
    // A summary dated far back (a clock set wrong) does not make a plot of centuries.
    std::vector<SailedVoyage> voyages = logOf({{"bay", W, 600, 101, 0}});
    voyages.push_back(voyages[0]);
    // Only the first of the two voyages moves to the year 1; its copy stays at kMonday and is the
    // one the last week must show as won.
    voyages[0].end.time = QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
    voyages[0].end.id = "old";
    const VoyageTotals totals = totalsOf(voyages);
    EXPECT_EQ(totals.weeks.size(), size_t(kMaxTotalsWeeks));
    EXPECT_EQ(totals.weeks.back().won, 1);
    // The limit shortens the weekly series only: the far-off voyage still counts in the overall
    // total.
    EXPECT_EQ(totals.all.sailed, 2);
}

}  // namespace
