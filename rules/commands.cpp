// The player's commands: the helm, the speed lever and the port panel.
#include "rules/voyage.h"

#include <QCoreApplication>

bool Voyage::takesCommand(VoyageEvent::Kind kind) const
{
    using Kind = VoyageEvent::Kind;
    const Ship *ship = world_.ship;
    if (!ship)
        return false;
    switch (kind) {
    case Kind::Lever:
        return true;
    case Kind::Helm:
        return underWay_ && !paused_ && helmTally_.hasRoom(ship->ticksSailed);
    case Kind::SetSail:
    case Kind::BuyFuel:
    case Kind::Repair:
        return underWay_ && !paused_ && ship->inPort;
    case Kind::Pause:
        return underWay_ && !paused_;
    case Kind::Resume:
        return underWay_ && paused_;
    default:
        return false;
    }
}

void Voyage::turnHelm(int turnStep)
{
    Ship *ship = world_.ship;
    if (!takesCommand(VoyageEvent::Kind::Helm))
        return;
    helmTally_.count(ship->ticksSailed);
    record(VoyageEvent::Kind::Helm, turnStep);
    ship->heading += turnStep;
    if (ship->heading > 360)
        ship->heading = 0.0;  // no wrap below 0
}

void Voyage::holdHelm(int turnStep)
{
    if (!world_.ship || paused_)
        return;
    world_.helmHeld = true;
    helmTurnStep_ = turnStep;
    helmStepOwed_ = true;
    if (helmTurning_)
        return;  // the loop below takes this press at its next step
    helmTurning_ = true;
    // Turns step by step while the panel is held, and until every press had
    // its step; the events served here run the ticks and deliver the
    // release. A step the tick has no room for waits for the next tick. A
    // game that ends or a sea that changes meanwhile lets go.
    auto owesAStep = [this] { return helmStepOwed_ && underWay_ && !paused_; };
    while ((world_.helmHeld || owesAStep()) && world_.ship && !paused_ && !view_.isClosing()) {
        if (takesCommand(VoyageEvent::Kind::Helm)) {
            turnHelm(helmTurnStep_);
            helmStepOwed_ = false;
        }
        view_.drawFrame();
        view_.processEvents();
        view_.waitBetweenHelmSteps(kHelmPauseMs);
    }
    helmTurning_ = false;
    helmStepOwed_ = false;
}

void Voyage::setMostHelmStepsATick(int most)
{
    helmTally_.setMost(most);  // what the tick now holds still counts
}

void Voyage::releaseHelm()
{
    world_.helmHeld = false;
}

void Voyage::setSpeed(int position)
{
    if (!world_.ship)
        return;
    record(VoyageEvent::Kind::Lever, position);
    world_.ship->speed = position;
}

void Voyage::setSail()
{
    if (!takesCommand(VoyageEvent::Kind::SetSail))
        return;
    record(VoyageEvent::Kind::SetSail);
    world_.ship->inPort = false;
    view_.enablePortPanel(false);
}

// The port's three refusals below are the game's own wording, spelling
// included, kept exactly as its players know them.
// The port's buttons do nothing at sea, whoever gives them: the window's
// lit panel is not their only guard.
void Voyage::buyFuel()
{
    Ship *ship = world_.ship;
    if (!takesCommand(VoyageEvent::Kind::BuyFuel))
        return;
    record(VoyageEvent::Kind::BuyFuel);
    if (ship->money <= kFuelPrice) {
        view_.showMessage(QCoreApplication::translate("Voyage", "You not enought money to buy fuel"));
    } else if (ship->fuel < ship->fuelCapacity) {
        ship->fuel += kFuelPortion;
        ship->money = addSaturated(ship->money, -kFuelPrice);
        showMoney();
        view_.play(Sound::BuyFuel, ship->x);
        cues_.refuelled();
    } else {
        view_.showMessage(QCoreApplication::translate("Voyage", "You not buy more fuel"));
    }
}

void Voyage::repairShip()
{
    Ship *ship = world_.ship;
    if (!takesCommand(VoyageEvent::Kind::Repair))
        return;
    record(VoyageEvent::Kind::Repair);
    const int price = repairPrice(ship->hull);
    if (price > ship->money) {
        view_.showMessage(QCoreApplication::translate("Voyage", "Not eought money to repair ship"));
        return;
    }
    ship->money = addSaturated(ship->money, -(long long)price);
    ship->hull = kSoundHull;
    showHull();
    showMoney();
    view_.play(Sound::Repair, ship->x);
}
