// What the totals cost, from reading the summaries' file to the figures:
// the store's read (lock, read, parse, check), the totals and their series,
// and in the window the Totals dialog made and drawn whole. Summaries of
// 1,000 and of 5,000 voyages (the most kept) over twelve seas.
#include "shell/totals_dialog.h"
#include "storage/sailed_store.h"
#include "storage/voyage_totals.h"
#include "tests/records_kit.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kSeas = 12;

// A data folder holding the summaries of n voyages, two a day, a third of them won.
void writeSummaries(const QTemporaryDir &dir, int n)
{
    std::vector<SailedVoyage> voyages;
    const QDateTime start(QDate(2026, 1, 5), QTime(12, 0), Qt::UTC);
    for (int i = 0; i < n; ++i) {
        const VoyageEnd end = i % 3 == 0 ? win(100 + i % 17, 1500 + (i * 37) % 1500) : loss(Outcome::LostFuel);
        const QString key = QStringLiteral("%1").arg(i % kSeas, 64, 16, QLatin1Char('0'));
        voyages.push_back({key, QStringLiteral("Sea %1").arg(i % kSeas),
                           RecordEntry::fromVoyage(end, {}, start.addSecs(qint64(i) * 12 * 3600))});
    }
    writeBytes(dir.filePath(kSailedFileName), serializeSailed(voyages));
}

}  // namespace

static void BM_TotalsFromTheFile(benchmark::State &state)
{
    QTemporaryDir dir;
    writeSummaries(dir, int(state.range(0)));
    for (auto _ : state) {
        SailedStore store(dir.path());
        store.load();
        const VoyageTotals totals = totalsOf(store.voyages());
        if (totals.all.sailed != state.range(0))
            state.SkipWithError("not every summary was read");
        benchmark::DoNotOptimize(totals);
    }
    state.counters["file_KiB"] = double(QFileInfo(dir.filePath(kSailedFileName)).size()) / 1024;
}
BENCHMARK(BM_TotalsFromTheFile)->Arg(1000)->Arg(kMaxSailedVoyages)->Unit(benchmark::kMillisecond);

static void BM_TotalsWindow(benchmark::State &state)
{
    QTemporaryDir dir;
    writeSummaries(dir, int(state.range(0)));
    for (auto _ : state) {
        SailedStore store(dir.path());
        store.load();
        TotalsDialog dialog(totalsOf(store.voyages()));
        dialog.adjustSize();
        benchmark::DoNotOptimize(dialog.grab());  // the table and both plots drawn
    }
}
BENCHMARK(BM_TotalsWindow)->Arg(1000)->Arg(kMaxSailedVoyages)->Unit(benchmark::kMillisecond);
