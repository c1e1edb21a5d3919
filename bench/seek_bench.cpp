// Seeking in a watched voyage of ten minutes (3,000 ticks): each seek lands
// anywhere in it, forward or back (back sails the voyage again from its
// start), as the timeline and the keys ask.
#include "rules/seek.h"
#include "rules/silent_view.h"
#include "tests/testkit.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kTenMinutes = 10 * 60 * kTicksPerSecond;

// Ten minutes on the home waters: the player sets sail, sails a while and
// stops in turn, and steers now and then. The first of a few paces of
// sailing (ticks sailed in each 100) whose voyage lasts ten minutes.
const VoyageLog &tenMinuteVoyage()
{
    static const VoyageLog log = [] {
        for (const int sailing : {30, 20, 10, 5, 0}) {
            VoyageFixture f;
            LogKeeper keeper;
            f.voyage.setRecorder(&keeper);
            f.startShippedChart(1);
            f.voyage.setSail();
            for (int t = 0; t < kTenMinutes && f.voyage.isUnderWay(); ++t) {
                if (t % 100 == 0)
                    f.voyage.setSpeed(sailing > 0 ? 2 : 0);
                if (t % 100 == sailing)
                    f.voyage.setSpeed(0);
                if (t % 20 == 10)
                    f.voyage.turnHelm(t % 40 == 10 ? kHelmStep : -kHelmStep);
                f.voyage.tick();
            }
            if (f.voyage.isUnderWay()) {
                f.voyage.recordStop();
                return keeper.logs.back();
            }
        }
        std::abort();  // no pace lasts: the rules changed, and so must this
    }();
    return log;
}

}  // namespace

// Seeks in turn to ticks spread over the voyage, half of them back.
static void BM_SeekTenMinuteVoyage(benchmark::State &state)
{
    const VoyageLog &log = tenMinuteVoyage();
    SilentView view;
    Voyage voyage(view, ImageList::loadGamePictures());
    SeekingResail seeking(voyage, log, voyage);
    seeking.begin();
    const int last = log.lastTick();
    std::uint32_t step = 0;
    for (auto _ : state) {
        // 37 is prime to 101: every hundredth of the voyage is met, in a jumbled order.
        const int target = int((step++ * 37) % 101) * last / 100;
        seeking.seek(target);
        benchmark::DoNotOptimize(voyage.world().ship->x);
    }
    state.counters["ticks"] = last;
}
BENCHMARK(BM_SeekTenMinuteVoyage)->Unit(benchmark::kMillisecond);

// The longest seek: from the end back to a tick before it, the whole voyage sailed again.
static void BM_SeekBackToTheEndOfTenMinutes(benchmark::State &state)
{
    const VoyageLog &log = tenMinuteVoyage();
    SilentView view;
    Voyage voyage(view, ImageList::loadGamePictures());
    SeekingResail seeking(voyage, log, voyage);
    seeking.begin();
    for (auto _ : state) {
        seeking.seek(log.lastTick());
        seeking.seek(log.lastTick() - 1);
        benchmark::DoNotOptimize(voyage.world().ship->x);
    }
    state.counters["ticks"] = log.lastTick();
}
BENCHMARK(BM_SeekBackToTheEndOfTenMinutes)->Unit(benchmark::kMillisecond);
