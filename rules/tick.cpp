// The game tick: motion, contacts, docking, reputation and the end of a game.
#include "rules/voyage.h"

#include <algorithm>

// Kind 3 is built by no chart; the rules count it as a hazard like rocks and
// clouds, so an object of that kind stops the tick's gain as they do.
constexpr auto kSpareHazard = static_cast<SeaObject::Kind>(3);

bool isHazard(SeaObject::Kind kind)
{
    return kind == SeaObject::Kind::Rock || kind == SeaObject::Kind::Cloud || kind == kSpareHazard;
}

namespace {

// Reputation points of a tick without contact.
double gain(const Ship &ship)
{
    if (!ship.inPort)
        return ((ship.speed + 2) / 5 * 100 + ship.hull) / 2;
    if (ship.ticksInPort <= kShortStayTicks)
        return 100;
    return std::max(160 - 2 * (long long)ship.ticksInPort, -100LL);
}

}  // namespace

void Voyage::tick()
{
    Ship *ship = world_.ship;
    if (!ship || paused_)
        return;
    ship->advance();

    bool contact = false, rock = false, cloud = false;
    // In the objects' order: every one that moves, and at sea the still ones
    // that may cover the ship. The others' advance would change nothing and
    // their test would fail, so the tick is the same as over every object.
    // The ship's place is read once: only a docking moves it, and after that
    // nothing is tested.
    for (const int i : world_.contacts.toVisit(world_, !ship->inPort, ship->x, ship->y)) {
        SeaObject &o = *world_.objects[std::size_t(i)];
        o.advance();
        if (ship->inPort || !o.covers(ship->x, ship->y))
            continue;
        ship->hull -= o.damage;
        ship->reputation -= o.penalty;
        if (isHazard(o.kind)) {
            contact = true;
            (o.kind == SeaObject::Kind::Cloud ? cloud : rock) = true;
            continue;
        }
        if (o.kind != SeaObject::Kind::Island || i == ship->lastPort)
            continue;
        // Docking at a new port. After a game ends here the old sea is gone,
        // so the tick returns at once.
        ship->x = o.x;
        ship->y = o.y;
        ship->inPort = true;
        ship->lastPort = i;
        ship->ticksInPort = 0;
        ship->portsDocked = addSaturated(ship->portsDocked, 1);
        ship->money = addSaturated(ship->money, kPortReward);
        showMoney();
        view_.enablePortPanel(true);
        view_.play(Sound::Docking, o.x);
        cues_.refuelled();
        if (ship->reputation < kLosingReputation) {
            loseGame(Outcome::LostReputation);
            return;
        }
        if (ship->reputation / ship->ticks >= kWinningAverage) {
            winGame();
            return;
        }
    }

    world_.contacts.followTick(world_);

    if (!contact)
        ship->reputation += gain(*ship);
    cues_.contacts(*ship, rock, cloud);
    cues_.checkFuel(world_);

    showReputationAndPrice();
    showHull();
    if (ship->ticksSailed % kCheckEveryTicks == 0)
        record(VoyageEvent::Kind::Check, 0, stateHash(world_));

    // A wreck lies still and loses once; only the ship is read after a loss.
    if (ship->hull <= 0)
        ship->inPort = true;
    if (!ship->inPort && ship->fuel <= 0)
        loseGame(Outcome::LostFuel);
    if (ship->hull <= 0)
        loseGame(Outcome::LostWreck);
}
