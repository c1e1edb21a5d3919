// The logbook of a 10-minute voyage (3,000 ticks of the reference captain
// on the hardest shipped sea, stopped as the window stops it): from the click to the window
// shown (the file read and sailed again, the picture drawn, the window laid
// out and painted), and the picture alone written as PNG, as
// sorvane-chart --log-png does.
#include "captain/captain.h"
#include "shell/logbook_window.h"
#include "storage/logbook_picture.h"
#include "storage/voyage_file.h"
#include "tests/testkit.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kTenMinutes = 10 * 60 * kTicksPerSecond;

// A voyage file of ten minutes' play in the folder, and its path: the
// reference captain on the hardest shipped sea, from the first seed on which
// it is still under way after ten minutes, stopped there as the window stops
// a voyage it closes on.
QString tenMinuteVoyage(const QTemporaryDir &folder)
{
    for (std::uint32_t seed = 1; seed < 100; ++seed) {
        VoyageFixture f;
        LogKeeper keeper;
        f.voyage.setRecorder(&keeper);
        f.voyage.loadChart(shippedChartPath());
        f.voyage.start(f.voyage.mapCount() - 1, seed);
        Captain captain(f.voyage, f.voyage);
        while (f.voyage.isUnderWay() && f.ship().ticksSailed < kTenMinutes) {
            captain.act();
            f.voyage.tick();
        }
        if (!f.voyage.isUnderWay())
            continue;  // it ended sooner
        f.voyage.recordStop();
        const QString path = folder.filePath("ten-minutes.voyage");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(serializeVoyage(keeper.logs.front())) < 0)
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    qFatal("no seed sails ten minutes");
}

}  // namespace

static void BM_LogbookOpens(benchmark::State &state)
{
    const QTemporaryDir folder;
    const QString path = tenMinuteVoyage(folder);
    const std::shared_ptr<const ImageList> pictures = ImageList::loadGamePictures();
    int ticks = 0;
    for (auto _ : state) {
        const VoyageTrace trace = traceVoyageFile(path, pictures);
        LogbookWindow logbook(trace, path);
        logbook.show();
        QCoreApplication::processEvents();  // laid out and painted
        ticks = trace.ticks();
    }
    state.counters["ticks"] = ticks;
}
BENCHMARK(BM_LogbookOpens)->Unit(benchmark::kMillisecond);

static void BM_LogbookPng(benchmark::State &state)
{
    const QTemporaryDir folder;
    const QString path = tenMinuteVoyage(folder);
    const std::shared_ptr<const ImageList> pictures = ImageList::loadGamePictures();
    for (auto _ : state) {
        const VoyageTrace trace = traceVoyageFile(path, pictures);
        if (!drawLogbook(trace).save(folder.filePath("logbook.png"), "PNG"))
            state.SkipWithError("cannot write the picture");
    }
}
BENCHMARK(BM_LogbookPng)->Unit(benchmark::kMillisecond);
