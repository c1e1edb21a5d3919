// What the sea editor costs: the survey it lists after each change (the
// change's command, the sea built and surveyed again, as the editor's draft
// does it) on each shipped sea, and the proof of a shipped sea as its worker
// sails it, seeds 1 to 20 on one core.
#include "captain/sea_trial.h"
#include "charts/sea_description.h"
#include "charts/sea_survey.h"
#include "editor/sea_draft.h"
#include "tests/testkit.h"

#include <benchmark/benchmark.h>

namespace {

SeaDescription shippedSea(int map, QString &name)
{
    Chart chart;
    chart.loadFile(shippedChartPath());
    name = chart.mapName(map);
    return describeMap(chart, map);
}

}  // namespace

static void BM_SurveyAfterOneChange(benchmark::State &state)
{
    QString name;
    SeaDraft draft(shippedSea(int(state.range(0)), name));
    draft.select(SeaItem{SeaItem::Kind::Island, 0});
    int step = 1;
    for (auto _ : state) {
        // One change, as the editor makes it: the first island nudged a
        // pixel, to and fro; the draft builds the sea and surveys it again.
        draft.nudgeSelection({step, 0});
        step = -step;
        benchmark::DoNotOptimize(draft.survey().notes.size());
    }
    state.SetLabel(name.toStdString());
}
BENCHMARK(BM_SurveyAfterOneChange)->DenseRange(0, 11)->Unit(benchmark::kMicrosecond);

static void BM_ProveShippedSea(benchmark::State &state)
{
    QString name;
    const SeaDescription sea = shippedSea(int(state.range(0)), name);
    int wins = 0;
    for (auto _ : state) {
        Chart chart;
        chart.load(chartOf(sea));
        SeaTrial trial(std::move(chart));
        wins = trial.prove(0, 1, 20).wins;
    }
    state.counters["wins"] = wins;
    state.SetLabel(name.toStdString());
}
BENCHMARK(BM_ProveShippedSea)->DenseRange(0, 11)->Unit(benchmark::kMillisecond)->Iterations(2);
