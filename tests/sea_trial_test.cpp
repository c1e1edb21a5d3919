// Sea trials and the chart survey: every shipped sea is proved by the
// reference captain and they rise in difficulty; small seas show each
// warning and each way a trial ends.
#include "captain/medals.h"
#include "captain/sea_trial.h"
#include "charts/sea_survey.h"
#include "testkit.h"

#include <gtest/gtest.h>

namespace {

Chart chartOf(const std::string &xml)
{
    Chart chart;
    chart.load(QByteArray::fromStdString(xml));
    return chart;
}

Chart shippedChart()
{
    Chart chart;
    chart.loadFile(shippedChartPath());
    return chart;
}

// Every shipped sea, in the shipped order: won on at least 80 % of seeds 1
// to 20, and never easier than the sea before it by more than the score's
// noise. A sea that fails here is a fault of the sea. Each carries the
// difficulty and the medal times of its proof (sorvane-chart --medals).
TEST(SeaTrial, EveryShippedSeaIsProvedAndTheyRiseInDifficulty)
{
    Chart marked = shippedChart();
    SeaTrial trial(shippedChart());
    ASSERT_GE(trial.mapCount(), 12);
    EXPECT_EQ(trial.mapName(0), "Home waters");
    double before = 0;
    for (int m = 0; m < trial.mapCount(); ++m) {
        const QString name = trial.mapName(m);
        EXPECT_FALSE(name.isEmpty()) << "map " << m << " has no name";
        const SeaFigures f = trial.prove(m, 1, 20);
        const double difficulty = difficultyOf(f);
        EXPECT_GE(f.winShare(), kProvedShare) << "map " << m << " " << qPrintable(name) << ": won " << f.wins << "/20";
        EXPECT_GE(difficulty, before - kDifficultyNoise)
            << "map " << m << " " << qPrintable(name) << " is easier than the map before it";
        EXPECT_EQ(marked.mapDifficulty(m), difficultyMarks(difficulty))
            << "map " << m << " " << qPrintable(name) << " carries another difficulty than its proof's " << difficulty;
        const MedalTimes medals = medalTimesOf(f);
        EXPECT_EQ(marked.mapMedalTimes(m), medals)
            << "map " << m << " " << qPrintable(name) << " carries other medal times than its proof's: silver "
            << medals.silverTicks << ", gold " << medals.goldTicks;
        before = difficulty;
    }
}

TEST(SeaTrial, AQuickSeaIsWonOnEverySeedWithItsFigures)
{
    // Two ports side by side in open water: a shuttle that wins as soon as
    // the head start is made up.
    SeaTrial trial(chartOf(chartXml(isleXml(50, 50) + isleXml(150, 50), "")));
    const SeaFigures f = trial.prove(0, 1, 3);
    EXPECT_EQ(f.wins, 3);
    EXPECT_EQ(f.commonLoss, Finish(Outcome::Won));
    // 1,500 ticks of clean sailing, plus the stays in port.
    EXPECT_GT(f.medianTicks, 1500);
    EXPECT_LT(f.medianTicks, 2000);
    EXPECT_EQ(f.hullMargin, kSoundHull);
    EXPECT_GT(f.fuelMargin, 0);
    EXPECT_LT(difficultyOf(f), 2);
}

TEST(SeaTrial, EachWayOfEndingIsCounted)
{
    const struct {
        const char *name;
        std::string chart;
        Finish finish;
    } cases[] = {
        // No second port: the captain stays in port until time runs out.
        {"one island", chartXml(isleXml(50, 50), ""), Finish()},
        // The only other port lies beyond the start fuel: the captain waits
        // in port for a while, then tries, and the tank runs dry.
        {"port beyond the fuel", chartXml(isleXml(50, 50) + isleXml(450, 340), ""), Finish(Outcome::LostFuel)},
        // A rock that takes the whole hull at once, over the home port.
        {"wreck", chartXml(isleXml(50, 50) + isleXml(150, 50), rockXml(50, 50, 400, 200)), Finish(Outcome::LostWreck)},
    };
    for (const auto &c : cases) {
        SeaTrial trial(chartOf(c.chart));
        const TrialVoyage v = trial.sail(0, 1);
        EXPECT_EQ(v.finish, c.finish) << c.name;
        const SeaFigures f = trial.prove(0, 1, 1);
        EXPECT_EQ(f.wins, 0) << c.name;
        EXPECT_EQ(f.commonLoss, c.finish) << c.name;
        EXPECT_EQ(difficultyOf(f), 17) << c.name;
    }
}

std::vector<SurveyNote::Kind> kindsOf(const SeaSurvey &s)
{
    std::vector<SurveyNote::Kind> kinds;
    for (const SurveyNote &n : s.notes)
        kinds.push_back(n.kind);
    return kinds;
}

TEST(SeaSurvey, WarnsOfWhatMakesASeaHardOrImpossible)
{
    using K = SurveyNote::Kind;
    const struct {
        const char *name;
        std::string chart;
        std::vector<K> kinds;
        int object;
    } cases[] = {
        {"a fair sea", chartXml(isleXml(50, 50) + isleXml(150, 60), rockXml(100, 200, 30, 2)), {}, -1},
        {"one island", chartXml(isleXml(50, 50), ""), {K::FewIslands}, -1},
        {"no island", chartXml("", rockXml(100, 100, 30, 2)), {K::FewIslands}, -1},
        // 150 px from the start on its fuel: the second port's square begins
        // 135 px away; the third lies 255 px from the second's centre.
        {"first hop just reaches", chartXml(isleXml(50, 50) + isleXml(200, 50), ""), {}, -1},
        {"no first hop", chartXml(isleXml(50, 50) + isleXml(216, 50), ""), {K::NoFirstHop}, -1},
        {"port beyond a full tank",
         chartXml(isleXml(50, 50) + isleXml(150, 50) + isleXml(420, 50), ""),
         {K::OutOfReach},
         2},
        {"home port only from another", chartXml(isleXml(400, 300) + isleXml(150, 50), ""), {K::OutOfReach}, 0},
        {"island under a rock",
         chartXml(isleXml(50, 50) + isleXml(150, 60), rockXml(150, 70, 30, 5)),
         {K::UnderRock},
         1},
        {"island at a rock's edge", chartXml(isleXml(50, 50) + isleXml(150, 60), rockXml(150, 75, 30, 5)), {}, -1},
        {"island outside", chartXml(isleXml(50, 50) + isleXml(150, 60) + isleXml(-5, 100), ""), {K::Outside}, 2},
        {"rock outside", chartXml(isleXml(50, 50) + isleXml(150, 60), rockXml(100, 369, 30, 1)), {K::Outside}, 2},
        {"on the edge is inside", chartXml(isleXml(50, 50) + isleXml(150, 60) + isleXml(0, 0), ""), {}, -1},
    };
    for (const auto &c : cases) {
        VoyageFixture f;
        f.start(c.chart);
        const SeaSurvey s = surveySea(f.world);
        EXPECT_EQ(kindsOf(s), c.kinds) << c.name;
        if (c.object >= 0 && !s.notes.empty()) {
            EXPECT_EQ(s.notes[0].object, c.object) << c.name;
        }
    }
}

TEST(SeaSurvey, NamesTheRockOverAnIslandAndCountsPastTheListsEnd)
{
    std::string isles = isleXml(50, 50) + isleXml(150, 60), rocks = rockXml(300, 300, 10, 1);
    for (int i = 0; i < kMostNotesOfAKind + 5; ++i)
        isles += isleXml(-10 - i, 100);
    rocks += rockXml(150, 60, 40, 3);
    VoyageFixture f;
    f.start(chartXml(isles, rocks));
    const SeaSurvey s = surveySea(f.world);
    ASSERT_EQ(int(s.notes.size()), 1 + kMostNotesOfAKind);
    EXPECT_EQ(s.notes[0].kind, SurveyNote::Kind::UnderRock);
    EXPECT_EQ(s.notes[0].rock, s.islands + 1);
    EXPECT_EQ(s.unlisted, 5);
}

TEST(SeaSurvey, FindsNothingToWarnOfInTheHomeWaters)
{
    VoyageFixture f;
    f.startShippedChart(1);
    EXPECT_TRUE(surveySea(f.world).notes.empty());
}

}  // namespace
