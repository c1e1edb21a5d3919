#include "rules/voyage.h"

#include "charts/level.h"
#include "sea/round.h"

namespace {
constexpr double kRepairRate = 15;  // money a hull point
}  // namespace

Voyage::Voyage(GameView &view, std::shared_ptr<const ImageList> pictures)
    : world(std::move(pictures)), view_(view)
{
}

void Voyage::loadChart(const QString &path)
{
    chart.loadFile(path);
}

void Voyage::setSeaArea(int width, int height)
{
    world.seaWidth = width;
    world.seaHeight = height;
    world.engine.setTargetRect(QRect(0, 0, width, height));
}

void Voyage::start(std::uint32_t seed)
{
    buildSea(chart, world, map_, seed);
    world.steering = false;
    showMoney();
    view_.runGameTimer(true);
    view_.runFrameTimer(true);
}

void Voyage::clearSea()
{
    // The last object first, as the sea was built.
    while (!world.objects.empty())
        world.objects.pop_back();
}

void Voyage::setPaused(bool paused)
{
    if (!world.ship || paused == paused_)
        return;
    paused_ = paused;
    world.steering = false;  // a helm held now lets go
    view_.runGameTimer(!paused);
}

int Voyage::repairPrice(double hull)
{
    return roundHalfEven((kSoundHull - hull) * kRepairRate);
}

void Voyage::showMoney()
{
    view_.showMoney(world.ship->money);
}

void Voyage::showHull()
{
    view_.showHull(roundHalfEven(world.ship->hull));
}

void Voyage::showReputationAndPrice()
{
    const Ship &ship = *world.ship;
    view_.showReputation(roundHalfEven(ship.reputation / ship.ticks));
    view_.showRepairPrice(repairPrice(ship.hull));
}
