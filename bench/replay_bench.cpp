// Recorded voyages sailed again, as --verify-replay, watching's jump to the
// end and resuming do it: game ticks a second over the golden replays (the
// reference captain's wins on each shipped sea), reading the file included.
#include "rules/resail.h"
#include "rules/silent_view.h"
#include "storage/voyage_file.h"

#include <QDir>
#include <QFileInfo>
#include <benchmark/benchmark.h>

static void BM_ResailGoldenReplays(benchmark::State &state)
{
    const QDir folder(QStringLiteral(SORVANE_SOURCE_DIR "/tests/replays"));
    const QStringList files = folder.entryList({"*.voyage"}, QDir::Files, QDir::Name);
    const std::shared_ptr<const ImageList> pictures = ImageList::loadGamePictures();
    long ticks = 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        for (const QString &name : files) {
            const VoyageLog log = readVoyageFile(folder.filePath(name));
            SilentView view;
            Voyage voyage(view, pictures);
            Resail resail(voyage, log, voyage);
            resail.begin();
            resail.sailTo(log.lastTick());
            ticks += resail.tick();
            bytes += QFileInfo(folder.filePath(name)).size();
        }
    }
    state.counters["ticks"] = benchmark::Counter(double(ticks), benchmark::Counter::kIsRate);
    // The log's size for a minute of play (300 ticks).
    state.counters["bytes/min"] = double(bytes) / (double(ticks) / 300);
}
BENCHMARK(BM_ResailGoldenReplays)->Unit(benchmark::kMillisecond);
