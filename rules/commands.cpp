// The player's commands: the helm, the speed lever and the port panel.
#include "rules/voyage.h"

namespace {
constexpr int kFuelPortion = 50;
constexpr int kHelmPauseMs = 55;  // between two steps of a held helm
}  // namespace

void Voyage::holdHelm(int turnStep)
{
    Ship *ship = world.ship;
    if (!ship || paused_)
        return;
    world.steering = true;
    // Turns step by step while the panel is held; the events served here run
    // the ticks and deliver the release.
    do {
        ship->heading += turnStep;
        if (ship->heading > 360)
            ship->heading = 0.0;  // no wrap below 0
        view_.drawFrame();
        view_.processEvents();
        view_.pause(kHelmPauseMs);
    } while (world.steering && !paused_ && !view_.isClosing());
}

void Voyage::releaseHelm()
{
    world.steering = false;
}

void Voyage::setSpeed(int position)
{
    if (world.ship)
        world.ship->speed = position;
}

void Voyage::setSail()
{
    if (!world.ship || paused_)
        return;
    world.ship->inPort = false;
    view_.enablePortPanel(false);
}

void Voyage::buyFuel()
{
    Ship *ship = world.ship;
    if (!ship || paused_)
        return;
    if (ship->money <= kFuelPrice) {
        view_.showMessage("You not enought money to buy fuel");
    } else if (ship->fuel < ship->fuelCapacity) {
        ship->fuel += kFuelPortion;
        ship->money = addSaturated(ship->money, -kFuelPrice);
        showMoney();
    } else {
        view_.showMessage("You not buy more fuel");
    }
}

void Voyage::repairShip()
{
    Ship *ship = world.ship;
    if (!ship || paused_)
        return;
    const int price = repairPrice(ship->hull);
    if (price > ship->money) {
        view_.showMessage("Not eought money to repair ship");
        return;
    }
    ship->money = addSaturated(ship->money, -(long long)price);
    ship->hull = kSoundHull;
    showHull();
    showMoney();
}
