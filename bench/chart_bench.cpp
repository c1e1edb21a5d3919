// Reading charts and building map 0: the shipped chart, a map of 100,000
// rocks, and a 20 MB chart.
#include "charts/sea_thumbnail.h"
#include "charts/xml_reader.h"
#include "sea_of.h"

#include <benchmark/benchmark.h>

static void BM_LoadShippedChart(benchmark::State &state)
{
    for (auto _ : state) {
        // Made anew in each pass, so the fixture's own construction and destruction are timed too.
        VoyageFixture f;
        f.startShippedChart(3);
    }
}
BENCHMARK(BM_LoadShippedChart)->Unit(benchmark::kMicrosecond);

static void BM_Build100000Rocks(benchmark::State &state)
{
    std::string rocks;
    for (int i = 0; i < 100000; ++i)
        rocks += rockXml(i % 482, i % 368, 30, 1);
    // The text is put together before the timed loop, which leaves only the start from it to be
    // measured.
    const std::string chart = chartXml(isleXml(50, 50), rocks);
    for (auto _ : state) {
        VoyageFixture f;
        f.start(chart);
        benchmark::DoNotOptimize(f.objectCount());
    }
}
BENCHMARK(BM_Build100000Rocks)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_Parse20MB(benchmark::State &state)
{
    QByteArray big = "<S><MAPS><M wether='2'><ISLES><I x='50' y='50'/></ISLES><SHELFS>\n";
    const QByteArray rock = "<R x='123' y='234' range='30' damage='2' type='0'/>\n";
    // Stops at the first size of 20,971,520 bytes or more, after about 403,000 rows of 52 bytes.
    while (big.size() < 20 * 1024 * 1024)
        big += rock;
    big += "</SHELFS></M></MAPS></S>";
    for (auto _ : state) {
        // The tree dies at the end of each pass, so freeing it counts in the time.
        XmlTree tree = parseXml(big);
        benchmark::DoNotOptimize(tree.nodeCount());
    }
}
BENCHMARK(BM_Parse20MB)->Unit(benchmark::kMillisecond)->Iterations(3);

// The sea chooser's pictures: every shipped sea built, drawn and made small.
static void BM_ThumbnailsOfTheShippedSeas(benchmark::State &state)
{
    Chart chart;
    chart.loadFile(shippedChartPath());
    const std::shared_ptr<const ImageList> pictures = ImageList::loadGamePictures();
    // One iteration draws every sea, so the time reported is for the whole set; divide it by the
    // "seas" counter for one picture.
    for (auto _ : state)
        for (int map = 0; map < chart.mapCount(); ++map)
            benchmark::DoNotOptimize(seaThumbnail(chart, map, pictures, QSize(160, 122)));
    state.counters["seas"] = chart.mapCount();
}
BENCHMARK(BM_ThumbnailsOfTheShippedSeas)->Unit(benchmark::kMillisecond);
