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
QImage &screen()
{
    static QImage screen(482, 368, QImage::Format_RGB32);
    return screen;
}

void present(const Surface &back)
{
    QPainter p(&screen());
    p.drawImage(0, 0, back.image());
}

// The floor in nanoseconds: the fastest of several batches of fill + copy.
double floorNs()
{
    static const double floor = [] {
        Surface back(482, 368);
        double best = 1e18;
        for (int batch = 0; batch < 7; ++batch) {
            const auto t0 = std::chrono::steady_clock::now();
            for (int i = 0; i < 200; ++i) {
                back.fill(kSeaColour);
                present(back);
            }
            const auto t1 = std::chrono::steady_clock::now();
            best = std::min(best, std::chrono::duration<double, std::nano>(t1 - t0).count() / 200);
        }
        return best;
    }();
    return floor;
}

void run(benchmark::State &state, VoyageFixture &f)
{
    Surface back(482, 368);
    renderFrame(f.world.engine, back);  // scaled copies are made once, at the first frame
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        renderFrame(f.world.engine, back);
        present(back);
        benchmark::ClobberMemory();
    }
    const double frameNs =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count() /
        double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["F_us"] = floorNs() / 1000;
    state.counters["xF"] = frameNs / floorNs();
}

}  // namespace

static void BM_Floor(benchmark::State &state)
{
    Surface back(482, 368);
    for (auto _ : state) {
        back.fill(kSeaColour);
        present(back);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Floor)->Unit(benchmark::kMicrosecond);

static void BM_FrameShippedChart(benchmark::State &state)
{
    VoyageFixture f;
    f.voyage.loadChart(QStringLiteral(SORVANE_SOURCE_DIR "/sorvane.xml"));
    f.voyage.start(11);
    run(state, f);
}
BENCHMARK(BM_FrameShippedChart)->Unit(benchmark::kMicrosecond);

static void BM_FrameSprites(benchmark::State &state)
{
    VoyageFixture f;
    f.start(seaOf(int(state.range(0))), 11);
    run(state, f);
}
BENCHMARK(BM_FrameSprites)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
