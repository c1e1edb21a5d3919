// What Choose Sea and Watch Voyage cost before their first screenful shows:
// from the dialog's making to its list's first paint, with a folder of 1,000
// and of 10,000 files, the list cache cold (emptied before each) or warm.
// "Whole" is the list made whole before the window shows, as the window
// did before the lists filled in behind (Watch Voyage's "as before" with
// its end lines believed, as it was made then); "Behind" is the window's
// way now.
#include "charts/chart.h"
#include "charts/sea_description.h"
#include "charts/sea_thumbnail.h"
#include "shell/choose_sea_dialog.h"
#include "shell/main_window.h"
#include "shell/watch_voyage_dialog.h"
#include "storage/list_cache.h"
#include "storage/sea_medals.h"
#include "storage/voyage_file.h"
#include "storage/your_seas.h"
#include "tests/testkit.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// A folder of n kept voyages, made once a size for every benchmark: the
// golden replays (the captain's wins of 5 to 9 minutes, one a sea) in turn.
QString voyagesOf(int n)
{
    static std::map<int, std::unique_ptr<QTemporaryDir>> folders;
    std::unique_ptr<QTemporaryDir> &dir = folders[n];
    if (!dir) {
        dir = std::make_unique<QTemporaryDir>();
        const QDir replays(QStringLiteral(SORVANE_SOURCE_DIR "/tests/replays"));
        const QStringList golden = replays.entryList({"*.voyage"}, QDir::Files, QDir::Name);
        for (int i = 0; i < n; ++i)
            QFile::copy(replays.filePath(golden[i % golden.size()]),
                        QDir(dir->path()).filePath(QString("2026%1.voyage").arg(i, 6, 10, QChar('0'))));
    }
    return dir->path();
}

// Shows the dialog and serves events until its list has painted.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QAbstractItemView &list) { list.viewport()->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        painted_ = painted_ || event->type() == QEvent::Paint;
        return false;
    }
    void waitFor(QDialog &dialog)
    {
        dialog.show();
        while (!painted_)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    }

private:
    bool painted_ = false;
};

enum class Cache { Cold, Warm };

// Times each dialog made from its making to the first paint of its list
// (named `list`), the list cache's folder emptied before each where one is
// given; the dialog's closing is not timed.
template <class Make>
void timeFirstPaints(benchmark::State &state, const char *list, const QTemporaryDir *emptied, Make make)
{
    for (auto _ : state) {
        if (emptied) {
            state.PauseTiming();
            QDir(emptied->path()).removeRecursively();
            state.ResumeTiming();
        }
        auto dialog = make();
        FirstPaint paint(*dialog->template findChild<QAbstractItemView *>(list));
        paint.waitFor(*dialog);
        state.PauseTiming();
        dialog.reset();
        state.ResumeTiming();
    }
}

// Registers a list's three ways, named BM_<list>Whole, …BehindCold and
// …BehindWarm: made whole before the window shows, then read behind with
// the list cache cold and warm.
using ListWay = void (*)(benchmark::State &, bool behind, Cache cache);
int registerThreeWays(const std::string &list, ListWay way)
{
    const auto add = [&](const char *how, bool behind, Cache cache, int iterations) {
        benchmark::RegisterBenchmark(("BM_" + list + how).c_str(), way, behind, cache)
            ->Arg(1000)
            ->Arg(10000)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(iterations);
    };
    add("Whole", false, Cache::Cold, 1);
    add("BehindCold", true, Cache::Cold, 5);
    add("BehindWarm", true, Cache::Warm, 5);
    return 0;
}

// The list as it was made before: every file read whole before the window
// shows, its end line believed (nothing sailed again).
std::vector<VoyageSummary> believedList(const QString &folder)
{
    std::vector<VoyageSummary> voyages;
    const QDir dir(folder);
    for (const QString &name : VoyageWriter::listNames(folder)) {
        VoyageSummary v;
        v.fileName = name;
        try {
            const VoyageLog log = readVoyageFile(dir.filePath(name));
            v.seaName = log.sea.name;
            v.began = log.began;
            v.ticks = log.lastTick();
            if (const VoyageEvent *end = log.end())
                v.outcome = static_cast<Outcome>(end->value);
        } catch (const VoyageFileError &e) {
            v.error = QString::fromStdString(e.what());
        }
        voyages.push_back(v);
    }
    return voyages;
}

void watchVoyage(benchmark::State &state, bool behind, Cache cache)
{
    const QString folder = voyagesOf(int(state.range(0)));
    QTemporaryDir cached;
    const ListCache lists(cached.path());
    if (cache == Cache::Warm && behind) {
        WatchVoyageDialog filling(folder, lists);
        while (!filling.isFilled())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    timeFirstPaints(state, "voyageList", cache == Cache::Cold ? &cached : nullptr, [&] {
        return behind ? std::make_unique<WatchVoyageDialog>(folder, lists)
                      : std::make_unique<WatchVoyageDialog>(VoyageWriter::list(folder));
    });
}

// A data folder with n of your seas, made once a size for every benchmark.
QString seasOf(int n)
{
    static std::map<int, std::unique_ptr<QTemporaryDir>> folders;
    std::unique_ptr<QTemporaryDir> &dir = folders[n];
    if (!dir) {
        dir = std::make_unique<QTemporaryDir>();
        Chart chart;
        chart.loadFile(shippedChartPath());
        SeaDescription sea = describeMap(chart, 0);
        const QDir seas(QDir(dir->path()).filePath("seas"));
        QDir().mkpath(seas.path());
        for (int i = 0; i < n; ++i) {
            sea.name = QString("Bay %1").arg(i, 5, 10, QChar('0'));
            QFile file(seas.filePath(sea.name + ".sorvane"));
            file.open(QIODevice::WriteOnly);
            file.write(chartOf(sea, 1 + i % 5));
        }
    }
    return dir->path();
}

// Choose Sea as the window makes it: the chart's seas, then yours, the
// first screenful read and the rest (behind) or all of them (whole).
std::unique_ptr<ChooseSeaDialog> chooseSea(const QString &data, const ListCache *cache, bool behind)
{
    const std::shared_ptr<const ImageList> pictures = ImageList::loadGamePictures();
    std::vector<SeaChoice> seas;
    Chart chart;
    chart.loadFile(shippedChartPath());
    for (int map = 0; map < chart.mapCount(); ++map) {
        SeaChoice sea;
        sea.name = chart.mapName(map);
        sea.marks = chart.mapDifficulty(map);
        sea.picture = seaThumbnail(chart, map, pictures, ChooseSeaDialog::kPictureSize);
        seas.push_back(sea);
    }
    const QStringList paths = YourSeas(data).paths();
    for (int i = 0; i < int(paths.size()); ++i) {
        SeaChoice sea;
        if (!behind || i < ChooseSeaDialog::kFirstScreenful) {
            sea = MainWindow::yourSeaChoice(paths[i], pictures, cache);
        } else {
            sea.path = paths[i];
            sea.pending = true;
        }
        seas.push_back(sea);
    }
    auto dialog = std::make_unique<ChooseSeaDialog>(seas, 0);
    std::vector<QString> all;
    for (const SeaChoice &sea : seas)
        all.push_back(sea.path);
    dialog->fillBehind([all, pictures,
                        cache](int index) { return MainWindow::yourSeaChoice(all[size_t(index)], pictures, cache); },
                       [](SeaChoice &) {});
    return dialog;
}

void chooseSea(benchmark::State &state, bool behind, Cache cache)
{
    const QString data = seasOf(int(state.range(0)));
    QTemporaryDir cached;
    const ListCache lists(cached.path());
    if (cache == Cache::Warm) {
        std::unique_ptr<ChooseSeaDialog> filling = chooseSea(data, &lists, true);
        while (!filling->isFilled())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    timeFirstPaints(state, "yourSeaList", cache == Cache::Cold ? &cached : nullptr,
                    [&] { return chooseSea(data, behind ? &lists : nullptr, behind); });
}

}  // namespace

[[maybe_unused]] const int kChooseSeaWays = registerThreeWays("ChooseSea", chooseSea);

// Resident memory, in MiB.
static double residentMiB()
{
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> pages = statm.readAll().split(' ');
    return pages.size() > 1 ? pages[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024) : 0;
}

// What a list filled whole holds: the resident memory it added, once every
// sea of yours is read behind (the window's way) or made whole before it
// shows (the way before).
static void BM_ChooseSeaFilledMemory(benchmark::State &state)
{
    const QString data = seasOf(int(state.range(0)));
    const bool behind = state.range(1) != 0;
    QTemporaryDir cached;
    const ListCache lists(cached.path());
    chooseSea(data, &lists, true).reset();  // Qt's own allocations made once
    double added = 0;
    for (auto _ : state) {
        const double before = residentMiB();
        std::unique_ptr<ChooseSeaDialog> dialog = chooseSea(data, behind ? &lists : nullptr, behind);
        dialog->show();
        while (!dialog->isFilled())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::processEvents();
        added = residentMiB() - before;
    }
    state.counters["MiB"] = added;
    state.SetLabel(behind ? "behind" : "whole");
}
BENCHMARK(BM_ChooseSeaFilledMemory)
    ->Args({1000, 1})
    ->Args({10000, 1})
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

static void BM_WatchVoyageAsBefore(benchmark::State &state)
{
    const QString folder = voyagesOf(int(state.range(0)));
    timeFirstPaints(state, "voyageList", nullptr,
                    [&] { return std::make_unique<WatchVoyageDialog>(believedList(folder)); });
}
BENCHMARK(BM_WatchVoyageAsBefore)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

[[maybe_unused]] const int kWatchVoyageWays = registerThreeWays("WatchVoyage", watchVoyage);

// The hall's and the end box's medals at their dearest: a sea known to none
// of your seas, so that every one of them is read for its times.
static void BM_SeaMedalsOfASeaNoneHolds(benchmark::State &state)
{
    const YourSeas seas(seasOf(int(state.range(0))));
    for (auto _ : state) {
        SeaMedals medals;
        medals.addYourSeas(seas, {"a sea none holds"});
        benchmark::DoNotOptimize(medals);
    }
}
BENCHMARK(BM_SeaMedalsOfASeaNoneHolds)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
