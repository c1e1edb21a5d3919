// The player's commands: the helm loop, the lever, GO, fuel and repair.
#include "testkit.h"

#include <gtest/gtest.h>

namespace {

struct Commands : ::testing::Test {
    TVoyageFixture f;
    void SetUp() override { f.Start(ChartXml(Isle(50, 50) + Isle(200, 60), "")); }

    // Holds the helm for the given number of steps, then lets go.
    void Hold(int tag, int steps)
    {
        int served = 0;
        f.view.onProcessEvents = [&] {
            if (++served == steps)
                f.voyage.HelmUp();
        };
        f.voyage.HelmDown(tag);
        f.view.onProcessEvents = nullptr;
    }
};

TEST_F(Commands, TheHelmTurnsThreeDegreesAStepAndWrapsOnlyAbove360)
{
    const struct { double from; int tag, steps; double to; } cases[] = {
        {0, 3, 1, 3},  {357, 3, 1, 360}, {357, 3, 2, 0}, {0, -3, 1, -3}, {0, -3, 130, -390},
        {0, 3, 121, 0}, {359, 3, 1, 0},  {360, -3, 1, 357},
    };
    for (const auto &c : cases) {
        f.ship().Angle = c.from;
        Hold(c.tag, c.steps);
        EXPECT_DOUBLE_EQ(f.ship().Angle, c.to) << c.from << " by " << c.tag << " x" << c.steps;
    }
}

TEST_F(Commands, EachHelmStepDrawsServesEventsAndPauses)
{
    Hold(3, 4);
    EXPECT_EQ(f.view.frames, 4);
    EXPECT_EQ(f.view.processed, 4);
    EXPECT_EQ(f.view.pauses, 4);
    EXPECT_FALSE(f.world.Steering);
}

TEST_F(Commands, APressReleasedWithinOneStepStillTurnsOnce)
{
    f.voyage.HelmUp();  // a release before the press: no effect on the loop
    Hold(-3, 1);
    EXPECT_EQ(f.ship().Angle, -3);
}

TEST_F(Commands, TheHelmLetsGoWhenTheWindowCloses)
{
    int served = 0;
    f.view.onProcessEvents = [&] {
        if (++served == 3)
            f.view.CloseWindow();
    };
    f.voyage.HelmDown(3);
    EXPECT_EQ(served, 3);
}

TEST_F(Commands, TheHelmLetsGoWhenTheGameEndsWhileHeld)
{
    // A tick during the hold finds the tank dry at sea; the player says Yes.
    f.voyage.Go();
    f.ship().Fuel = 0;
    f.view.answers = {true};
    int served = 0;
    f.view.onProcessEvents = [&] {
        if (++served == 2)
            f.voyage.Tick();
    };
    f.voyage.HelmDown(3);
    EXPECT_EQ(served, 2);
    EXPECT_EQ(f.view.messages, (QStringList{"You lost this game!", "Play new game?"}));
}

TEST_F(Commands, BuyingFuelNeedsMoreThan50AndATankBelowCapacity)
{
    const struct { int money; double fuel; int moneyAfter; double fuelAfter; const char *message; } cases[] = {
        {50, 100, 50, 100, "You not enought money to buy fuel"},
        {0, 500, 0, 500, "You not enought money to buy fuel"},  // money is tested first
        {51, 100, 1, 150, nullptr},
        {1000, 499.5, 950, 549.5, nullptr},
        {1000, 480, 950, 530, nullptr},
        {1000, 500, 1000, 500, "You not buy more fuel"},
        {1000, 530, 1000, 530, "You not buy more fuel"},
    };
    for (const auto &c : cases) {
        f.view.messages.clear();
        f.view.money = -1;
        f.ship().Money = c.money;
        f.ship().Fuel = c.fuel;
        f.voyage.BuyFuel();
        EXPECT_EQ(f.ship().Money, c.moneyAfter) << c.money << "/" << c.fuel;
        EXPECT_DOUBLE_EQ(f.ship().Fuel, c.fuelAfter) << c.money << "/" << c.fuel;
        EXPECT_EQ(f.view.messages, c.message ? QStringList{c.message} : QStringList()) << c.money << "/" << c.fuel;
        EXPECT_EQ(f.view.money, c.message ? -1 : c.moneyAfter);
    }
}

TEST_F(Commands, ARepairCostsFifteenAHullPointRoundedToEven)
{
    const struct { double hull; int money, moneyAfter; double hullAfter; bool refused; } cases[] = {
        {100, 0, 0, 100, false}, {98.5, 22, 0, 100, false}, {99.5, 8, 0, 100, false},
        {98.5, 21, 21, 98.5, true}, {50, 750, 0, 100, false}, {50, 749, 749, 50, true},
        {10, 5000, 3650, 100, false},
    };
    for (const auto &c : cases) {
        f.view.messages.clear();
        f.view.hull = -1;
        f.ship().Hull = c.hull;
        f.ship().Money = c.money;
        f.voyage.Repair();
        EXPECT_EQ(f.ship().Money, c.moneyAfter) << c.hull << "/" << c.money;
        EXPECT_DOUBLE_EQ(f.ship().Hull, c.hullAfter) << c.hull << "/" << c.money;
        EXPECT_EQ(f.view.messages, c.refused ? QStringList{"Not eought money to repair ship"} : QStringList());
        EXPECT_EQ(f.view.hull, c.refused ? -1 : 100);
        if (!c.refused)
            EXPECT_EQ(f.view.money, c.moneyAfter);
    }
}

TEST_F(Commands, GoSetsSailWithoutTestsAndADryTankLosesAtTheTicksEnd)
{
    f.ship().Fuel = 0;
    f.voyage.Go();
    EXPECT_FALSE(f.ship().InPort);
    EXPECT_FALSE(f.view.portEnabled);
    EXPECT_TRUE(f.view.messages.isEmpty());
    f.voyage.Tick();
    EXPECT_EQ(f.ship().X, 50);
    EXPECT_EQ(f.view.messages, (QStringList{"You lost this game!", "Play new game?"}));
}

TEST_F(Commands, TheLeverSetsTheSpeedWhichANewGameKeeps)
{
    f.voyage.SetSpeed(-1);
    EXPECT_EQ(f.ship().Speed, -1);
    f.voyage.NewGame();
    EXPECT_EQ(f.ship().Speed, -1);
}

TEST(CommandsWithoutShip, DoNothingAfterAFailedStart)
{
    TVoyageFixture f;
    EXPECT_EQ(ErrorOf([&] { f.voyage.Initialize(1); }), "No active document");
    f.voyage.HelmDown(3);
    f.voyage.HelmUp();
    f.voyage.SetSpeed(2);
    f.voyage.Go();
    f.voyage.BuyFuel();
    f.voyage.Repair();
    EXPECT_EQ(f.world.Ship, nullptr);
    EXPECT_TRUE(f.view.messages.isEmpty());
    EXPECT_EQ(f.view.frames, 0);
    EXPECT_TRUE(f.view.portEnabled);
}

}  // namespace
