// Loading the chart and building map 0: the order of the sea's objects, the values
// each object gets, and every error with its text.
#include "charts/chart_error.h"
#include "charts/level.h"
#include "charts/sea_description.h"
#include "charts/sea_needs.h"
#include "charts/sea_thumbnail.h"
#include "display/surface.h"
#include "sea/frame.h"
#include "testkit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// The error for an attribute that is absent, as opposed to one whose text is no number.
const char kNull[] = "Could not convert variant of type (Null) into type (Integer)";

// What one attempt to start a sea leaves behind. An empty error means that it succeeded; after a
// failure, items still lists the objects made before it.
struct Built {
    std::string error;
    std::vector<std::pair<int, QPointF>> items;  // kind, position
};

// Starts map 0 of the given chart in a fixture of its own, so nothing carries over between cases.
// Kinds and positions are copied out because the world goes with the fixture on return.
Built build(const std::string &xml)
{
    VoyageFixture f;
    Built b;
    b.error = errorOf([&] { f.start(xml); });
    for (const auto &m : f.world.objects)
        b.items.push_back({int(m->kind), QPointF(m->x, m->y)});
    return b;
}

// Two islands, three rocks and a wether of 2 make seven objects, in that order.
TEST(Chart, BuildsIslandsThenRocksThenCloudsInChartOrder)
{
    VoyageFixture f;
    f.start(chartXml(isleXml(50, 50) + isleXml(482, 368),
                     rockXml(100, 110, 40, 3) + rockXml(5, 6, 21, 1) + rockXml(7, 8, 9, 2), "2"));
    // ASSERT, as the checks below reach objects by index up to 6.
    ASSERT_EQ(f.objectCount(), 7);
    // 0 is an island, 1 a rock and 2 a cloud, as the picture names below show.
    const int kinds[] = {0, 0, 1, 1, 1, 2, 2};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(int(f.object(i).kind), kinds[i]) << i;
    EXPECT_EQ(f.object(1).x, 482);
    EXPECT_EQ(f.object(1).y, 368);
    // isleXml gives a position only; an island's side of 30 and its damage of 0 do not come from
    // the chart.
    EXPECT_EQ(f.object(0).side, 30);
    EXPECT_EQ(f.object(0).damage, 0);
    EXPECT_EQ(f.object(2).x, 100);
    EXPECT_EQ(f.object(2).y, 110);
    // A rock's side and damage are the third and fourth numbers given to rockXml, here 40 and 3.
    EXPECT_EQ(f.object(2).side, 40);
    EXPECT_EQ(f.object(2).damage, 3);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(f.object(i).width, 0);
        // Addresses are compared, so each object has to point at the entry in its own world's
        // picture list, not at an equal picture.
        EXPECT_EQ(f.object(i).picture, &f.world.pictures->find(kinds[i] == 0   ? "island"
                                                               : kinds[i] == 1 ? "ROCK"
                                                                               : "Cloud"));
    }
    EXPECT_EQ(f.object(0).penalty, 0);
    EXPECT_EQ(f.object(0).speed, 0);
    // Object 5 is the first cloud, after two islands and three rocks. Its speed is not set by the
    // chart, so only a lower bound is checked.
    EXPECT_GE(f.object(5).speed, 2);  // clouds are scattered
}

// Green pixels: the islands in a picture of the blue sea.
int islandPixels(const QImage &image)
{
    // A pixel counts when its green is more than 40 above both red and blue: (60, 120, 50) counts,
    // (100, 130, 50) does not, as 130 is below 140.
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += c.green() > c.red() + 40 && c.green() > c.blue() + 40;
        }
    return n;
}

// Compares the thumbnail of a sea with a plain frame of that sea at its start, once for a sea with
// drifting islands and once for a still one.
TEST(Chart, APictureOfADriftingSeaShowsWhatDriftsIn)
{
    Chart chart;
    chart.loadFile(QStringLiteral(SORVANE_SOURCE_DIR "/sorvane.xml"));
    const std::shared_ptr<const ImageList> pictures = ImageList::loadGamePictures();
    // Far Drift: three of its islands lie outside the sea at its start.
    World atStart(pictures);
    buildSea(chart, atStart, 9, kThumbnailSeed);
    Surface back(kSeaSize.width(), kSeaSize.height());
    renderFrame(atStart.engine, back);
    // Asked for at the sea's full size, so its pixel count can be set against the frame's without
    // scaling.
    const QImage picture = seaThumbnail(chart, 9, pictures, kSeaSize);
    // At least about a ninth more green is wanted: with 900 island pixels at the start, the
    // picture needs more than 1000.
    EXPECT_GT(islandPixels(picture), islandPixels(back.image()) * 10 / 9) << "the drifting islands are shown";
    // A sea where nothing drifts looks as it does at its start.
    World home(pictures);
    buildSea(chart, home, 0, kThumbnailSeed);
    renderFrame(home.engine, back);
    // Only the number of green pixels has to agree, not the whole images.
    EXPECT_EQ(islandPixels(seaThumbnail(chart, 0, pictures, kSeaSize)), islandPixels(back.image()));
}

// The chart's only island lies at 300, 200, yet the ship starts at 50, 50 and in port: the start
// is fixed and not read from the chart.
TEST(Chart, TheShipStartsInTheFirstPortAt50_50)
{
    VoyageFixture f;
    f.start(chartXml(isleXml(300, 200), ""));
    const Ship &s = f.ship();
    EXPECT_EQ(s.x, 50);
    EXPECT_EQ(s.y, 50);
    EXPECT_TRUE(s.inPort);
    EXPECT_EQ(s.lastPort, 0);
    EXPECT_EQ(s.ticks, 300);
    EXPECT_EQ(s.reputation, 0);
    EXPECT_EQ(s.width, 51);
    EXPECT_EQ(s.height, 19);
    EXPECT_EQ(f.view.money, 0);
    EXPECT_TRUE(f.view.gameTimer);
    EXPECT_TRUE(f.view.frameTimer);
}

// Objects are made one by one, and a fault stops the work without taking back what is there. A
// broken second island leaves 1 object, and the third is not reached.
TEST(Chart, EachFaultGivesItsErrorAndKeepsWhatWasBuiltBeforeIt)
{
    const std::string twoIsles = isleXml(1, 2) + isleXml(3, 4);
    const struct {
        std::string name, xml, error;
        // Objects in the world afterwards, clouds included: "no SHELFS" has two islands and a
        // wether of 1, which makes 3.
        int built;
    } cases[] = {
        {"root is MAPS", "<MAPS><MAP wether='0'/></MAPS>", "List index out of bounds (0)", 0},
        {"no MAPS", "<SEA/>", "List index out of bounds (0)", 0},
        {"empty MAPS", "<SEA><MAPS/></SEA>", "List index out of bounds (0)", 0},
        {"no ISLES", "<S><MAPS><M wether='0'><SHELFS>" + rockXml(1, 1, 5, 1) + "</SHELFS></M></MAPS></S>", "", 1},
        {"no SHELFS", "<S><MAPS><M wether='1'><ISLES>" + twoIsles + "</ISLES></M></MAPS></S>", "", 3},
        {"wether 0", chartXml(twoIsles, "", "0"), "", 2},
        {"wether below 0", chartXml(twoIsles, "", "-5"), "", 2},
        {"no wether", "<S><MAPS><M><ISLES>" + twoIsles + "</ISLES></M></MAPS></S>", kNull, 2},
        {"island without x", chartXml(isleXml(1, 2) + "<isle y='3'/>" + isleXml(5, 6), "", "3"), kNull, 1},
        {"comment among islands", chartXml(isleXml(1, 2) + "<!-- reef -->", ""), kNull, 1},
        {"text among rocks", chartXml(isleXml(1, 2), rockXml(1, 1, 5, 1) + "x"), kNull, 2},
        {"rock without type", chartXml("", rockXml(1, 1, 5, 1) + "<r x='1' y='1' range='1' damage='1'/>"), kNull, 1},
        {"rock type not a number", chartXml("", "<r x='1' y='1' range='1' damage='1' type='big'/>"),
         std::string("'") + isolatedText("big") + "' is not a valid integer value", 0},
        {"fraction", chartXml("<i x='1.5' y='2'/>", ""),
         std::string("'") + isolatedText("1.5") + "' is not a valid integer value", 0},
        {"cloud bomb", chartXml("", "", "2000000000"),
         "'wether' of 2000000000 is more clouds than a sea holds (100000)", 0},
    };
    // Comments and stray text count as list entries without attributes, hence the Null error. A
    // missing wether still leaves both islands, because clouds come last, and a negative one gives
    // no clouds, like 0.
    for (const auto &c : cases) {
        const Built b = build(c.xml);
        EXPECT_EQ(b.error, c.error) << c.name;
        EXPECT_EQ(int(b.items.size()), c.built) << c.name;
    }
}

// The second ISLES and the second MAPS are passed over. Were the lists joined, there would be
// three islands instead of one.
TEST(Chart, OnlyTheFirstOfTwoListsIsRead)
{
    const Built b = build("<S><MAPS><M wether='0'><ISLES>" + isleXml(1, 1) + "</ISLES><ISLES>" + isleXml(2, 2) +
                          isleXml(3, 3) + "</ISLES></M></MAPS><MAPS><M wether='4'/></MAPS></S>");
    EXPECT_EQ(b.error, "");
    ASSERT_EQ(b.items.size(), 1u);
    EXPECT_EQ(b.items[0].second, QPointF(1, 1));
}

// A failed load leaves the voyage without a chart, and a start after it has to fail cleanly: no
// sea, and no timer running.
TEST(Chart, WithoutADocumentThereIsNoMapToBuild)
{
    VoyageFixture f;
    const std::string load = errorOf([&] { f.voyage.loadChart("/nonexistent/sorvane.xml"); });
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix. What follows the path is left open.
    EXPECT_EQ(load.rfind("Cannot read the chart file " + isolatedText("/nonexistent/sorvane.xml"), 0), 0u) << load;
    EXPECT_NE(load.find("\r\nLine: 0\r\n"), std::string::npos);
    EXPECT_EQ(errorOf([&] { f.voyage.start(0, 1); }), "No active document");
    EXPECT_FALSE(f.voyage.hasSea());
    EXPECT_FALSE(f.view.gameTimer);
}

// A chart held earlier must not stay in use once another load has failed, here on a tag that is
// never closed.
TEST(Chart, AFailedLoadDropsTheDocumentHeldBefore)
{
    Chart chart;
    chart.load("<S/>");
    EXPECT_TRUE(chart.isLoaded());
    EXPECT_NE(errorOf([&] { chart.load("<S>"); }), "");
    EXPECT_FALSE(chart.isLoaded());
}

// The last character that is not a closing direction mark decides. A letter or ">" gets the full
// stop, while a bracket or a full stop does not. The stop goes behind the marks, and a text made
// of marks alone is left as it is.
TEST(Chart, TheErrorBoxAddsAFullStopAfterLettersOnly)
{
    const struct {
        const char *in, *out;
    } cases[] = {
        {"No active document", "No active document."},
        {"List index out of bounds (3)", "List index out of bounds (3)"},
        {"Done.", "Done."},
        {"", ""},
        {"tag </S>", "tag </S>."},
        // The marks closing a quoted line are not read; the character before them is.
        {"Line: 3\r\n\u2068</S>\u2069", "Line: 3\r\n\u2068</S>\u2069."},
        {"Line: 3\r\n\u2068a\u202e(\u202c\u2069", "Line: 3\r\n\u2068a\u202e(\u202c\u2069"},
        {"\u2069", "\u2069"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(errorBoxText(c.in), c.out);
}

// Names and difficulties are looked up by position, and a number outside the list gives an empty
// name instead of an error.
TEST(Chart, MapsAreCountedAndNamed)
{
    Chart chart;
    EXPECT_EQ(chart.mapCount(), 0);
    // The comment between the maps takes a place of its own: it is entry 2, nameless and without
    // marks, which makes the last map number 3 and the count 4.
    chart.load("<S><MAPS><M name='Open water' difficulty='3' wether='0'/><!-- a map of its own --><M wether='0'/>"
               "<M name='\xC3\x85land &amp; more' difficulty='6' wether='0'/></MAPS></S>");
    EXPECT_EQ(chart.mapCount(), 4);
    EXPECT_EQ(chart.mapName(0), "Open water");
    EXPECT_EQ(chart.mapName(1), "");
    EXPECT_EQ(chart.mapName(2), "");
    EXPECT_EQ(chart.mapName(3), QString::fromUtf8("\xC3\x85land & more"));
    EXPECT_EQ(chart.mapName(4), "");
    EXPECT_EQ(chart.mapName(-1), "");
    EXPECT_EQ(chart.mapDifficulty(0), 3);
    EXPECT_EQ(chart.mapDifficulty(1), std::nullopt);
    // A difficulty of 6 is treated as if none were given, not cut down to 5.
    EXPECT_EQ(chart.mapDifficulty(3), std::nullopt) << "marks run from one to five";
    EXPECT_EQ(chart.mapDifficulty(0), 3);
    EXPECT_EQ(chart.mapDifficulty(1), std::nullopt);
    EXPECT_EQ(chart.mapDifficulty(3), std::nullopt) << "marks run from one to five";
}

// Needs may stand on the root and on the map. Each case is read through seaNeeds, built, and
// described, and the last two must refuse with the same text.
TEST(Chart, ASeaThatNeedsWhatThisGameLacksIsRefusedAndNothingOfItIsBuilt)
{
    const std::string isles = "<ISLES>" + isleXml(1, 2) + "</ISLES>";
    // Every sea made here has one island and two clouds, so a complete build holds three objects.
    auto sea = [&](const std::string &rootNeeds, const std::string &mapNeeds) {
        return "<SEA" + rootNeeds + "><MAPS><MAP wether='2'" + mapNeeds + ">" + isles + "</MAP></MAPS></SEA>";
    };
    // Just one need is named, the first that is lacking, even when the list has more.
    const std::string tides = "This sea needs \u201ctides\u201d, which only a newer Sorvane has.";
    const struct {
        std::string name, xml;
        QStringList needs;
        std::string error;
    } cases[] = {
        {"no attribute", sea("", ""), {}, ""},
        {"empty", sea(" needs=''", " needs=''"), {}, ""},
        {"white space only", sea(" needs=' \t\n '", " needs='&#9;&#10; '"), {}, ""},
        {"one unknown on the map", sea("", " needs='tides'"), {"tides"}, tides},
        {"one unknown on the sea", sea(" needs='tides'", ""), {"tides"}, tides},
        {"the sea's first, then the map's, each once",
         sea(" needs='tides wrecks'", " needs='wrecks  tides&#9;fog'"),
         {"tides", "wrecks", "fog"},
         tides},
        {"parted by a character reference", sea("", " needs='tides&#9;wrecks'"), {"tides", "wrecks"}, tides},
        {"names are compared exactly",
         sea("", " needs='Tides'"),
         {"Tides"},
         "This sea needs \u201cTides\u201d, which only a newer Sorvane has."},
        {"another attribute's name", sea(" need='tides'", " Needs='tides'"), {}, ""},
    };
    for (const auto &c : cases) {
        Chart chart;
        chart.load(QByteArray::fromStdString(c.xml));
        // The root's needs come first, then the map's new ones: "tides wrecks" and "wrecks tides
        // fog" give tides, wrecks, fog.
        EXPECT_EQ(seaNeeds(chart, 0), c.needs) << c.name;
        const Built b = build(c.xml);
        EXPECT_EQ(b.error, c.error) << c.name;
        // All or nothing: needs are looked at before the first object is made, unlike the faults
        // tested above, which leave a part of the sea standing.
        EXPECT_EQ(b.items.size(), c.error.empty() ? 3u : 0u) << c.name;
        // Describing refuses too, so such a sea gets no description from which a key could be
        // made.
        EXPECT_EQ(errorOf([&] { describeMap(chart, 0); }), c.error) << c.name;
    }
}

// A need on map 0 must not stop map 1, and an index past the end keeps its own error.
TEST(Chart, AMapsNeedsAreItsOwnAndAMissingMapIsStillMissing)
{
    Chart chart;
    chart.load("<SEA><MAPS><MAP wether='0' needs='tides'/><MAP wether='0'/></MAPS></SEA>");
    EXPECT_NE(errorOf([&] { describeMap(chart, 0); }), "");
    EXPECT_EQ(errorOf([&] { describeMap(chart, 1); }), "");
    EXPECT_EQ(errorOf([&] { describeMap(chart, 2); }), "List index out of bounds (2)");
}

TEST(Chart, AKnownFeatureIsSailedFromItsVersionOnAndNamedWithItBefore)
{
    // A table of the test's own, so the cases do not depend on which features the game knows.
    const SeaFeature known[] = {{"tides", "1.3.0"}, {"wrecks", "1.2.0"}, {"fog", "2.0"}};
    const struct {
        QStringList needs;
        std::string version, error;
    } cases[] = {
        {{"tides"}, "1.3.0", ""},
        {{"tides"}, "1.10.0", ""},
        {{"tides", "wrecks"}, "1.2.9", "This sea needs \u201ctides\u201d, which comes with Sorvane 1.3.0."},
        {{"wrecks", "fog", "tides"}, "1.2.0", "This sea needs \u201cfog\u201d, which comes with Sorvane 2.0."},
        // What no table names outweighs a version to wait for.
        {{"tides", "squid"}, "1.2.0", "This sea needs \u201csquid\u201d, which only a newer Sorvane has."},
        {{}, "0.1", ""},
    };
    // Versions compare number by number: 1.10.0 is later than 1.3.0, though as text it would sort
    // before it. At 1.2.9 wrecks is already there, so the refusal names tides.
    for (const auto &c : cases)
        EXPECT_EQ(errorOf([&] { refuseLackingNeeds(c.needs, known, c.version); }), c.error)
            << c.needs.join(' ').toStdString() << " in " << c.version;
}

// Blanks are allowed before the number but not after it, and a number beyond the range of int is
// refused, not wrapped: 2147483647 passes and 2147483648 does not.
TEST(Chart, IntegerValuesAllowLeadingBlanksAndASignAndNothingElse)
{
    const struct {
        const char *text;
        // Not read in the rows that are expected to fail.
        int value;
        bool ok;
    } cases[] = {
        {"0", 0, true},
        {"42", 42, true},
        {"  42", 42, true},
        {"-7", -7, true},
        {"+7", 7, true},
        {"  -2147483648", INT_MIN, true},
        {"2147483647", INT_MAX, true},
        {"007", 7, true},
        {"2147483648", 0, false},
        {"-2147483649", 0, false},
        {"99999999999999999999", 0, false},
        {"", 0, false},
        {" ", 0, false},
        {"-", 0, false},
        {"4 ", 0, false},
        {"1.5", 0, false},
        {"1,000", 0, false},
        {"0x10", 0, false},
        {"ten", 0, false},
        {"- 4", 0, false},
    };
    for (const auto &c : cases) {
        if (c.ok)
            EXPECT_EQ(attributeToInt(std::string_view(c.text)), c.value) << c.text;
        else
            EXPECT_EQ(errorOf([&] { attributeToInt(std::string_view(c.text)); }),
                      std::string("'") + isolatedText(c.text) + "' is not a valid integer value");
    }
    // No attribute at all gives the Null error, whereas an empty one is an invalid integer.
    EXPECT_EQ(errorOf([] { attributeToInt(std::nullopt); }), kNull);
}

// With neither file present, the path beside the program is still the answer.
TEST(Chart, TheChartBesideTheProgramWinsOverTheInstalledOne)
{
    const struct {
        bool beside, installed, expectInstalled;
    } cases[] = {
        {true, false, false},
        {false, true, true},
        {true, true, false},
        {false, false, false},
    };
    for (const auto &c : cases) {
        // A program folder bin/ with the installed data where the build puts it.
        QTemporaryDir root;
        // The path is cleaned because the result is compared as text, and any ".." left in it
        // would make equal places differ.
        const QString bin = root.filePath("bin"), data = QDir::cleanPath(bin + "/" + installedChartFolder());
        ASSERT_TRUE(QDir().mkpath(bin) && QDir().mkpath(data));
        const QString beside = bin + "/sorvane.xml", installed = data + "/sorvane.xml";
        // Opening for writing creates an empty file, and the temporary QFile closes it at once.
        // Being there is enough, as the chart is not read here.
        if (c.beside)
            QFile(beside).open(QIODevice::WriteOnly);
        if (c.installed)
            QFile(installed).open(QIODevice::WriteOnly);
        EXPECT_EQ(chartFileNameFor(bin), c.expectInstalled ? installed : beside) << c.beside << c.installed;
    }
}

TEST(Chart, TheChartBesideTheProgramIsTheOneRead)
{
    // The build puts the shipped chart beside every program that reads it.
    VoyageFixture f;
    f.voyage.loadChart(chartFileName());
    f.voyage.start(0, 1);
    const MapCounts c = countKinds(f.world);
    // These counts are those of the first map in the shipped chart, so a change to that map has to
    // be made here as well.
    EXPECT_EQ(c.islands, 9);
    EXPECT_EQ(c.rocks, 9);
}

// Sets lower bounds instead of exact counts, so the chart can be edited as long as the sea stays
// playable.
TEST(Chart, TheShippedChartIsPlayable)
{
    VoyageFixture f;
    f.startShippedChart(3);
    const MapCounts c = countKinds(f.world);
    EXPECT_GE(c.islands, 5);
    EXPECT_GE(c.rocks, 3);
    EXPECT_GE(c.clouds, 1);
    // The home port is under the ship, every island lies in the sea, and the
    // next port is within reach of the first tank.
    EXPECT_EQ(f.object(0).x, 50);
    EXPECT_EQ(f.object(0).y, 50);
    // Starts above any distance within the sea, so the first island measured replaces it.
    double nearest = 1e9;
    // Relies on islands coming first among the objects, with the home port as number 0.
    for (int i = 0; i < c.islands; ++i) {
        // Positions are centres and an island's side is 30, so 15 is half an island. In a sea of
        // 482 by 368 the far limits are 482 - 15 = 467 and 368 - 15 = 353.
        EXPECT_TRUE(f.object(i).x > 15 && f.object(i).x < 467 && f.object(i).y > 15 && f.object(i).y < 353);
        // The home port is left out, as its distance of 0 would always be the nearest.
        if (i > 0)
            nearest = std::min(nearest, std::hypot(f.object(i).x - 50, f.object(i).y - 50));
    }
    // 300 is the ticks a ship starts with; half of it sets the limit at a distance of 150.
    EXPECT_LT(nearest, 300 / 2.0);
}

}  // namespace
