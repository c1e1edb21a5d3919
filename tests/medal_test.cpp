// Medals: a win against a sea's times at their edges, the times a proof
// gives, the times a chart carries (and refuses), the seas' times by their
// key in the hall, and the end box's line.
#include "captain/medals.h"
#include "charts/sea_description.h"
#include "records_kit.h"
#include "rules/medal_words.h"
#include "storage/sea_medals.h"
#include "testkit.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const char *nameOf(Medal medal)
{
    const char *names[] = {"none", "bronze", "silver", "gold"};
    return names[int(medal)];
}

TEST(Medal, AWinEarnsTheMedalOfTheLastTimeItIsWithin)
{
    const MedalTimes proved{2164, 1729};
    const struct {
        bool won;
        int ticks;
        MedalTimes times;
        Medal medal;
    } cases[] = {
        {true, 1, proved, Medal::Gold},
        {true, 1729, proved, Medal::Gold},
        {true, 1730, proved, Medal::Silver},
        {true, 2164, proved, Medal::Silver},
        {true, 2165, proved, Medal::Bronze},
        {true, 20000, proved, Medal::Bronze},
        {false, 1000, proved, Medal::None},  // a loss earns nothing, however quick
        {false, 5000, proved, Medal::None},
        {true, 1, {}, Medal::Bronze},  // a sea without a proof gives bronze only
        {true, 1729, {1729, 1729}, Medal::Gold},
    };
    for (const auto &c : cases)
        EXPECT_EQ(nameOf(medalFor(c.won, c.ticks, c.times)), nameOf(c.medal))
            << (c.won ? "won" : "lost") << " in " << c.ticks << " ticks, gold " << c.times.goldTicks;
}

SeaFigures proofOf(int wins, int seeds, int medianTicks)
{
    SeaFigures f;
    f.wins = wins;
    f.seeds = seeds;
    f.medianTicks = wins ? medianTicks : 0;
    return f;
}

TEST(Medal, AProofSetsGoldAtTheCaptainsMedianAndSilverAQuarterLaterAtTheEndOfTheirSeconds)
{
    const struct {
        SeaFigures figures;
        MedalTimes times;
    } cases[] = {
        // The home waters' proof: 1,728 ticks is 5:45.6, its second ends at tick 1,729.
        {proofOf(20, 20, 1728), {2164, 1729}},
        {proofOf(20, 20, 1725), {2159, 1729}},  // 2,156.25 ticks of silver lie in 7:11
        {proofOf(20, 20, 1724), {2159, 1724}},  // 2,155 ticks begin 7:11
        {proofOf(16, 20, 3952), {4944, 3954}},  // won on 80 % of the seeds: proved
        {proofOf(15, 20, 3952), {}},            // on fewer: no times, bronze only
        {proofOf(0, 20, 0), {}},
        {proofOf(0, 0, 0), {}},
    };
    for (const auto &c : cases) {
        const MedalTimes times = medalTimesOf(c.figures);
        EXPECT_EQ(times.goldTicks, c.times.goldTicks) << c.figures.wins << " wins, median " << c.figures.medianTicks;
        EXPECT_EQ(times.silverTicks, c.times.silverTicks)
            << c.figures.wins << " wins, median " << c.figures.medianTicks;
        // A win shown at a medal's time (m:ss) earns it; a second later does not.
        if (times.isProved()) {
            EXPECT_EQ(medalClock(times.goldTicks), medalClock(times.goldTicks - kTicksPerSecond + 1));
            EXPECT_NE(medalClock(times.goldTicks), medalClock(times.goldTicks + 1));
        }
    }
}

Chart chartWith(const std::string &attributes)
{
    Chart chart;
    chart.load(QByteArray::fromStdString("<S><MAPS><M " + attributes + " wether='0'/></MAPS></S>"));
    return chart;
}

TEST(Medal, AChartCarriesTimesOnlyAsAProofGivesThem)
{
    const struct {
        const char *attributes;
        MedalTimes times;
    } cases[] = {
        {"silver='2164' gold='1729'", {2164, 1729}},
        {"gold='1729' silver='2164' difficulty='2'", {2164, 1729}},
        {"silver='1729' gold='1729'", {1729, 1729}},
        {"silver='1000000' gold='1'", {1000000, 1}},
        {"silver='0002164' gold='01729'", {2164, 1729}},
        {"", {}},
        {"gold='1729'", {}},                       // no silver
        {"silver='2164'", {}},                     // no gold
        {"silver='1728' gold='1729'", {}},         // gold after silver
        {"silver='2164' gold='0'", {}},            // nothing is won in no time
        {"silver='2164' gold='-5'", {}},           // nor before it
        {"silver='2164' gold='+1729'", {}},        // digits only
        {"silver='2164' gold=' 1729'", {}},        // ... not the blanks other numbers allow
        {"silver='2164' gold='1729.5'", {}},       // whole ticks
        {"silver='1000001' gold='1729'", {}},      // beyond any proof
        {"silver='99999999999' gold='1729'", {}},  // beyond any int
        {"silver='２１６４' gold='1729'", {}},     // other digits
    };
    for (const auto &c : cases) {
        Chart chart = chartWith(c.attributes);
        EXPECT_EQ(chart.mapMedalTimes(0), c.times) << c.attributes;
    }
    Chart chart = chartWith("silver='2164' gold='1729'");
    EXPECT_EQ(chart.mapMedalTimes(1), MedalTimes{}) << "a map that is not there";
    EXPECT_EQ(chart.mapMedalTimes(-1), MedalTimes{});
    EXPECT_EQ(Chart().mapMedalTimes(0), MedalTimes{}) << "no chart";
}

TEST(Medal, ASeaWrittenAsAChartKeepsItsProvedTimesAndNoOthers)
{
    Chart shipped;
    shipped.loadFile(shippedChartPath());
    const SeaDescription sea = describeMap(shipped, 0);
    for (const MedalTimes &times :
         {MedalTimes{2164, 1729}, MedalTimes{}, MedalTimes{1000, 1729}, MedalTimes{kMostMedalTicks + 1, 1729}}) {
        Chart written;
        written.load(chartOf(sea, 1, times));
        EXPECT_EQ(written.mapMedalTimes(0), keptMedalTimes(times)) << times.silverTicks << " " << times.goldTicks;
        EXPECT_EQ(describeMap(written, 0), sea);
    }
    EXPECT_EQ(keptMedalTimes({1000, 1729}), MedalTimes{});
}

TEST(Medal, TheSeasTimesAreFoundByTheirKeyInTheHall)
{
    Chart shipped;
    shipped.loadFile(shippedChartPath());
    SeaDescription home = describeMap(shipped, 0);
    const QString homeKey = seaHash(home);
    // An unproved copy of the home waters among your seas, read before the
    // chart or after it, leaves the shipped sea's times standing.
    YourSea copy{"/seas/Home 2.sorvane", home, std::nullopt, {}, {}};
    copy.sea.name = "Home 2";
    SeaMedals before, after;
    before.addSea(copy);
    before.addChart(shipped);
    after.addChart(shipped);
    after.addSea(copy);
    for (const SeaMedals *medals : {&before, &after}) {
        EXPECT_EQ(medals->of(homeKey), shipped.mapMedalTimes(0));
        EXPECT_TRUE(medals->of(homeKey).isProved());
        EXPECT_EQ(medals->of(seaHash(describeMap(shipped, 11))), shipped.mapMedalTimes(11));
        EXPECT_EQ(medals->of("never sailed"), MedalTimes{});
    }
    // A file that cannot be read names no sea.
    YourSea broken{"/seas/broken.sorvane", {}, 3, {100, 50}, "Premature end of document."};
    SeaMedals withBroken;
    withBroken.addSea(broken);
    EXPECT_EQ(withBroken.of(seaHash(SeaDescription{})), MedalTimes{});
}

TEST(Medal, YourSeasAreReadForTheirTimesOnlyUntilTheWantedSeasAreKnown)
{
    QTemporaryDir data;
    const YourSeas seas(data.path());
    SeaDescription bay;
    bay.islands = {{50, 50}, {150, 50}};
    SeaDescription reef = bay;
    reef.rocks = {{100, 200, 20, 1, 0}};
    bay.name = "A bay";
    reef.name = "B reef";
    seas.save(bay, 1, {}, {2000, 1604});
    seas.save(reef, 2, {}, {2100, 1684});
    writeBytes(seas.folder() + "/C broken.sorvane", "<S>");
    SeaMedals first;
    first.addYourSeas(seas, {seaHash(bay)});
    EXPECT_EQ(first.of(seaHash(bay)), (MedalTimes{2000, 1604}));
    EXPECT_FALSE(first.knows(seaHash(reef))) << "read on past the sea wanted";
    // A sea none holds: every one read, the broken one passed over.
    SeaMedals all;
    all.addYourSeas(seas, {seaHash(bay), "a sea none holds"});
    EXPECT_EQ(all.of(seaHash(reef)), (MedalTimes{2100, 1684}));
    EXPECT_FALSE(all.knows("a sea none holds"));
}

TEST(Medal, TheBestMedalOnASeaIsTheBestOfTheWinsTheHallKeeps)
{
    const MedalTimes times{2164, 1729};
    const struct {
        const char *name;
        std::vector<int> winTicks;
        Medal best;
    } cases[] = {
        {"no win", {}, Medal::None},
        {"a slow win", {5000}, Medal::Bronze},
        {"a silver after a slow one", {5000, 2000}, Medal::Silver},
        {"gold at its last tick", {2100, 1729, 5000}, Medal::Gold},
    };
    for (const auto &c : cases) {
        HallOfFame hall;
        hall.add("bay", "Bay", RecordEntry::fromVoyage(loss(Outcome::LostWreck), "Ana", at(0)));
        int minute = 1;
        for (int ticks : c.winTicks)
            hall.add("bay", "Bay", RecordEntry::fromVoyage(win(101, ticks), "Ana", at(minute++)));
        EXPECT_EQ(nameOf(bestMedal(hall.sea("bay"), times)), nameOf(c.best)) << c.name;
    }
    EXPECT_EQ(bestMedal(nullptr, times), Medal::None);
}

TEST(Medal, TheEndBoxSaysTheMedalAndTheTimeToBeat)
{
    const MedalTimes times{2164, 1729};
    EXPECT_EQ(medalNote(Medal::Gold, times), QString::fromUtf8("Gold medal — within 5:45"));
    EXPECT_EQ(medalNote(Medal::Silver, times), QString::fromUtf8("Silver medal — gold within 5:45"));
    EXPECT_EQ(medalNote(Medal::Bronze, times),
              QString::fromUtf8("Bronze medal — silver within 7:12, gold within 5:45"));
    EXPECT_EQ(medalNote(Medal::Bronze, {}), "Bronze medal");
    EXPECT_EQ(medalNote(Medal::None, times), "");
    EXPECT_EQ(medalTimesLine(times), QString::fromUtf8("Gold 5:45 · silver 7:12"));
    EXPECT_EQ(medalTimesLine({}), "");
    EXPECT_EQ(medalClock(5 * 3600 + 4), "60:00");
}

}  // namespace
