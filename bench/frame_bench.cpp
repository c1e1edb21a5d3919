// Frames as the game draws them (the still sea once, then only what
// changed, and only that presented), against the floor F: one fill plus one
// copy of a 482 x 368 32-bit frame. The counter "xF" is a frame's CPU time over F's CPU time,
// both measured in the same run (F over as many iterations, up to a few
// thousand: enough for a steady figure, and a frame that draws nothing runs
// millions).
#include "display/pixel_grid.h"
#include "display/surface.h"
#include "sea/frame.h"
#include "sea/frame_renderer.h"
#include "sea/round.h"
#include "sea_of.h"
#include "session/ghost_track.h"

#include <QPainter>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <functional>

namespace {

// Where a frame is presented: the window's backing store, here an image.
QImage &screen()
{
    static QImage image(482, 368, QImage::Format_RGB32);
    return image;
}

void present(const Surface &back)
{
    QPainter p(&screen());
    p.drawImage(0, 0, back.image());
}

// Only what the frame changed, as the sea view asks the screen to repaint.
void present(const Surface &back, const std::vector<QRect> &changed)
{
    QPainter p(&screen());
    for (const QRect &r : changed)
        p.drawImage(r.topLeft(), back.image(), r);
}

double cpuNow()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e9 + double(t.tv_nsec);
}

// The CPU time of n floors (fill and present), timed over at most
// kFloorSamples of them.
constexpr benchmark::IterationCount kFloorSamples = 4000;

double floorNs(benchmark::IterationCount n)
{
    Surface back(482, 368);
    const benchmark::IterationCount samples = std::min(n, kFloorSamples);
    const double t0 = cpuNow();
    for (benchmark::IterationCount i = 0; i < samples; ++i) {
        back.fill(kSeaColour);
        present(back);
        benchmark::ClobberMemory();
    }
    return (cpuNow() - t0) * double(n) / double(samples);
}

// Times frames that each follow a change: change() runs before every frame
// (its cost is in the time too, and is small beside a frame). ghost(), when
// given, is the ghost ship each frame draws.
void run(benchmark::State &state, VoyageFixture &f, const std::function<void()> &change,
         const std::function<const GhostMark *()> &ghost = {})
{
    FrameRenderer renderer;
    Surface back(482, 368);
    renderer.render(f.world.engine, back, ghost ? ghost() : nullptr);  // the background and the scaled copies
    const double t0 = cpuNow();
    long drawn = 0;
    for (auto _ : state) {
        change();
        if (renderer.render(f.world.engine, back, ghost ? ghost() : nullptr)) {
            present(back, renderer.changed());  // as the game shows only a frame that was drawn
            ++drawn;
        }
        benchmark::ClobberMemory();
    }
    const double frames = cpuNow() - t0;
    state.counters["xF"] = frames / floorNs(state.iterations());
    state.counters["drawn"] = benchmark::Counter(double(drawn), benchmark::Counter::kAvgIterations);
    state.counters["still"] = renderer.stillCount();
}

// The same frames presented at a zoom, as the sea view does: the back
// surface stays at 1x and only the changed rectangles are scaled, by
// nearest neighbour, into the window's backing store, N times larger.
// With cached = true, the other way measured: each changed rectangle scaled
// the same way into a kept N x copy of the surface first, then copied one
// to one (a second pass over the N x N pixels: slower at every zoom).
void runAtZoom(benchmark::State &state, VoyageFixture &f, const std::function<void()> &change, int zoom, bool cached)
{
    FrameRenderer renderer;
    Surface back(482, 368);
    const PixelGrid grid(back.rect().size(), zoom, 1.0);
    QImage zoomed(back.rect().size() * zoom, QImage::Format_RGB32);
    QImage cache(back.rect().size() * zoom, QImage::Format_RGB32);
    renderer.render(f.world.engine, back);
    const QColor margin(Qt::black);
    const double t0 = cpuNow();
    for (auto _ : state) {
        change();
        if (renderer.render(f.world.engine, back)) {
            if (cached) {
                QPainter into(&cache);
                for (const QRect &r : renderer.changed())
                    grid.paint(into, back.image(), QRegion(grid.viewRectOf(r)), margin);
                into.end();
                QPainter p(&zoomed);
                for (const QRect &r : renderer.changed())
                    p.drawImage(r.topLeft() * zoom, cache, QRect(r.topLeft() * zoom, r.size() * zoom));
            } else {
                QPainter p(&zoomed);
                for (const QRect &r : renderer.changed())
                    grid.paint(p, back.image(), QRegion(grid.viewRectOf(r)), margin);
            }
        }
        benchmark::ClobberMemory();
    }
    state.counters["xF"] = (cpuNow() - t0) / floorNs(state.iterations());
}

// The ship rocks a pixel to and fro and its tank fills and empties a unit:
// the ship and its circle change every frame, the sea around them does not.
std::function<void()> rockTheShip(VoyageFixture &f)
{
    return [&f, flip = false]() mutable {
        flip = !flip;
        f.ship().x += flip ? 1 : -1;
        f.ship().fuel += flip ? 1 : -1;
    };
}

// A tick in port: the clouds drift; and the ship rocks.
std::function<void()> tickAndRock(VoyageFixture &f)
{
    auto rock = rockTheShip(f);
    return [&f, rock]() mutable {
        f.voyage.tick();
        rock();
    };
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

// The shipped chart after each tick: 9 islands and 9 rocks still, 3 clouds
// drifting, the ship moving.
static void BM_FrameShippedChart(benchmark::State &state)
{
    VoyageFixture f;
    f.startShippedChart(11);
    run(state, f, tickAndRock(f));
}
BENCHMARK(BM_FrameShippedChart)->Unit(benchmark::kMicrosecond);

// The same frames with a ghost ship beside the player's: the captain's
// voyage from the same start, a tick of it each frame, see-through; with its
// wake (a dot every few ticks over the still sea) or without.
static void BM_FrameShippedChartWithGhost(benchmark::State &state)
{
    VoyageFixture f;
    f.startShippedChart(11);
    const GhostTrack track = trackOfCaptain(f.voyage.sea(), f.voyage.lastStart(), ImageList::loadGamePictures());
    const bool withWake = state.range(0) == 1;
    std::vector<QPoint> wake;
    GhostMark mark;
    int tick = 0;
    run(state, f, tickAndRock(f), [&]() -> const GhostMark * {
        if (++tick > track.lastTick()) {
            tick = 0;
            wake.clear();  // the ghost sails again from its start: a new wake
        }
        const GhostPose &p = *track.at(tick);
        if (withWake)
            appendWake(track, tick, wake);
        mark = {f.ship().picture,
                {roundHalfEven(p.x), roundHalfEven(p.y)},
                -roundHalfEven(p.heading * 256 / 360),
                wake};
        return &mark;
    });
}
BENCHMARK(BM_FrameShippedChartWithGhost)->ArgName("wake")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The shipped chart's frame at zoom 1, 2 and 3: the changed rectangles
// scaled at present time (the game's way), and through a cached N x surface.
static void BM_FrameShippedChartAtZoom(benchmark::State &state)
{
    VoyageFixture f;
    f.startShippedChart(11);
    runAtZoom(state, f, tickAndRock(f), int(state.range(0)), false);
}
BENCHMARK(BM_FrameShippedChartAtZoom)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);

static void BM_FrameShippedChartAtZoomCached(benchmark::State &state)
{
    VoyageFixture f;
    f.startShippedChart(11);
    runAtZoom(state, f, tickAndRock(f), int(state.range(0)), true);
}
BENCHMARK(BM_FrameShippedChartAtZoomCached)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);

// The same frame drawn whole, as before the still background.
static void BM_FrameShippedChartWhole(benchmark::State &state)
{
    VoyageFixture f;
    f.startShippedChart(11);
    Surface back(482, 368);
    auto change = tickAndRock(f);
    const double t0 = cpuNow();
    for (auto _ : state) {
        change();
        renderFrame(f.world.engine, back);
        present(back);
        benchmark::ClobberMemory();
    }
    state.counters["xF"] = (cpuNow() - t0) / floorNs(state.iterations());
}
BENCHMARK(BM_FrameShippedChartWhole)->Unit(benchmark::kMicrosecond);

// Clouds, which always move, so the background cannot hold them.
static void BM_FrameMovingClouds(benchmark::State &state)
{
    VoyageFixture f;
    f.start(chartXml(isleXml(50, 50), "", std::to_string(state.range(0))), 11);
    run(state, f, tickAndRock(f));
}
BENCHMARK(BM_FrameMovingClouds)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Rocks that lie still: drawn once, so a frame costs about one F.
static void BM_FrameStillRocks(benchmark::State &state)
{
    std::string rocks;
    for (int i = 0; i < state.range(0); ++i)
        rocks += rockXml(20 + (i * 41) % 442, 20 + (i * 29) % 328, 20 + i % 40, 1);
    VoyageFixture f;
    f.start(chartXml(isleXml(50, 50), rocks), 11);
    run(state, f, rockTheShip(f));
}
BENCHMARK(BM_FrameStillRocks)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A tick that changes nothing on the sea (in port, nothing drifting): no frame.
static void BM_FrameUnchanged(benchmark::State &state)
{
    std::string isles, rocks;
    for (int i = 0; i < 33; ++i) {
        isles += isleXml(15 + (i * 37) % 452, 15 + (i * 53) % 338);
        rocks += rockXml(20 + (i * 41) % 442, 20 + (i * 29) % 328, 20 + i % 40, 1);
    }
    VoyageFixture f;
    f.start(chartXml(isles, rocks), 11);
    run(state, f, [&f] { f.voyage.tick(); });
}
BENCHMARK(BM_FrameUnchanged)->Unit(benchmark::kMicrosecond);
