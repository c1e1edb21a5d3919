#include "captain/sea_trial.h"

#include "rules/silent_view.h"

#include <algorithm>
#include <map>
#include <vector>

// No window: the trial keeps how the game ended and declines a new one.
class SeaTrial::QuietView : public SilentView {
public:
    std::optional<Outcome> outcome;
    void showOutcome(const VoyageEnd &end) override { outcome = end.outcome; }
};

const char *finishName(const Finish &finish)
{
    return finish ? factsOf(*finish).report : "out of time";
}

SeaTrial::SeaTrial(Chart &&chart)
    : view_(std::make_unique<QuietView>()), voyage_(std::make_unique<Voyage>(*view_, ImageList::loadGamePictures())),
      captain_(std::make_unique<Captain>(*voyage_, *voyage_))
{
    voyage_->setChart(std::move(chart));
}

SeaTrial::~SeaTrial() = default;

int SeaTrial::mapCount()
{
    return voyage_->mapCount();
}

QString SeaTrial::mapName(int map)
{
    return voyage_->mapName(map);
}

const World &SeaTrial::freshSea(int map)
{
    voyage_->start(map, 1);
    return voyage_->world();
}

TrialVoyage SeaTrial::sail(int map, std::uint32_t seed, std::stop_token stop)
{
    view_->outcome.reset();
    voyage_->start(map, seed);
    const Ship &ship = *voyage_->world().ship;
    TrialVoyage v;
    v.leastFuel = ship.fuel;
    v.leastHull = ship.hull;
    while (voyage_->isUnderWay() && ship.ticksSailed < kTrialTicks && !stop.stop_requested()) {
        captain_->act();
        const bool atSea = !ship.inPort;
        const int port = ship.lastPort;
        const double fuel = ship.fuel;
        voyage_->tick();
        if (atSea && ship.inPort && ship.lastPort != port)
            v.leastFuel = std::min(v.leastFuel, fuel);
        v.leastHull = std::min(v.leastHull, ship.hull);
    }
    v.ticks = ship.ticksSailed;
    v.finish = view_->outcome;
    return v;
}

SeaFigures SeaTrial::prove(int map, std::uint32_t first, int count)
{
    std::vector<TrialVoyage> voyages;
    for (int i = 0; i < count; ++i)
        voyages.push_back(sail(map, first + std::uint32_t(i)));
    return figuresOf(voyages);
}

SeaFigures figuresOf(const std::vector<TrialVoyage> &voyages)
{
    SeaFigures f;
    f.seeds = int(voyages.size());
    std::vector<int> winTicks;
    // Losses by the outcome's place in the table, out of time after them all.
    std::map<std::size_t, int> losses;
    const auto place = [](const Finish &finish) { return finish ? std::size_t(*finish) : kOutcomeCount; };
    for (const TrialVoyage &v : voyages) {
        if (v.finish != Outcome::Won) {
            ++losses[place(v.finish)];
            continue;
        }
        f.fuelMargin = winTicks.empty() ? v.leastFuel : std::min(f.fuelMargin, v.leastFuel);
        f.hullMargin = winTicks.empty() ? v.leastHull : std::min(f.hullMargin, v.leastHull);
        winTicks.push_back(v.ticks);
    }
    f.wins = int(winTicks.size());
    if (!winTicks.empty()) {
        std::sort(winTicks.begin(), winTicks.end());
        const std::size_t n = winTicks.size();
        f.medianTicks = (winTicks[(n - 1) / 2] + winTicks[n / 2]) / 2;
    }
    int most = 0;
    for (const auto &[at, n] : losses)  // in the table's order: ties go to the first
        if (n > most) {
            most = n;
            f.commonLoss = at < kOutcomeCount ? Finish(kOutcomes[at].outcome) : Finish();
        }
    return f;
}

int difficultyMarks(double difficulty)
{
    const double bounds[] = {2.0, 2.6, 4.0, 6.0};
    return 1 + int(std::count_if(std::begin(bounds), std::end(bounds), [&](double b) { return difficulty > b; }));
}

double difficultyOf(const SeaFigures &f)
{
    // The difficulty of a sea, from 0 up (about 2 for the home waters): ten
    // points for every seed it is lost on, as a share of the seeds; four for
    // every clean win's time it takes beyond that (a clean win sails 1,500
    // ticks, each 20 above the average, to make up the head start); two for
    // a hull worn to nothing and one for a tank run dry on the way. A sea
    // never won scores 17.
    const double cleanWin = double(kStartUpHeadStart) * kWinningAverage / kCleanTickSurplus;
    if (f.wins == 0)
        return 10 + 4 + 2 + 1;
    return 10 * (1 - f.winShare()) + 4 * std::max(0.0, f.medianTicks / cleanWin - 1) +
           2 * (1 - std::clamp(f.hullMargin / kSoundHull, 0.0, 1.0)) +
           (1 - std::clamp(f.fuelMargin / kFuelCapacity, 0.0, 1.0));
}
