// One frame (fill, sprites in depth order, present) against the floor F:
// one fill plus one copy of a 482 x 368 32-bit frame. The counter "xF" is
// the frame's cost as a multiple of F.
#include "display/surface.h"
#include "sea/frame.h"
#include "sea_of.h"

#include <QPainter>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

// Where a frame is presented: the window's backing store, here an image.
QImage &Screen()
{
    static QImage screen(482, 368, QImage::Format_RGB32);
    return screen;
}

void Present(const TSurface &back)
{
    QPainter p(&Screen());
    p.drawImage(0, 0, back.Image());
}

// The floor in nanoseconds: the fastest of several batches of fill + copy.
double FloorNs()
{
    static const double floor = [] {
        TSurface back(482, 368);
        double best = 1e18;
        for (int batch = 0; batch < 7; ++batch) {
            const auto t0 = std::chrono::steady_clock::now();
            for (int i = 0; i < 200; ++i) {
                back.Fill(kSeaColour);
                Present(back);
            }
            const auto t1 = std::chrono::steady_clock::now();
            best = std::min(best, std::chrono::duration<double, std::nano>(t1 - t0).count() / 200);
        }
        return best;
    }();
    return floor;
}

void Run(benchmark::State &state, TVoyageFixture &f)
{
    TSurface back(482, 368);
    RenderFrame(f.world.Engine, back);  // scaled copies are made once, at the first frame
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        RenderFrame(f.world.Engine, back);
        Present(back);
        benchmark::ClobberMemory();
    }
    const double frameNs =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count() /
        double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["F_us"] = FloorNs() / 1000;
    state.counters["xF"] = frameNs / FloorNs();
}

}  // namespace

static void BM_Floor(benchmark::State &state)
{
    TSurface back(482, 368);
    for (auto _ : state) {
        back.Fill(kSeaColour);
        Present(back);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Floor)->Unit(benchmark::kMicrosecond);

static void BM_FrameShippedChart(benchmark::State &state)
{
    TVoyageFixture f;
    f.voyage.LoadChartFile(QStringLiteral(SORVANE_SOURCE_DIR "/sorvane.xml"));
    f.voyage.Initialize(11);
    Run(state, f);
}
BENCHMARK(BM_FrameShippedChart)->Unit(benchmark::kMicrosecond);

static void BM_FrameSprites(benchmark::State &state)
{
    TVoyageFixture f;
    f.Start(SeaOf(int(state.range(0))), 11);
    Run(state, f);
}
BENCHMARK(BM_FrameSprites)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
