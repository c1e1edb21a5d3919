// Long play: a seeded player gives random commands through many games and
// the sea's invariants are checked after every tick. The suite plays a
// short voyage; SORVANE_SOAK_TICKS sets a longer one.
#include "testkit.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <unordered_set>

namespace {

// Plays one long voyage through the fixture, with command acting on the ship at random and tick
// advancing the game, judging the money and ending in checkInvariants. A turn at the helm runs
// ticks of its own from inside command, so several can pass in one round of the test's loop. map
// holds the counts taken at the start; both the checks and the choice of a port use it, so it must
// be filled before the first command.
struct Soak {
    VoyageFixture f;
    std::mt19937 player{2024};
    long ticks = 0, games = 1, dockings = 0, purchases = 0, repairs = 0, turns = 0;
    MapCounts map;

    // Gives 0 to n - 1; n must be above 0.
    int roll(int n) { return int(player() % unsigned(n)); }

    void checkInvariants()
    {
        const Ship *ship = f.world.ship;
        ASSERT_NE(ship, nullptr);
        std::unordered_set<const Sprite *> items;
        for (const auto &m : f.world.objects)
            items.insert(m.get());
        ASSERT_EQ(items.count(ship), 0u) << "the ship is never among the objects";
        const MapCounts now = countKinds(f.world);
        ASSERT_EQ(now.islands, map.islands);
        ASSERT_EQ(now.rocks, map.rocks);
        ASSERT_EQ(now.clouds, map.clouds);
        // The engine must hold the objects and the ship and nothing more: 40 objects make a count
        // of 41. The walk after it then shows that no sprite in the engine is a stranger to the
        // world.
        ASSERT_EQ(f.world.engine.count(), int(items.size()) + 1);
        f.world.engine.forEach([&](Sprite *s) { ASSERT_TRUE(s == ship || items.count(s)); });
        ASSERT_GE(ship->money, 0);
    }

    // One tick with the money it paid checked against the ports docked at.
    void tick()
    {
        const Ship &ship = *f.world.ship;
        // Copied before the tick, because ship is a reference and shows the new state afterwards.
        const int money = ship.money, port = ship.lastPort, ended = int(f.view.messages.size());
        const bool inPort = ship.inPort;
        f.voyage.tick();
        ++ticks;
        // One more message is taken as the end of a game. This is tested first, as a restart
        // resets the money and would fail the branches below.
        if (int(f.view.messages.size()) > ended) {
            ++games;  // a new game: everything reset
            ASSERT_EQ(ship.money, 0);
            ASSERT_EQ(ship.ticks, 800);
        } else if (!inPort && ship.inPort && ship.lastPort != port) {
            // A new port turns 300 into 800; a return to the last port falls to the branch below
            // and must pay nothing.
            ++dockings;
            ASSERT_EQ(ship.money, money + 500);
        } else {
            ASSERT_EQ(ship.money, money) << "only a new port pays";
        }
        checkInvariants();
    }

    void command()
    {
        Ship &ship = *f.world.ship;
        // Only 13 of the 120 values can act, so on most ticks the ship just sails on.
        switch (roll(120)) {
        case 0:
            // Speed 5 two times in three, otherwise anything from -1 to 5.
            f.voyage.setSpeed(roll(3) ? 5 : roll(7) - 1);
            break;
        case 1: {
            ++turns;
            const int steps = 1 + roll(20);
            int served = 0;
            // Runs the game while the helm is held: with steps at 6, the first and fifth calls
            // tick and the sixth releases the helm.
            f.view.onProcessEvents = [&] {
                if (served++ % 4 == 0)
                    tick();
                if (served >= steps)
                    f.voyage.releaseHelm();
            };
            f.voyage.holdHelm(roll(2) ? 3 : -3);
            // The hook refers to steps and served, which end with this case, so it must be cleared
            // here.
            f.view.onProcessEvents = nullptr;
            break;
        }
        case 2:
        case 3:
            if (ship.inPort) {
                const int money = ship.money;
                f.voyage.buyFuel();
                // A refused purchase leaves the money alone and is not counted.
                purchases += ship.money < money;
            }
            break;
        case 4:
            if (ship.inPort) {
                const double hull = ship.hull;
                f.voyage.repairShip();
                repairs += ship.hull > hull;
            }
            break;
        case 5:
        case 6:
            if (ship.inPort && ship.ticksInPort > 3)
                f.voyage.setSail();
            break;
        case 7:
        case 8:
        case 9:
        case 10:
        case 11:
        case 12: {
            // Aims at a port, as a player steering by eye would.
            int target = roll(map.islands);
            if (target == ship.lastPort)
                target = (target + 1) % map.islands;
            // Relies on the islands standing first in objects, so that a port's number is also its
            // index.
            const SeaObject &isle = *f.world.objects[std::size_t(target)];
            // y grows downwards, hence the swapped difference: a port 100 px right and 100 px
            // higher gives 45 degrees.
            ship.heading = std::atan2(ship.y - isle.y, isle.x - ship.x) * 180 / M_PI;
            break;
        }
        default:
            break;
        }
    }
};

TEST(Soak, ManyGamesKeepTheSeaWhole)
{
    long total = 20000;
    if (const char *env = std::getenv("SORVANE_SOAK_TICKS"))
        total = std::atol(env);
    Soak s;
    s.f.view.defaultAnswer = true;  // always another game
    s.f.startShippedChart(99);
    s.map = countKinds(s.f.world);
    // A failed ASSERT leaves only the function it stands in, so the loop has to look for the
    // failure itself.
    while (s.ticks < total && !::testing::Test::HasFatalFailure()) {
        s.command();
        s.tick();
    }
    std::printf("soak: %ld ticks, %ld games, %ld dockings, %ld purchases, %ld repairs, %ld turns\n", s.ticks, s.games,
                s.dockings, s.purchases, s.repairs, s.turns);
    // games starts at 1, so this needs at least one game to have ended.
    EXPECT_GT(s.games, 1);
    EXPECT_GT(s.dockings, 0);
}

}  // namespace
