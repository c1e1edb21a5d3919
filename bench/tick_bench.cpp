// The game tick over seas of growing size: it should grow linearly.
#include "sea_of.h"

#include <benchmark/benchmark.h>

static void BM_Tick(benchmark::State &state)
{
    TVoyageFixture f;
    f.Start(SeaOf(int(state.range(0))), 7);
    TShip &ship = f.ship();
    ship.InPort = false;  // at sea, so every object is tested for contact
    ship.Speed = 0;
    ship.X = ship.Y = -1000;
    ship.Fuel = 1e12;
    for (auto _ : state) {
        f.voyage.Tick();
        benchmark::DoNotOptimize(ship.Rating);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Tick)->Arg(100)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);
