#pragma once
// Sea trials: the reference captain sails a map of a chart from many seeds,
// headless, and the trial sums up how the sea treats it: how often it is
// won, how long a win takes, how close the ship came to an empty tank or a
// wreck, what loses it, and from these one difficulty score.
#include "captain/captain.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

// How a trial voyage ended: as a game ends, or none: out of time.
using Finish = std::optional<Outcome>;
// The chart checker's word for it: the outcome's, or "out of time".
const char *finishName(const Finish &finish);

// A voyage that has not ended after this many ticks (about 67 minutes of
// play, ten times a typical win) is counted as lost, out of time.
constexpr int kTrialTicks = 20000;

struct TrialVoyage {
    Finish finish;         // none: out of time
    int ticks = 0;         // ticks sailed to the end
    double leastFuel = 0;  // the least fuel at sea, on the last tick before a docking
    double leastHull = 0;  // the least hull over the voyage
};

struct SeaFigures {
    int seeds = 0, wins = 0;
    int medianTicks = 0;               // of the wins; 0 without any
    double fuelMargin = 0;             // the least leastFuel over the wins
    double hullMargin = 0;             // the least leastHull over the wins
    Finish commonLoss = Outcome::Won;  // the most common way to lose; Won when none was lost
    double winShare() const { return seeds ? double(wins) / seeds : 0; }
};

// A sea is proved when the captain wins it on at least this share of seeds.
constexpr double kProvedShare = 0.8;

// The figures of voyages sailed from consecutive seeds, in the seeds' order.
SeaFigures figuresOf(const std::vector<TrialVoyage> &voyages);

// The sea's difficulty, from its figures: see the definition.
double difficultyOf(const SeaFigures &figures);
// The difficulty as the sea chooser shows it, one to five marks, and as a
// chart's map carries it in its "difficulty" attribute (the proof of the
// shipped seas checks that each carries its own): up to 2 one mark (the
// home waters' ease), up to 2.6 two, 4 three, 6 four, beyond five.
int difficultyMarks(double difficulty);

// How far the difficulty of one sea moves from one set of 20 seeds to
// another: twice the largest standard deviation measured over the shipped
// seas, each sailed from ten sets (seeds 1 to 200), which was 1.28, rounded
// up. The spread grows with the sea's difficulty: 0.2 to 0.3 for the easy
// seas, 0.85 and 1.28 for the two hardest.
constexpr double kDifficultyNoise = 2.6;

class SeaTrial {
public:
    // Sails the maps of this chart.
    explicit SeaTrial(Chart &&chart);
    ~SeaTrial();

    int mapCount();
    QString mapName(int map);
    // Map `map` as a plain start builds it from seed 1, before any tick:
    // the sea the chart describes. Throws ChartError when it cannot be built.
    const World &freshSea(int map);

    // One voyage from a plain start: Voyage::start(map, seed), the captain
    // at the helm, until the game ends or kTrialTicks have passed. A stop
    // asked for ends it between two ticks (its figures then count nothing).
    TrialVoyage sail(int map, std::uint32_t seed, std::stop_token stop = {});
    // Seeds first, first + 1, ... first + count - 1.
    SeaFigures prove(int map, std::uint32_t first, int count);

private:
    class QuietView;
    std::unique_ptr<QuietView> view_;
    std::unique_ptr<Voyage> voyage_;
    std::unique_ptr<Captain> captain_;
};
