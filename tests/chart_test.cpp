// Loading the chart and building map 0: the order of Items, the values
// each object gets, and every error with its text.
#include "charts/chart_errors.h"
#include "testkit.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cmath>

namespace {

const char kNull[] = "Could not convert variant of type (Null) into type (Integer)";

struct Built {
    std::string error;
    std::vector<std::pair<int, QPointF>> items;  // kind, position
};

Built Build(const std::string &xml)
{
    TVoyageFixture f;
    Built b;
    b.error = ErrorOf([&] { f.Start(xml); });
    for (const auto &m : *f.world.Items)
        b.items.push_back({m->Kind, QPointF(m->X, m->Y)});
    return b;
}

TEST(Chart, BuildsIslandsThenRocksThenCloudsInChartOrder)
{
    TVoyageFixture f;
    f.Start(ChartXml(Isle(50, 50) + Isle(482, 368), Shelf(100, 110, 40, 3) + Shelf(5, 6, 21, 1) +
                                                        Shelf(7, 8, 9, 2),
                     "2"));
    ASSERT_EQ(f.itemCount(), 7);
    const int kinds[] = {0, 0, 1, 1, 1, 2, 2};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(f.item(i).Kind, kinds[i]) << i;
    EXPECT_EQ(f.item(1).X, 482);
    EXPECT_EQ(f.item(1).Y, 368);
    EXPECT_EQ(f.item(0).Range, 30);
    EXPECT_EQ(f.item(0).Damage, 0);
    EXPECT_EQ(f.item(2).X, 100);
    EXPECT_EQ(f.item(2).Y, 110);
    EXPECT_EQ(f.item(2).Range, 40);
    EXPECT_EQ(f.item(2).Damage, 3);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(f.item(i).MaxX, 482);
        EXPECT_EQ(f.item(i).MaxY, 368);
        EXPECT_EQ(f.item(i).Width, 0);
        EXPECT_EQ(f.item(i).Image, &f.world.Images->Find(kinds[i] == 0 ? "island" : kinds[i] == 1 ? "ROCK" : "Cloud"));
    }
    EXPECT_EQ(f.item(0).Penalty, 0);
    EXPECT_EQ(f.item(0).Speed, 0);
    EXPECT_GE(f.item(5).Speed, 2);  // clouds are scattered
    EXPECT_EQ(f.world.Current, &f.item(6));
}

TEST(Chart, TheShipStartsInTheFirstPortAt50_50)
{
    TVoyageFixture f;
    f.Start(ChartXml(Isle(300, 200), ""));
    const TShip &s = f.ship();
    EXPECT_EQ(s.X, 50);
    EXPECT_EQ(s.Y, 50);
    EXPECT_TRUE(s.InPort);
    EXPECT_EQ(s.LastPort, 0);
    EXPECT_EQ(s.Ticks, 300);
    EXPECT_EQ(s.Rating, 0);
    EXPECT_EQ(s.Width, 51);
    EXPECT_EQ(s.Height, 19);
    EXPECT_EQ(f.view.money, 0);
    EXPECT_TRUE(f.view.gameTimer);
    EXPECT_TRUE(f.view.frameTimer);
}

TEST(Chart, EachFaultGivesItsErrorAndKeepsWhatWasBuiltBeforeIt)
{
    const std::string twoIsles = Isle(1, 2) + Isle(3, 4);
    const struct { std::string name, xml, error; int built; } cases[] = {
        {"root is MAPS", "<MAPS><MAP wether='0'/></MAPS>", "List index out of bounds (0)", 0},
        {"no MAPS", "<SEA/>", "List index out of bounds (0)", 0},
        {"empty MAPS", "<SEA><MAPS/></SEA>", "List index out of bounds (0)", 0},
        {"no ISLES", "<S><MAPS><M wether='0'><SHELFS>" + Shelf(1, 1, 5, 1) + "</SHELFS></M></MAPS></S>", "", 1},
        {"no SHELFS", "<S><MAPS><M wether='1'><ISLES>" + twoIsles + "</ISLES></M></MAPS></S>", "", 3},
        {"wether 0", ChartXml(twoIsles, "", "0"), "", 2},
        {"wether below 0", ChartXml(twoIsles, "", "-5"), "", 2},
        {"no wether", "<S><MAPS><M><ISLES>" + twoIsles + "</ISLES></M></MAPS></S>", kNull, 2},
        {"island without x", ChartXml(Isle(1, 2) + "<isle y='3'/>" + Isle(5, 6), "", "3"), kNull, 1},
        {"comment among islands", ChartXml(Isle(1, 2) + "<!-- reef -->", ""), kNull, 1},
        {"text among rocks", ChartXml(Isle(1, 2), Shelf(1, 1, 5, 1) + "x"), kNull, 2},
        {"rock without type", ChartXml("", Shelf(1, 1, 5, 1) + "<r x='1' y='1' range='1' damage='1'/>"), kNull, 1},
        {"rock type not a number", ChartXml("", "<r x='1' y='1' range='1' damage='1' type='big'/>"),
         "'big' is not a valid integer value", 0},
        {"fraction", ChartXml("<i x='1.5' y='2'/>", ""), "'1.5' is not a valid integer value", 0},
        {"cloud bomb", ChartXml("", "", "2000000000"),
         "'wether' of 2000000000 is more clouds than a sea holds (100000)", 0},
    };
    for (const auto &c : cases) {
        const Built b = Build(c.xml);
        EXPECT_EQ(b.error, c.error) << c.name;
        EXPECT_EQ(int(b.items.size()), c.built) << c.name;
    }
}

TEST(Chart, OnlyTheFirstOfTwoListsIsRead)
{
    const Built b = Build("<S><MAPS><M wether='0'><ISLES>" + Isle(1, 1) + "</ISLES><ISLES>" + Isle(2, 2) +
                          Isle(3, 3) + "</ISLES></M></MAPS><MAPS><M wether='4'/></MAPS></S>");
    EXPECT_EQ(b.error, "");
    ASSERT_EQ(b.items.size(), 1u);
    EXPECT_EQ(b.items[0].second, QPointF(1, 1));
}

TEST(Chart, WithoutADocumentThereIsNoMapToBuild)
{
    TVoyageFixture f;
    const std::string load = ErrorOf([&] { f.voyage.LoadChartFile("/nonexistent/sorvane.xml"); });
    EXPECT_EQ(load.rfind("Cannot read the chart file /nonexistent/sorvane.xml", 0), 0u) << load;
    EXPECT_NE(load.find("\r\nLine: 0\r\n"), std::string::npos);
    EXPECT_EQ(ErrorOf([&] { f.voyage.Initialize(1); }), "No active document");
    EXPECT_EQ(f.world.Ship, nullptr);
    EXPECT_FALSE(f.view.gameTimer);
}

TEST(Chart, AFailedLoadDropsTheDocumentHeldBefore)
{
    TChart chart;
    chart.Load("<S/>");
    EXPECT_TRUE(chart.Active());
    EXPECT_NE(ErrorOf([&] { chart.Load("<S>"); }), "");
    EXPECT_FALSE(chart.Active());
}

TEST(Chart, IntegerValuesAllowLeadingBlanksAndASignAndNothingElse)
{
    const struct { const char *text; int value; bool ok; } cases[] = {
        {"0", 0, true}, {"42", 42, true}, {"  42", 42, true}, {"-7", -7, true}, {"+7", 7, true},
        {"  -2147483648", INT_MIN, true}, {"2147483647", INT_MAX, true}, {"007", 7, true},
        {"2147483648", 0, false}, {"-2147483649", 0, false}, {"99999999999999999999", 0, false},
        {"", 0, false}, {" ", 0, false}, {"-", 0, false}, {"4 ", 0, false}, {"1.5", 0, false},
        {"1,000", 0, false}, {"0x10", 0, false}, {"ten", 0, false}, {"- 4", 0, false},
    };
    for (const auto &c : cases) {
        if (c.ok)
            EXPECT_EQ(AttributeToInt(std::string_view(c.text)), c.value) << c.text;
        else
            EXPECT_EQ(ErrorOf([&] { AttributeToInt(std::string_view(c.text)); }),
                      std::string("'") + c.text + "' is not a valid integer value");
    }
    EXPECT_EQ(ErrorOf([] { AttributeToInt(std::nullopt); }), kNull);
}

TEST(Chart, TheChartFileLiesBesideTheProgram)
{
    EXPECT_EQ(ChartFileName(), QDir(QCoreApplication::applicationDirPath()).filePath("sorvane.xml"));
}

TEST(Chart, TheShippedChartIsPlayable)
{
    TVoyageFixture f;
    f.voyage.LoadChartFile(QStringLiteral(SORVANE_SOURCE_DIR "/sorvane.xml"));
    f.voyage.Initialize(3);
    const TMapCounts c = CountKinds(f.world);
    EXPECT_GE(c.islands, 5);
    EXPECT_GE(c.rocks, 3);
    EXPECT_GE(c.clouds, 1);
    // The home port is under the ship, every island lies in the sea, and the
    // next port is within reach of the first tank.
    EXPECT_EQ(f.item(0).X, 50);
    EXPECT_EQ(f.item(0).Y, 50);
    double nearest = 1e9;
    for (int i = 0; i < c.islands; ++i) {
        EXPECT_TRUE(f.item(i).X > 15 && f.item(i).X < 467 && f.item(i).Y > 15 && f.item(i).Y < 353);
        if (i > 0)
            nearest = std::min(nearest, std::hypot(f.item(i).X - 50, f.item(i).Y - 50));
    }
    EXPECT_LT(nearest, 300 / 2.0);
}

}  // namespace

namespace {

// A steady captain shuttles between the first two ports at full speed,
// filling the tank at each: the shipped chart must let them win.
TEST(Chart, TheShippedChartCanBeWon)
{
    TVoyageFixture f;
    f.voyage.LoadChartFile(QStringLiteral(SORVANE_SOURCE_DIR "/sorvane.xml"));
    f.voyage.Initialize(2026);
    TShip &ship = f.ship();
    int target = 1;
    for (int tick = 0; tick < 20000 && f.view.messages.isEmpty(); ++tick) {
        if (ship.InPort) {
            while (ship.Money > 50 && ship.Fuel < ship.FuelMax)
                f.voyage.BuyFuel();
            target = ship.LastPort == 0 ? 1 : 0;
            if (ship.PortTicks > 5)
                f.voyage.Go();
        }
        const TMarine &port = f.item(target);
        ship.Angle = std::atan2(ship.Y - port.Y, port.X - ship.X) * 180 / M_PI;
        f.voyage.Tick();
    }
    EXPECT_EQ(f.view.messages.value(0), "You are winner!");
}

}  // namespace
