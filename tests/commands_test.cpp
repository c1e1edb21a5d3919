// The player's commands: the helm loop, the lever, GO, fuel and repair.
#include "testkit.h"

#include <gtest/gtest.h>

namespace {

const std::string kTwoPorts = chartXml(isleXml(50, 50) + isleXml(200, 60), "");

// A voyage in its home port of a sea of two ports.
struct Commands : ::testing::Test {
    VoyageFixture f;
    void SetUp() override { f.start(kTwoPorts); }
};

// Holds the helm for the given number of steps, then lets go; the game
// ticks every 200 ms of the helm's pauses meanwhile, as the window's timer.
void hold(VoyageFixture &f, int turnStep, int steps)
{
    int served = 0, sinceTick = 0;
    f.view.onProcessEvents = [&] {
        // Passes stand for steps here, which holds while the ticks below come often enough to
        // leave room for a step in each pass.
        if (++served == steps) {
            f.voyage.releaseHelm();
        } else if ((sinceTick += kHelmPauseMs) >= kTickIntervalMs) {
            // Subtracting the interval instead of zeroing keeps the remainder, so the ticks hold
            // their average rate even if the pause does not divide 200 ms evenly.
            sinceTick -= kTickIntervalMs;
            f.voyage.tick();
        }
    };
    f.voyage.holdHelm(turnStep);
    // The callback refers to this function's locals, so it must not outlive the call.
    f.view.onProcessEvents = nullptr;
}

TEST(Helm, TurnsThreeDegreesAStepAndWrapsOnlyAbove360)
{
    // Passing 360 sets the heading to 0 and does not carry the excess: 359 + 3 = 362 gives 0, not
    // 2. Exactly 360 stays, so 121 steps from 0 reach 360 at the 120th and 0 at the last. Negative
    // headings run on unwrapped: 130 steps of -3 give -390.
    const struct {
        double from;
        int turnStep, steps;
        double to;
    } cases[] = {
        {0, 3, 1, 3},       {357, 3, 1, 360}, {357, 3, 2, 0}, {0, -3, 1, -3},
        {0, -3, 130, -390}, {0, 3, 121, 0},   {359, 3, 1, 0}, {360, -3, 1, 357},
    };
    for (const auto &c : cases) {
        VoyageFixture held, stepped;
        held.start(kTwoPorts);
        stepped.start(kTwoPorts);
        held.ship().heading = stepped.ship().heading = c.from;
        hold(held, c.turnStep, c.steps);
        for (int i = 1; i <= c.steps; ++i) {
            stepped.voyage.turnHelm(c.turnStep);  // the loop's steps, one at a time
            // Without this tick turnHelm() would refuse the steps beyond the limit, and the long
            // cases would fall behind the held helm.
            if (i % kMostHelmStepsATick == 0)
                stepped.voyage.tick();  // a tick holds no more
        }
        EXPECT_DOUBLE_EQ(held.ship().heading, c.to) << c.from << " by " << c.turnStep << " x" << c.steps;
        EXPECT_EQ(stepped.ship().heading, held.ship().heading);
        EXPECT_EQ(stepped.view.frames, 0) << "a single step neither draws nor waits";
    }
}

TEST_F(Commands, EachHelmStepDrawsServesEventsAndWaits)
{
    hold(f, 3, 4);
    EXPECT_EQ(f.view.frames, 4);
    EXPECT_EQ(f.view.processed, 4);
    EXPECT_EQ(f.view.waits, 4);
    EXPECT_FALSE(f.voyage.isHelmHeld());
}

TEST_F(Commands, APressReleasedWithinOneStepStillTurnsOnce)
{
    f.voyage.releaseHelm();  // a release before the press: no effect on the loop
    // The release arrives while the first pass serves events, by which time the step has been
    // made.
    hold(f, -3, 1);
    EXPECT_EQ(f.ship().heading, -3);
}

TEST_F(Commands, AHelmWithoutATickStopsAtTheMostATickHoldsAndKeepsItsPace)
{
    int served = 0;
    f.view.onProcessEvents = [&] {
        // No tick comes, so two thirds of these passes find no room to step. This 3 counts passes
        // per allowed step; the 3 in the headings below is degrees.
        if (++served == 3 * kMostHelmStepsATick)
            f.voyage.releaseHelm();
    };
    f.voyage.holdHelm(3);
    EXPECT_EQ(f.ship().heading, 3 * kMostHelmStepsATick);
    EXPECT_EQ(f.view.waits, 3 * kMostHelmStepsATick) << "a pause after every pass, stepped or not";
    // Single steps hold to the same rule: the next tick has room again.
    f.voyage.turnHelm(3);
    // Refused: the hold used up the tick's allowance, which single steps share.
    EXPECT_EQ(f.ship().heading, 3 * kMostHelmStepsATick);
    f.voyage.tick();
    f.voyage.turnHelm(3);
    EXPECT_EQ(f.ship().heading, 3 * kMostHelmStepsATick + 3);
}

TEST_F(Commands, APressOnAFullTickGetsItsStepInTheNextUnlessThePlayStops)
{
    enum class Then { Tick, Pause, End, NewGame };
    const struct {
        Then then;
        double heading;  // steps of the press after the full tick
        bool underWay;
    } cases[] = {
        {Then::Tick, 3, true},
        {Then::Pause, 0, true},
        {Then::End, 0, false},
        {Then::NewGame, 0, true},
    };
    for (const auto &c : cases) {
        VoyageFixture v;
        v.start(kTwoPorts);
        // Uses up the tick's allowance, so the press below has to wait; the heading is then zeroed
        // to show that press alone.
        for (int i = 0; i < kMostHelmStepsATick; ++i)
            v.voyage.turnHelm(-3);
        v.ship().heading = 0;
        int served = 0;
        v.view.onProcessEvents = [&] {
            ++served;
            if (served == 1)
                v.voyage.releaseHelm();  // a tap: let go before its step could come
            // Passes 1 and 2 find the tick full. On the third the case's event comes: a tick makes
            // room and the waiting step is made in pass 4, while the other events drop the press
            // and end the loop at 3.
            if (served != 3)
                return;
            switch (c.then) {
            case Then::Tick:
                v.voyage.tick();
                break;
            case Then::Pause:
                v.voyage.setPaused(true);
                break;
            case Then::End:
                v.ship().fuel = 0;
                v.ship().inPort = false;
                v.voyage.tick();  // lost, and No to another game
                v.view.answers.clear();
                break;
            case Then::NewGame:
                v.voyage.newGame();
                break;
            }
        };
        v.view.answers = {false};
        v.voyage.holdHelm(3);
        EXPECT_EQ(v.ship().heading, c.heading) << int(c.then);
        EXPECT_EQ(v.voyage.isUnderWay(), c.underWay) << int(c.then);
        EXPECT_FALSE(v.voyage.isHelmTurning());
        EXPECT_EQ(served, c.then == Then::Tick ? 4 : 3) << "the loop ends once the press had its step";
    }
}

TEST_F(Commands, APressWhileTheHelmStillTurnsJoinsItAndReturnsAtOnce)
{
    int served = 0, servedInside = -1;
    f.view.onProcessEvents = [&] {
        ++served;
        if (served == 1) {
            f.voyage.releaseHelm();
            f.voyage.holdHelm(-3);  // the other panel, pressed during the first step's pause
            // Read after the inner call returns: a nested loop would have served more passes and
            // raised the count above 1.
            servedInside = served;
        } else if (served == 3) {
            f.voyage.releaseHelm();
        }
    };
    f.voyage.holdHelm(3);
    EXPECT_EQ(servedInside, 1) << "the second press returned without a loop of its own";
    EXPECT_EQ(f.ship().heading, 3 - 3 - 3) << "one step one way, then the other way until let go";
    EXPECT_EQ(f.view.waits, 3);
}

TEST_F(Commands, TheHelmLetsGoWhenTheWindowCloses)
{
    int served = 0;
    f.view.onProcessEvents = [&] {
        // Nothing releases the helm here, so a loop that ignored the closed window would hang the
        // test.
        if (++served == 3)
            f.view.closeWindow();
    };
    f.voyage.holdHelm(3);
    EXPECT_EQ(served, 3);
}

TEST_F(Commands, TheHelmLetsGoWhenTheGameEndsWhileHeld)
{
    // A tick during the hold finds the tank dry at sea; the player says Yes.
    f.voyage.setSail();
    f.ship().fuel = 0;
    // Yes starts a new game, yet the old press must not go on turning the new ship.
    f.view.answers = {true};
    int served = 0;
    f.view.onProcessEvents = [&] {
        if (++served == 2)
            f.voyage.tick();
    };
    f.voyage.holdHelm(3);
    EXPECT_EQ(served, 2);
    EXPECT_EQ(f.view.messages, (QStringList{"You lost this game!", "Play new game?"}));
}

TEST(PortCommands, BuyingFuelNeedsMoreThan50AndATankBelowCapacity)
{
    // Fuel comes 50 units for 50 money, and the player must hold more than the price: 50 is
    // refused, 51 leaves 1. The tank is compared with 500 before filling and not capped after, so
    // 499.5 becomes 549.5.
    const struct {
        int money;
        double fuel;
        int moneyAfter;
        double fuelAfter;
        const char *message;
    } cases[] = {
        {50, 100, 50, 100, "You not enought money to buy fuel"},
        {0, 500, 0, 500, "You not enought money to buy fuel"},  // money is tested first
        {51, 100, 1, 150, nullptr},
        {1000, 499.5, 950, 549.5, nullptr},
        {1000, 480, 950, 530, nullptr},
        {1000, 500, 1000, 500, "You not buy more fuel"},
        {1000, 530, 1000, 530, "You not buy more fuel"},
    };
    for (const auto &c : cases) {
        VoyageFixture f;
        f.start(kTwoPorts);
        // A figure no purchase yields: still -1 afterwards means a refusal left the panel alone.
        f.view.money = -1;
        f.ship().money = c.money;
        f.ship().fuel = c.fuel;
        f.voyage.buyFuel();
        EXPECT_EQ(f.ship().money, c.moneyAfter) << c.money << "/" << c.fuel;
        EXPECT_DOUBLE_EQ(f.ship().fuel, c.fuelAfter) << c.money << "/" << c.fuel;
        EXPECT_EQ(f.view.messages, c.message ? QStringList{c.message} : QStringList()) << c.money << "/" << c.fuel;
        EXPECT_EQ(f.view.money, c.message ? -1 : c.moneyAfter);
    }
}

TEST(PortCommands, ARepairCostsFifteenAHullPointRoundedToEven)
{
    // The price is (100 - hull) * 15 with halves going to the even number: hull 98.5 gives 22.5,
    // so 22, and 99.5 gives 7.5, so 8. Unlike fuel, having exactly the price is enough. A whole
    // hull costs 0 and is not refused.
    const struct {
        double hull;
        int money, moneyAfter;
        double hullAfter;
        bool refused;
    } cases[] = {
        {100, 0, 0, 100, false},  {98.5, 22, 0, 100, false}, {99.5, 8, 0, 100, false},     {98.5, 21, 21, 98.5, true},
        {50, 750, 0, 100, false}, {50, 749, 749, 50, true},  {10, 5000, 3650, 100, false},
    };
    for (const auto &c : cases) {
        VoyageFixture f;
        f.start(kTwoPorts);
        f.view.hull = -1;
        f.ship().hull = c.hull;
        f.ship().money = c.money;
        f.voyage.repairShip();
        EXPECT_EQ(f.ship().money, c.moneyAfter) << c.hull << "/" << c.money;
        EXPECT_DOUBLE_EQ(f.ship().hull, c.hullAfter) << c.hull << "/" << c.money;
        EXPECT_EQ(f.view.messages, c.refused ? QStringList{"Not eought money to repair ship"} : QStringList());
        EXPECT_EQ(f.view.hull, c.refused ? -1 : 100);
        if (!c.refused) {
            EXPECT_EQ(f.view.money, c.moneyAfter);
        }
    }
}

TEST(PortCommands, MoneyStopsAtTheLimitsOfIntWhateverTheHull)
{
    // A rock of very negative damage lifts the hull far above 100: its
    // repair pays, up to the largest sum, and a new port adds nothing beyond.
    const struct {
        double hull;
        int money, moneyAfter;
    } cases[] = {
        {1e12, 0, INT_MAX},  // price rounded to INT_MIN
        {1e12, INT_MAX, INT_MAX},
        {100 + 1000.0 / 15, 5, 1005},  // a plain negative price
        {-1e12, INT_MAX, 0},           // price INT_MAX, and the player has it
    };
    for (const auto &c : cases) {
        VoyageFixture f;
        f.start(kTwoPorts);
        f.ship().hull = c.hull;
        f.ship().money = c.money;
        f.voyage.repairShip();
        EXPECT_EQ(f.ship().money, c.moneyAfter) << c.hull << "/" << c.money;
    }
    VoyageFixture f;
    f.start(kTwoPorts);
    f.ship().money = INT_MAX;
    // The ship must be at sea for the tick to dock it at the island added below.
    f.ship().inPort = false;
    f.add(SeaObject::Kind::Island, f.ship().x, f.ship().y, 30);  // a new port under the ship
    f.voyage.tick();
    EXPECT_TRUE(f.ship().inPort);
    EXPECT_EQ(f.ship().money, INT_MAX);
}

TEST_F(Commands, GoSetsSailWithoutTestsAndADryTankLosesAtTheTicksEnd)
{
    f.ship().fuel = 0;
    f.voyage.setSail();
    EXPECT_FALSE(f.ship().inPort);
    // Leaving port switches the port's commands off in the view at once, before any tick.
    EXPECT_FALSE(f.view.portEnabled);
    EXPECT_TRUE(f.view.messages.isEmpty());
    f.voyage.tick();
    EXPECT_EQ(f.ship().x, 50);
    EXPECT_EQ(f.view.messages, (QStringList{"You lost this game!", "Play new game?"}));
}

TEST_F(Commands, TheLeverSetsTheSpeedWhichANewGameKeeps)
{
    f.voyage.setSpeed(-1);
    EXPECT_EQ(f.ship().speed, -1);
    f.voyage.newGame();
    EXPECT_EQ(f.ship().speed, -1);
}

TEST(CommandsWithoutShip, DoNothingAfterAFailedStart)
{
    VoyageFixture f;
    // No chart was loaded, so start() fails and the voyage has no ship for the commands below.
    EXPECT_EQ(errorOf([&] { f.voyage.start(0, 1); }), "No active document");
    // Nothing would release this press, so it must return without entering the loop.
    f.voyage.holdHelm(3);
    f.voyage.turnHelm(3);
    f.voyage.releaseHelm();
    f.voyage.setSpeed(2);
    f.voyage.setSail();
    f.voyage.buyFuel();
    f.voyage.repairShip();
    f.voyage.newGame();
    f.voyage.setPaused(true);
    EXPECT_FALSE(f.voyage.hasSea());
    EXPECT_TRUE(f.view.messages.isEmpty());
    EXPECT_EQ(f.view.frames, 0);
    // Still on, as setSail() had no ship to take out of port.
    EXPECT_TRUE(f.view.portEnabled);
}

}  // namespace
