// The player's commands: the helm, the speed lever and the port panel.
#include "rules/voyage.h"

namespace {
constexpr int kFuelPortion = 50;
constexpr int kFuelPrice = 50;
constexpr int kHelmPauseMs = 55;
}  // namespace

void TVoyage::HelmDown(int tag)
{
    TShip *ship = World.Ship;
    if (!ship)
        return;
    World.Steering = true;
    // Turns step by step while the panel is held; the events served here run
    // the ticks and deliver the release.
    do {
        ship->Angle += tag;
        if (ship->Angle > 360)
            ship->Angle = 0.0;
        view_.DrawFrame();
        view_.ProcessEvents();
        view_.Pause(kHelmPauseMs);
    } while (World.Steering && !view_.Closing());
}

void TVoyage::HelmUp()
{
    World.Steering = false;
}

void TVoyage::SetSpeed(int position)
{
    if (World.Ship)
        World.Ship->Speed = position;
}

void TVoyage::Go()
{
    if (!World.Ship)
        return;
    World.Ship->InPort = false;
    view_.EnablePort(false);
}

void TVoyage::BuyFuel()
{
    TShip *ship = World.Ship;
    if (!ship)
        return;
    if (ship->Money <= kFuelPrice) {
        view_.ShowMessage("You not enought money to buy fuel");
    } else if (ship->Fuel < ship->FuelMax) {
        ship->Fuel += kFuelPortion;
        ship->Money -= kFuelPrice;
        view_.ShowMoney(ship->Money);
    } else {
        view_.ShowMessage("You not buy more fuel");
    }
}

void TVoyage::Repair()
{
    TShip *ship = World.Ship;
    if (!ship)
        return;
    const int price = RepairPrice(ship->Hull);
    if (price > ship->Money) {
        view_.ShowMessage("Not eought money to repair ship");
        return;
    }
    ship->Money -= price;
    ship->Hull = 100;
    view_.SetHull(100);
    view_.ShowMoney(ship->Money);
}
