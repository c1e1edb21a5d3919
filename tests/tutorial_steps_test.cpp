// The tutorial's steps: each waits for its own act and no other, in order,
// through a real voyage; a win ends them from any step; every step has its
// own line. And the tutorial's sea: the captain wins it from the tutorial's
// start well within two minutes.
#include "captain/captain.h"
#include "rules/silent_view.h"
#include "rules/tutorial_steps.h"
#include "testkit.h"

#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

namespace {

using Step = TutorialStep;

// Home port at (50, 50), a port at (120, 50) and a far one; the ship is moved
// where a case wants it. Sounds reach the steps as the window passes them on:
// the tick's sounds first, then the sea after it.
struct TutorialVoyage : VoyageFixture {
    TutorialSteps steps;

    TutorialVoyage()
    {
        start(chartXml(isleXml(50, 50) + isleXml(120, 50) + isleXml(400, 300), ""));
        ship().fuel = 5000;
        look();
    }
    void look()
    {
        for (std::size_t s = heard_; s < view.sounds.size(); ++s)
            steps.heard(view.sounds[s].first);
        heard_ = view.sounds.size();
        steps.look(world, voyage.isUnderWay());
    }
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i) {
            voyage.tick();
            look();
        }
    }
    void dock()  // onto the port at (120, 50)
    {
        ship().x = 120;
        ship().y = 50;
        ticks(1);
    }

private:
    std::size_t heard_ = 0;
};

TEST(TutorialSteps, EachStepWaitsForItsOwnActInOrder)
{
    TutorialVoyage v;
    EXPECT_EQ(v.steps.step(), Step::SetSail);
    v.ticks(3);
    EXPECT_EQ(v.steps.step(), Step::SetSail);  // time in port is no act
    v.voyage.setSail();
    v.ticks(1);
    EXPECT_EQ(v.steps.step(), Step::Steer);
    v.ship().x = 300;  // far from any port, sailing straight
    v.ship().y = 200;
    v.ticks(5);
    EXPECT_EQ(v.steps.step(), Step::Steer);
    v.voyage.turnHelm(-3);
    v.ticks(1);
    EXPECT_EQ(v.steps.step(), Step::Dock);
    v.dock();
    EXPECT_EQ(v.steps.step(), Step::BuyFuel);
    v.voyage.repairShip();  // the wrong port button
    v.look();
    EXPECT_EQ(v.steps.step(), Step::BuyFuel);
    v.ship().fuel = 100;
    v.voyage.buyFuel();
    v.look();
    EXPECT_EQ(v.steps.step(), Step::Repair);
    v.voyage.repairShip();
    v.look();
    EXPECT_EQ(v.steps.step(), Step::WatchAverage);
    // The average rises in port too (it is below 100), a point every few ticks here.
    const int from = v.view.reputation;
    while (v.steps.step() == Step::WatchAverage && v.ship().ticksSailed < 1000)
        v.ticks(1);
    EXPECT_EQ(v.steps.step(), Step::KeepOutOfClouds);
    EXPECT_GE(v.view.reputation, from + kTutorialAverageRise);
    v.ticks(kTutorialClearTicks);
    EXPECT_EQ(v.steps.step(), Step::KeepOutOfClouds) << "ticks in port do not count";
    v.voyage.setSail();
    v.ship().x = 300;
    v.ship().y = 200;
    v.ship().speed = 0;
    v.ticks(kTutorialClearTicks - 1);
    EXPECT_EQ(v.steps.step(), Step::KeepOutOfClouds);
    v.ticks(1);
    EXPECT_EQ(v.steps.step(), Step::Win);
    EXPECT_FALSE(v.steps.heard(Sound::Docking));
    EXPECT_TRUE(v.steps.heard(Sound::Won));
    EXPECT_EQ(v.steps.step(), Step::Done);
}

TEST(TutorialSteps, AShortcutCompletesWhatItImpliesAndACloudStartsTheCountAgain)
{
    {
        SCOPED_TRACE("a docking without a turn: the turn was not needed");
        TutorialVoyage v;
        v.voyage.setSail();
        v.dock();
        EXPECT_EQ(v.steps.step(), Step::BuyFuel);
    }
    {
        SCOPED_TRACE("a cloud halfway: the clear ticks count from its end");
        TutorialVoyage v;
        v.voyage.setSail();
        v.dock();
        v.ship().fuel = 100;
        v.voyage.buyFuel();
        v.voyage.repairShip();
        v.look();
        while (v.steps.step() == Step::WatchAverage && v.ship().ticksSailed < 1000)
            v.ticks(1);
        ASSERT_EQ(v.steps.step(), Step::KeepOutOfClouds);
        v.voyage.setSail();
        v.ship().x = 300;
        v.ship().y = 200;
        v.ship().speed = 0;
        v.ticks(kTutorialClearTicks - 1);
        SeaObject &cloud = v.add(SeaObject::Kind::Cloud, 300, 200, 40);
        v.ticks(1);
        cloud.x = 450;  // gone by
        v.world.contacts.forget();
        v.ticks(kTutorialClearTicks - 1);
        EXPECT_EQ(v.steps.step(), Step::KeepOutOfClouds);
        v.ticks(1);
        EXPECT_EQ(v.steps.step(), Step::Win);
    }
}

TEST(TutorialSteps, AWinEndsItFromAnyStepAndNothingMovesAfter)
{
    for (int s = 0; s < int(Step::Done); ++s) {
        SCOPED_TRACE(s);
        // Walked to step s by its heard acts where it can; the seen ones are skipped through the sea.
        TutorialVoyage v;
        v.voyage.setSail();
        if (s >= int(Step::BuyFuel))
            v.dock();
        if (s >= int(Step::Repair)) {
            v.ship().fuel = 100;
            v.voyage.buyFuel();
        }
        if (s >= int(Step::WatchAverage))
            v.voyage.repairShip();
        v.look();
        EXPECT_TRUE(v.steps.heard(Sound::Won));
        EXPECT_EQ(v.steps.step(), Step::Done);
        EXPECT_FALSE(v.steps.heard(Sound::Won));
        EXPECT_FALSE(v.steps.heard(Sound::Repair));
        EXPECT_FALSE(v.steps.look(v.world, v.voyage.isUnderWay()));
        EXPECT_EQ(v.steps.step(), Step::Done);
    }
}

TEST(TutorialSteps, EveryStepHasALineOfItsOwnWithItsFiguresFilledIn)
{
    QSet<QString> lines;
    for (int s = 0; s <= int(Step::Done); ++s) {
        const QString line = tutorialText(Step(s));
        EXPECT_FALSE(line.isEmpty()) << s;
        EXPECT_FALSE(line.contains('%')) << line.toStdString();
        lines.insert(line);
    }
    EXPECT_EQ(lines.size(), int(Step::Done) + 1);
    EXPECT_TRUE(tutorialText(Step::Win).contains("100"));
    EXPECT_TRUE(tutorialText(Step::Dock).contains("500"));
}

// The most a tutorial's win may take: two minutes of sea time.
constexpr int kTutorialWinTicks = 2 * 60 * kTicksPerSecond;

TEST(TutorialSea, TheCaptainWinsItFromTheTutorialsStartWithinTwoMinutes)
{
    QFile file(QString::fromLatin1(kTutorialChart));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    SilentView view;
    Voyage voyage(view, ImageList::loadGamePictures());
    voyage.loadChartBytes(file.readAll());
    voyage.begin(tutorialStart());
    Captain captain(voyage, voyage);
    TutorialSteps steps;
    steps.look(voyage.world(), voyage.isUnderWay());
    while (voyage.isUnderWay() && voyage.world().ship->ticksSailed < kTutorialWinTicks) {
        captain.act();
        voyage.tick();
        steps.look(voyage.world(), voyage.isUnderWay());
    }
    ASSERT_FALSE(voyage.isUnderWay()) << "not over after " << kTutorialWinTicks << " ticks";
    const Ship &ship = *voyage.world().ship;
    EXPECT_GE(ship.reputation / ship.ticks, kWinningAverage);
    EXPECT_GE(ship.portsDocked, 2) << "the first port alone does not win it";
    EXPECT_GE(int(steps.step()), int(TutorialStep::BuyFuel)) << "the steps came as it sailed";
}

}  // namespace
