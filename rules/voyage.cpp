#include "rules/voyage.h"

#include "charts/level.h"
#include "sea/round.h"

TVoyage::TVoyage(IGameView &view, std::shared_ptr<const TImageList> images)
    : World(std::move(images)), view_(view)
{
}

void TVoyage::LoadChartFile(const QString &path)
{
    Chart.LoadFile(path);
}

void TVoyage::Initialize(std::uint32_t seed)
{
    World.Items = std::make_unique<std::vector<std::unique_ptr<TMarine>>>();
    World.Random.Seed(seed);
    LoadMap(Chart, World, 0);
    CreateShip(World);
    World.Steering = false;
    view_.ShowMoney(World.Ship->Money);
    view_.SetGameTimer(true);
    view_.SetFrameTimer(true);
}

void TVoyage::EmptyItems()
{
    // The last object first, as the sea was built.
    World.Current = nullptr;
    while (!World.Items->empty())
        World.Items->pop_back();
}

void TVoyage::FreeItems()
{
    if (World.Items)
        EmptyItems();
    World.Items.reset();
}

int TVoyage::RepairPrice(double hull)
{
    return Round((100 - hull) * 15);
}
