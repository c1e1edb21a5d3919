// The reference captain at the helm: game ticks simulated a second, the
// captain's commands and the tick together, on three shipped seas (the home
// waters, a stormy one and the hardest). A game that ends starts again on
// the next seed, as a sea trial sails them.
#include "captain/captain.h"
#include "captain/sea_trial.h"
#include "sea_of.h"
#include "tests/testkit.h"

#include <benchmark/benchmark.h>

static void BM_CaptainSails(benchmark::State &state)
{
    const int map = int(state.range(0));
    VoyageFixture f;
    f.voyage.loadChart(shippedChartPath());
    std::uint32_t seed = 1;
    f.voyage.start(map, seed);
    Captain captain(f.voyage, f.voyage);
    for (auto _ : state) {
        if (!f.voyage.isUnderWay())
            f.voyage.start(map, ++seed);
        captain.act();
        f.voyage.tick();
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(f.voyage.mapName(map).toStdString());
}
BENCHMARK(BM_CaptainSails)->Arg(0)->Arg(8)->Arg(11)->Unit(benchmark::kMicrosecond);

// Proving seas of growing rocks, seeds 1 to 20 on one core, as the editor's
// proof sails them: every tick the captain looks ahead and the tick tests
// the ship, so neither should grow with the rocks. Twelve ports, or one,
// which the captain cannot win: 20 voyages out of time, 400,000 ticks.
static void BM_ProveRockySea(benchmark::State &state)
{
    const std::string xml = rockySeaOf(int(state.range(0)), state.range(1) == 1);
    int wins = 0;
    for (auto _ : state) {
        Chart chart;
        chart.load(QByteArray::fromStdString(xml));
        SeaTrial trial(std::move(chart));
        wins = trial.prove(0, 1, 20).wins;
    }
    state.counters["wins"] = wins;
}
BENCHMARK(BM_ProveRockySea)
    ->ArgNames({"rocks", "ports"})
    ->Args({10, 12})
    ->Args({1000, 12})
    ->Args({3000, 12})
    ->Args({1000, 1})
    ->Args({3000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
