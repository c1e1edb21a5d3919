// A first voyage's hints: each at the moment it belongs to, in order, and
// once a voyage; and the second line of the outcome box, with the cause and
// the figures.
#include "rules/hint_cues.h"
#include "testkit.h"

#include <gtest/gtest.h>

namespace {

using Hints = std::vector<Hint>;

// Home port at (50, 50), a far port at (400, 300), the ship in the home
// port before GO, standing still wherever a case puts it. The hints are
// given as the window gives them: from the sounds a tick made, then from
// the sea after it.
struct HintedVoyage : VoyageFixture {
    HintCues hints;
    Hints given;

    HintedVoyage()
    {
        start(chartXml(isleXml(50, 50) + isleXml(400, 300), ""));
        ship().speed = 0;
        ship().fuel = 5000;  // never short of a port unless a case says so
        look();
    }
    void look()
    {
        if (auto h = hints.look(world, voyage.isUnderWay()))
            given.push_back(*h);
    }
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i) {
            const std::size_t before = view.sounds.size();
            voyage.tick();
            for (std::size_t s = before; s < view.sounds.size(); ++s)
                if (auto h = hints.heard(view.sounds[s].first))
                    given.push_back(*h);
            look();
        }
    }
    void sailTo(double x, double y)
    {
        voyage.setSail();
        ship().x = x;
        ship().y = y;
    }
};

TEST(HintCues, AFirstVoyageGetsEachHintAtItsMomentAndOnlyOnce)
{
    HintedVoyage v;
    EXPECT_EQ(v.given, Hints{Hint::SetSail});  // in the home port, before GO

    v.ticks(kShortStayTicks);
    EXPECT_EQ(v.given, Hints{Hint::SetSail});  // a short stay costs nothing yet
    v.ticks(1);
    EXPECT_EQ(v.given, (Hints{Hint::SetSail, Hint::LongStay}));

    const SeaObject &rock = v.add(SeaObject::Kind::Rock, 200, 100, 20);
    const SeaObject &cloud = v.add(SeaObject::Kind::Cloud, 200, 200, 20);
    v.sailTo(rock.x, rock.y);
    v.ticks(2);
    v.sailTo(cloud.x, cloud.y);
    v.ticks(2);
    v.sailTo(rock.x, rock.y);  // a second contact, a second cloud: no second hint
    v.ticks(1);
    v.sailTo(cloud.x, cloud.y);
    v.ticks(1);
    EXPECT_EQ(v.given, (Hints{Hint::SetSail, Hint::LongStay, Hint::Rock, Hint::Cloud}));

    v.sailTo(100, 250);
    v.ship().fuel = 10;  // short of the far port
    v.ticks(1);
    v.ship().fuel = 5000;
    v.ticks(1);
    v.ship().fuel = 10;  // short again
    v.ticks(1);
    EXPECT_EQ(v.given.back(), Hint::FuelLow);
    EXPECT_EQ(std::count(v.given.begin(), v.given.end(), Hint::FuelLow), 1);

    // Docking on an average of 0: not a win, the rule is told.
    v.ship().reputation = 0;
    v.ship().fuel = 5000;
    v.sailTo(399, 299);
    v.ticks(1);
    ASSERT_TRUE(v.voyage.isUnderWay());
    EXPECT_EQ(v.given.back(), Hint::Docked);
    v.sailTo(51, 51);  // the home port again: a second docking, no second hint
    v.ticks(1);
    v.ticks(kShortStayTicks + 1);
    EXPECT_EQ(v.given, (Hints{Hint::SetSail, Hint::LongStay, Hint::Rock, Hint::Cloud, Hint::FuelLow, Hint::Docked}));

    // A new voyage: every hint may come once again.
    v.hints.reset();
    v.voyage.newGame();
    v.given.clear();
    v.look();
    EXPECT_EQ(v.given, Hints{Hint::SetSail});
}

TEST(HintCues, AnEndedGameAndAResumedVoyagesPastDockingsGiveNone)
{
    HintedVoyage won;
    won.given.clear();
    won.ship().reputation = 1e9;  // docking wins: the box says it, no hint
    won.view.defaultAnswer = false;
    won.sailTo(399, 299);
    won.ticks(1);
    ASSERT_FALSE(won.voyage.isUnderWay());
    EXPECT_TRUE(won.given.empty());

    // Joined under way in port after three dockings (a resume): nothing to tell yet.
    HintCues hints;
    VoyageFixture f;
    f.start(chartXml(isleXml(50, 50) + isleXml(400, 300), ""));
    f.ship().portsDocked = 3;
    f.ship().ticksInPort = 5;
    EXPECT_EQ(hints.look(f.world, true), std::nullopt);
    f.ship().portsDocked = 4;
    EXPECT_EQ(hints.look(f.world, true), Hint::Docked);
}

TEST(HintCues, TheArrowsHintComesOnlyAtSeaAndOnceAVoyage)
{
    HintedVoyage v;
    const auto arrow = [&v] { return v.hints.arrowMovedLever(v.world, v.voyage.isUnderWay()); };
    EXPECT_EQ(arrow(), std::nullopt) << "in port the lever is the player's to set";
    v.sailTo(200, 200);
    EXPECT_EQ(arrow(), Hint::Arrows);
    EXPECT_EQ(arrow(), std::nullopt) << "once";
    v.hints.reset();
    EXPECT_EQ(arrow(), Hint::Arrows) << "a new voyage";
    v.hints.reset();
    v.ship().fuel = 0;
    v.ticks(1);  // the tank ran dry: the voyage is over
    ASSERT_FALSE(v.voyage.isUnderWay());
    EXPECT_EQ(arrow(), std::nullopt);
}

TEST(HintCues, TheDockingHintGivesTheAverageAndTheRule)
{
    VoyageFixture f;
    f.start(chartXml(isleXml(50, 50), ""));
    f.ship().reputation = 74.4 * 1000;
    f.ship().ticks = 1000;
    EXPECT_EQ(hintText(Hint::Docked, f.world),
              QString::fromUtf8("Average 74.4 \u2014 dock at 100+ to win: full speed, sound hull."));
    // Short of the win, the hint never says the winning number.
    f.ship().reputation = 99.6 * 1000;
    EXPECT_EQ(hintText(Hint::Docked, f.world),
              QString::fromUtf8("Average 99.6 \u2014 dock at 100+ to win: full speed, sound hull."));
    for (Hint h : {Hint::SetSail, Hint::FuelLow, Hint::Cloud, Hint::Rock, Hint::LongStay, Hint::Arrows})
        EXPECT_FALSE(hintText(h, f.world).isEmpty());
}

TEST(OutcomeDetail, SaysTheCauseWithTheAverageThePortsAndTheTime)
{
    const struct {
        Outcome outcome;
        double average;
        int ports, ticks;
        const char *line;
    } cases[] = {
        {Outcome::Won, 100.4, 7, 5 * 347, "Won on reputation. Average 100.4, new ports: 7, time: 5:47."},
        {Outcome::Won, 100.2, 9, 5 * 400,
         "Won on reputation. Average 100.2, new ports: 9, time: 6:40."},  // as the hall
        {Outcome::LostReputation, -3.5, 1, 5 * 59 + 4,
         "Lost on reputation: you docked with a sum below -50. Average -3.5, new ports: 1, time: 0:59."},
        {Outcome::LostWreck, 74.5, 3, 5 * 3600,
         "Wrecked: the hull fell to 0. Average 74.5, new ports: 3, time: 60:00."},
        {Outcome::LostFuel, 12, 0, 0, "The tank ran dry at sea. Average 12.0, new ports: 0, time: 0:00."},
    };
    for (const auto &c : cases) {
        VoyageEnd end;
        end.outcome = c.outcome;
        end.average = c.average;
        end.portsDocked = c.ports;
        end.ticksSailed = c.ticks;
        EXPECT_EQ(outcomeDetail(end), QString(c.line)) << outcomeName(c.outcome);
    }
}

}  // namespace
