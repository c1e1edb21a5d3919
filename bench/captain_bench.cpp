// The reference captain at the helm: game ticks simulated a second, the
// captain's commands and the tick together, on three shipped seas (the home
// waters, a stormy one and the hardest). A game that ends starts again on
// the next seed, as a sea trial sails them.
#include "captain/captain.h"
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
