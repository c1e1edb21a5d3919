// Recording the end of a game in a hall of 12 seas of 10 wins each, as the
// window does: lock, read, merge, write, commit. Each run is timed alone, so
// that the median and the 99th percentile come from one pass.
#include "tests/records_kit.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

constexpr int kSeas = 12;

QString seaKey(int sea)
{
    return QStringLiteral("%1").arg(sea, 64, 16, QLatin1Char('0'));  // as long as a SHA-256 in hex
}

// The p-th percentile of the runs' times, in milliseconds.
double percentile(std::vector<double> runs, double p)
{
    std::sort(runs.begin(), runs.end());
    return runs[std::min(runs.size() - 1, size_t(p / 100 * double(runs.size())))] * 1e3;
}

}  // namespace

static void BM_RecordOneResult(benchmark::State &state)
{
    QTemporaryDir dir;
    HallOfFame full;
    const QDateTime start(QDate(2026, 5, 17), QTime(12, 0), Qt::UTC);
    for (int sea = 0; sea < kSeas; ++sea) {
        for (int i = 0; i < kHallPlaces; ++i)
            full.add(seaKey(sea), QStringLiteral("Sea %1").arg(sea),
                     RecordEntry::fromVoyage(win(100 + i), "Captain Ines", start.addSecs(i), "voyage.svr"));
    }
    QFile file(dir.filePath("records.json"));
    if (!file.open(QIODevice::WriteOnly) || file.write(serializeRecords(full)) < 0)
        state.SkipWithError("cannot write the records");
    file.close();

    RecordStore store(dir.path());
    store.load();
    std::vector<double> runs;
    int i = 0;
    for (auto _ : state) {
        // Each a new best on its sea: a real insert that pushes a win out.
        const auto before = std::chrono::steady_clock::now();
        const AddedResult added =
            store.add(seaKey(i % kSeas), "Sea", win(200 + i), "Captain Ines", start.addSecs(3600 + i));
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - before;
        if (!added.saved || added.rank != 1)
            state.SkipWithError("the result was not saved at the top");
        state.SetIterationTime(took.count());
        runs.push_back(took.count());
        ++i;
    }
    state.counters["median_ms"] = percentile(runs, 50);
    state.counters["p99_ms"] = percentile(runs, 99);
    state.counters["file_KiB"] = double(QFileInfo(store.filePath()).size()) / 1024;
}
BENCHMARK(BM_RecordOneResult)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMillisecond);
