// The reference captain: it plays only through the player's commands, at a
// player's pace, the same way every time, and follows a new game.
#include "captain/sea_trial.h"
#include "testkit.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Hands that write down every command, by the tick it was given in, and
// pass it on to the voyage.
class RecordingHands : public PlayerCommands {
public:
    explicit RecordingHands(Voyage &voyage) : voyage_(voyage) {}
    std::vector<std::vector<std::string>> ticks{{}};  // the commands of each tick

    void turnHelm(int step) override
    {
        pass("helm " + std::to_string(step), [&] { voyage_.turnHelm(step); });
    }
    void setSpeed(int position) override
    {
        pass("speed " + std::to_string(position), [&] { voyage_.setSpeed(position); });
    }
    void setSail() override
    {
        pass("go", [&] { voyage_.setSail(); });
    }
    void buyFuel() override
    {
        pass("fuel", [&] { voyage_.buyFuel(); });
    }
    void repairShip() override
    {
        pass("repair", [&] { voyage_.repairShip(); });
    }

private:
    template <class F> void pass(const std::string &command, F &&f)
    {
        ticks.back().push_back(command);
        f();
    }
    Voyage &voyage_;
};

// Gives a recorded tick's commands to a voyage, as the captain gave them.
void replay(Voyage &voyage, const std::vector<std::string> &commands)
{
    for (const std::string &c : commands) {
        const auto space = c.find(' ');
        const std::string name = c.substr(0, space);
        const int value = space == std::string::npos ? 0 : std::stoi(c.substr(space + 1));
        if (name == "helm")
            voyage.turnHelm(value);
        else if (name == "speed")
            voyage.setSpeed(value);
        else if (name == "go")
            voyage.setSail();
        else if (name == "fuel")
            voyage.buyFuel();
        else
            voyage.repairShip();
    }
}

// Everything of the sea a voyage may change, as numbers.
std::vector<double> stateOf(const World &w)
{
    const Ship &s = *w.ship;
    std::vector<double> v{s.x,
                          s.y,
                          s.heading,
                          s.speed,
                          s.fuel,
                          s.hull,
                          double(s.money),
                          double(s.ticks),
                          s.reputation,
                          double(s.ticksInPort),
                          double(s.inPort),
                          double(s.lastPort)};
    for (const auto &o : w.objects)
        v.insert(v.end(), {o->x, o->y, o->heading, o->speed, double(o->side), o->damage, o->penalty});
    return v;
}

struct Sailed {
    std::vector<std::vector<std::string>> commands;
    std::vector<double> end;
    QStringList messages;
};

// A voyage on map `map` of the shipped chart with the captain at the helm,
// through recording hands, until it ends.
Sailed sailShipped(int map, std::uint32_t seed)
{
    VoyageFixture f;
    f.voyage.loadChart(shippedChartPath());
    f.voyage.start(map, seed);
    RecordingHands hands(f.voyage);
    Captain captain(f.voyage, hands);
    while (f.voyage.isUnderWay() && f.ship().ticksSailed < kTrialTicks) {
        captain.act();
        f.voyage.tick();
        hands.ticks.emplace_back();
    }
    return {hands.ticks, stateOf(f.world), f.view.messages};
}

TEST(Captain, PlaysOnlyThroughThePlayersCommands)
{
    // The same voyage again, with only the recorded commands given before
    // each tick, ends in exactly the same sea: the captain changed nothing
    // but through them.
    const Sailed sailed = sailShipped(0, 7);
    VoyageFixture f;
    f.voyage.loadChart(shippedChartPath());
    f.voyage.start(0, 7);
    for (std::size_t t = 0; t + 1 < sailed.commands.size(); ++t) {
        replay(f.voyage, sailed.commands[t]);
        f.voyage.tick();
    }
    EXPECT_EQ(stateOf(f.world), sailed.end);
    EXPECT_EQ(f.view.messages, sailed.messages);
    EXPECT_EQ(sailed.messages.value(0), "You are winner!");
}

TEST(Captain, CommandsAtAPlayersPaceAndIsNeverRefused)
{
    const Sailed sailed = sailShipped(8, 3);
    int helmSteps = 0, clicks = 0;
    for (const auto &tick : sailed.commands) {
        int steps = 0, buttons = 0;
        for (const std::string &c : tick) {
            if (c.rfind("helm ", 0) == 0) {
                EXPECT_TRUE(c == "helm 3" || c == "helm -3") << c;
                ++steps;
            } else if (c == "go" || c == "fuel" || c == "repair") {
                ++buttons;
            }
        }
        EXPECT_LE(steps, kHelmStepsPerTick);
        EXPECT_LE(buttons, 1);
        helmSteps += steps;
        clicks += buttons;
    }
    EXPECT_GT(helmSteps, 100);
    EXPECT_GT(clicks, 10);
    // A refused purchase or repair would have shown its message: only the
    // end of the game was told.
    EXPECT_EQ(sailed.messages, QStringList({"You are winner!", "Play new game?"}));
}

TEST(Captain, GivesTheSameCommandsOnTheSameSeaAndSeed)
{
    const Sailed a = sailShipped(10, 5), b = sailShipped(10, 5), other = sailShipped(10, 6);
    EXPECT_EQ(a.commands, b.commands);
    EXPECT_EQ(a.end, b.end);
    EXPECT_NE(a.commands, other.commands);
}

TEST(Captain, GivesNoCommandWhileTheGameIsPausedOrOver)
{
    VoyageFixture f;
    f.startShippedChart(1);
    RecordingHands hands(f.voyage);
    Captain captain(f.voyage, hands);
    f.voyage.setPaused(true);
    captain.act();
    f.voyage.setPaused(false);
    // An empty tank at sea: the game is lost, and no new one is wanted.
    f.ship().fuel = 0;
    f.ship().inPort = false;
    f.voyage.tick();
    ASSERT_FALSE(f.voyage.isUnderWay());
    captain.act();
    EXPECT_EQ(hands.ticks, std::vector<std::vector<std::string>>{{}});
}

TEST(Captain, FollowsANewGameOnAnotherSea)
{
    // The window may start another sea at any time; the captain makes for
    // that sea's ports from then on.
    VoyageFixture f;
    f.start(chartXml(isleXml(50, 50) + isleXml(150, 50), ""));
    Captain captain(f.voyage, f.voyage);
    for (int t = 0; t < 20; ++t) {
        captain.act();
        f.voyage.tick();
    }
    EXPECT_EQ(captain.target(), 1);
    f.voyage.loadChartBytes(
        QByteArray::fromStdString(chartXml(isleXml(50, 50) + isleXml(50, 300) + isleXml(50, 150), "")));
    f.voyage.startOn(0);
    for (int t = 0; t < 200 && f.ship().lastPort == 0; ++t) {
        captain.act();
        f.voyage.tick();
    }
    EXPECT_EQ(f.ship().lastPort, 2);
    EXPECT_EQ(f.ship().x, 50);
    EXPECT_EQ(f.ship().y, 150);
}

}  // namespace
