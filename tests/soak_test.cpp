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

struct Soak {
    TVoyageFixture f;
    std::mt19937 player{2024};
    long ticks = 0, games = 1, dockings = 0, purchases = 0, repairs = 0, turns = 0;
    TMapCounts map;

    int Roll(int n) { return int(player() % unsigned(n)); }

    void CheckInvariants()
    {
        const TShip *ship = f.world.Ship;
        ASSERT_NE(ship, nullptr);
        std::unordered_set<const TSprite *> items;
        for (const auto &m : *f.world.Items)
            items.insert(m.get());
        ASSERT_EQ(items.count(ship), 0u) << "the ship is never in Items";
        const TMapCounts now = CountKinds(f.world);
        ASSERT_EQ(now.islands, map.islands);
        ASSERT_EQ(now.rocks, map.rocks);
        ASSERT_EQ(now.clouds, map.clouds);
        ASSERT_EQ(f.world.Engine.Count(), int(items.size()) + 1);
        f.world.Engine.ForEach([&](TSprite *s) { ASSERT_TRUE(s == ship || items.count(s)); });
        ASSERT_GE(ship->Money, 0);
    }

    // One tick with the money it paid checked against the ports docked at.
    void Tick()
    {
        const TShip &ship = *f.world.Ship;
        const int money = ship.Money, port = ship.LastPort, ended = int(f.view.messages.size());
        const bool inPort = ship.InPort;
        f.voyage.Tick();
        ++ticks;
        if (int(f.view.messages.size()) > ended) {
            ++games;  // a new game: everything reset
            ASSERT_EQ(ship.Money, 0);
            ASSERT_EQ(ship.Ticks, 800);
        } else if (!inPort && ship.InPort && ship.LastPort != port) {
            ++dockings;
            ASSERT_EQ(ship.Money, money + 500);
        } else {
            ASSERT_EQ(ship.Money, money) << "only a new port pays";
        }
        CheckInvariants();
    }

    void Command()
    {
        TShip &ship = *f.world.Ship;
        switch (Roll(120)) {
        case 0: f.voyage.SetSpeed(Roll(3) ? 5 : Roll(7) - 1); break;
        case 1: {
            ++turns;
            const int steps = 1 + Roll(20);
            int served = 0;
            f.view.onProcessEvents = [&] {
                if (served++ % 4 == 0)
                    Tick();
                if (served >= steps)
                    f.voyage.HelmUp();
            };
            f.voyage.HelmDown(Roll(2) ? 3 : -3);
            f.view.onProcessEvents = nullptr;
            break;
        }
        case 2: case 3:
            if (ship.InPort) {
                const int money = ship.Money;
                f.voyage.BuyFuel();
                purchases += ship.Money < money;
            }
            break;
        case 4:
            if (ship.InPort) {
                const double hull = ship.Hull;
                f.voyage.Repair();
                repairs += ship.Hull > hull;
            }
            break;
        case 5: case 6:
            if (ship.InPort && ship.PortTicks > 3)
                f.voyage.Go();
            break;
        case 7: case 8: case 9: case 10: case 11: case 12: {
            // Aims at a port, as a player steering by eye would.
            int target = Roll(map.islands);
            if (target == ship.LastPort)
                target = (target + 1) % map.islands;
            const TMarine &isle = *(*f.world.Items)[std::size_t(target)];
            ship.Angle = std::atan2(ship.Y - isle.Y, isle.X - ship.X) * 180 / M_PI;
            break;
        }
        default: break;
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
    s.f.voyage.LoadChartFile(QStringLiteral(SORVANE_SOURCE_DIR "/sorvane.xml"));
    s.f.voyage.Initialize(99);
    s.map = CountKinds(s.f.world);
    while (s.ticks < total && !::testing::Test::HasFatalFailure()) {
        s.Command();
        s.Tick();
    }
    std::printf("soak: %ld ticks, %ld games, %ld dockings, %ld purchases, %ld repairs, %ld turns\n", s.ticks,
                s.games, s.dockings, s.purchases, s.repairs, s.turns);
    EXPECT_GT(s.games, 1);
    EXPECT_GT(s.dockings, 0);
}

}  // namespace
