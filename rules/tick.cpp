// The game tick: motion, contacts, docking, reputation and the end of a game.
#include "rules/voyage.h"
#include "sea/round.h"

#include <algorithm>

namespace {

constexpr int kPortReward = 500;

// Reputation points of a tick without contact.
double Gain(const TShip &ship)
{
    if (!ship.InPort)
        return ((ship.Speed + 2) / 5 * 100 + ship.Hull) / 2;
    if (ship.PortTicks <= 60)
        return 100;
    return std::max(160 - 2 * ship.PortTicks, -100);
}

}  // namespace

void TVoyage::Tick()
{
    TShip *ship = World.Ship;
    if (!ship || !World.Items)
        return;
    auto &items = *World.Items;
    ship->Advance();

    bool contact = false;
    const std::size_t n = items.size();
    for (std::size_t i = 0; i < n; ++i) {
        TMarine *m = items[i].get();
        World.Current = m;
        m->Advance();
        if (ship->InPort || !m->Covers(ship->X, ship->Y))
            continue;
        ship->Hull -= m->Damage;
        ship->Rating -= m->Penalty;
        if (m->Kind == kRock || m->Kind == kCloud || m->Kind == 3) {
            contact = true;
            continue;
        }
        if (m->Kind != kIsland || int(i) == ship->LastPort)
            continue;
        // Docking at a new port. After a game ends here the old sea is gone,
        // so the tick returns at once.
        ship->X = m->X;
        ship->Y = m->Y;
        ship->InPort = true;
        ship->LastPort = int(i);
        ship->PortTicks = 0;
        ship->Money += kPortReward;
        view_.ShowMoney(ship->Money);
        view_.EnablePort(true);
        if (ship->Rating < -50) {
            GameLost();
            return;
        }
        if (ship->Rating / ship->Ticks >= 100) {
            GameWon();
            return;
        }
    }

    if (!contact)
        ship->Rating += Gain(*ship);

    view_.SetMood(Round(ship->Rating / ship->Ticks));
    view_.SetHull(Round(ship->Hull));
    view_.SetRepairPrice(RepairPrice(ship->Hull));

    // A wreck lies still and loses once; only the ship is read after a loss.
    if (ship->Hull <= 0)
        ship->InPort = true;
    if (!ship->InPort && ship->Fuel <= 0)
        GameLost();
    if (ship->Hull <= 0)
        GameLost();
}
