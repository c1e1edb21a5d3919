// What the sea editor costs: the survey it lists after each change (the sea
// written as its one-map chart, read, built and surveyed, as the editor
// must) on each shipped sea, and the proof of a shipped sea as its worker
// sails it, seeds 1 to 20 on one core.
#include "captain/sea_trial.h"
#include "charts/level.h"
#include "charts/sea_description.h"
#include "charts/sea_survey.h"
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
    SeaDescription sea = shippedSea(int(state.range(0)), name);
    const std::shared_ptr<const ImageList> pictures = ImageList::loadGamePictures();
    int step = 1;
    for (auto _ : state) {
        // One change: the first island nudged a pixel, to and fro.
        sea.islands.front().x += step;
        step = -step;
        Chart chart;
        chart.load(chartOf(sea));
        World world(pictures);
        buildSea(chart, world, 0, 1);
        const SeaSurvey survey = surveySea(world);
        benchmark::DoNotOptimize(survey.notes.size());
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
