// The game chart's seas read once: each map as the chart says it, a map
// that cannot be built kept without a key, and a chart that cannot be read
// holding no seas but its error, thrown again as it was.
#include "charts/chart_error.h"
#include "charts/chart_seas.h"
#include "charts/sea_description.h"
#include "storage/sea_medals.h"
#include "testkit.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Reads the same file through Chart and through ChartSeas and holds the two against each other,
// field by field.
TEST(ChartSeas, EveryMapOfTheShippedChartIsReadAsTheChartSaysIt)
{
    Chart chart;
    chart.loadFile(shippedChartPath());
    const ChartSeas read = ChartSeas::read(shippedChartPath());
    EXPECT_NO_THROW(read.throwIfUnread());
    // ASSERT, since the loop below uses Chart's map numbers as indexes into the seas.
    ASSERT_EQ(int(read.seas().size()), chart.mapCount());
    ASSERT_EQ(read.seas().size(), 12u);
    SeaMedals fromChart, fromSeas;
    fromChart.addChart(chart);
    fromSeas.addChartSeas(read);
    for (int map = 0; map < chart.mapCount(); ++map) {
        const ChartSea &sea = read.seas()[size_t(map)];
        EXPECT_EQ(sea.map, map);
        EXPECT_EQ(sea.name, chart.mapName(map));
        EXPECT_EQ(sea.marks, chart.mapDifficulty(map));
        EXPECT_EQ(sea.times, chart.mapMedalTimes(map));
        // The key is worked out afresh from the map's description, so a change to either
        // describeMap or seaHash must reach ChartSeas as well.
        EXPECT_EQ(sea.seaKey, seaHash(describeMap(chart, map)));
        EXPECT_EQ(fromSeas.of(sea.seaKey), fromChart.of(sea.seaKey)) << map;
    }
}

TEST(ChartSeas, AMapThatCannotBeBuiltStaysInItsPlaceWithoutAKey)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("two.xml");
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // Fog's wether is not a number, which keeps it from being built; Bay is sound and comes after
    // it.
    out.write("<?xml version=\"1.0\"?>\n<SEA><MAPS>"
              "<MAP name=\"Fog\" wether=\"thick\"><ISLES/><SHELFS/></MAP>"
              "<MAP name=\"Bay\" difficulty=\"3\" silver=\"900\" gold=\"700\" wether=\"0\"><ISLES>" +
              QByteArray::fromStdString(isleXml(50, 50) + isleXml(300, 200)) +
              "</ISLES><SHELFS/></MAP></MAPS></SEA>\n");
    // Closing writes out what is still buffered before the chart is read by its path.
    out.close();
    const ChartSeas read = ChartSeas::read(path);
    // Fog still counts, so a sea's index stays its map number.
    ASSERT_EQ(read.seas().size(), 2u);
    EXPECT_EQ(read.seas()[0].name, "Fog");
    EXPECT_TRUE(read.seas()[0].seaKey.isEmpty());
    EXPECT_EQ(read.seas()[1].name, "Bay");
    EXPECT_EQ(read.seas()[1].marks, 3);
    EXPECT_EQ(read.seas()[1].times, (MedalTimes{900, 700}));
    EXPECT_EQ(read.seas()[1].seaKey.size(), 64);
    SeaMedals medals;
    medals.addChartSeas(read);
    // Fog's empty key must not be filed, or every sea without a key would seem known.
    EXPECT_FALSE(medals.knows(QString()));
    EXPECT_EQ(medals.of(read.seas()[1].seaKey), (MedalTimes{900, 700}));
}

TEST(ChartSeas, AChartThatCannotBeReadHoldsNoSeasAndThrowsItsOwnError)
{
    QTemporaryDir folder;
    // The folder "missing" is never made, so opening the file fails.
    const QString path = folder.filePath("missing/sorvane.xml");
    std::string expected;
    try {
        // The expected text comes from Chart itself, so the wording is not fixed here.
        Chart().loadFile(path);
    } catch (const ChartError &e) {
        expected = e.what();
    }
    // Would be empty had loadFile not thrown.
    ASSERT_FALSE(expected.empty());
    const ChartSeas read = ChartSeas::read(path);
    EXPECT_TRUE(read.seas().empty());
    // Asked twice, because throwing must not use up the stored error.
    for (int twice = 0; twice < 2; ++twice) {
        try {
            read.throwIfUnread();
            ADD_FAILURE() << "no error thrown";
        } catch (const ChartError &e) {
            EXPECT_EQ(e.what(), expected);
        }
    }
}

}  // namespace
