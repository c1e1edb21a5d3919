// The captain's par ghost: its whole voyage sailed ahead on one core, on
// each shipped sea from a plain start (seed 1), as a race against the
// captain computes it before GO. "ms" is the wall time of one ghost.
#include "charts/chart.h"
#include "charts/sea_description.h"
#include "session/ghost_track.h"
#include "tests/testkit.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>

static void BM_CaptainGhostReady(benchmark::State &state)
{
    const int map = int(state.range(0));
    Chart chart;
    chart.loadFile(shippedChartPath());
    const SeaDescription sea = describeMap(chart, map);
    const VoyageStart start{map, 1, kStartUpHeadStart, kStartSpeed, 0};
    const std::shared_ptr<const ImageList> pictures = ImageList::loadGamePictures();
    GhostTrack track;
    double slowest = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        track = trackOfCaptain(sea, start, pictures);
        slowest = std::max(slowest, t.nsecsElapsed() / 1e6);
        benchmark::DoNotOptimize(track.poses.data());
    }
    state.counters["ms"] = slowest;
    state.counters["ticks"] = track.lastTick();
    state.counters["won"] = track.won();
    state.SetLabel(sea.name.toStdString());
}
BENCHMARK(BM_CaptainGhostReady)->DenseRange(0, 11)->Unit(benchmark::kMillisecond);
