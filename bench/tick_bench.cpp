// The game tick over seas of growing size: it should grow linearly.
#include "sea_of.h"

#include <benchmark/benchmark.h>

static void BM_Tick(benchmark::State &state)
{
    VoyageFixture f;
    f.start(seaOf(int(state.range(0))), 7);
    Ship &ship = f.ship();
    ship.inPort = false;  // at sea, so every object is tested for contact
    ship.speed = 0;
    ship.x = ship.y = -1000;
    ship.fuel = 1e12;
    for (auto _ : state) {
        f.voyage.tick();
        benchmark::DoNotOptimize(ship.reputation);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Tick)->Arg(100)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);
