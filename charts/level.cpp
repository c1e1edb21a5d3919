#include "charts/level.h"

#include "charts/chart_errors.h"

#include <string>

namespace {

// A new sea object of the given kind and picture, made Current; the caller
// fills in its chart values and appends it.
TMarine &NewMarine(TWorld &world, const char *picture, int kind)
{
    auto marine = std::make_unique<TMarine>(&world.Engine, world.Random);
    world.Current = marine.get();
    marine->Image = &world.Images->Find(picture);
    marine->SetKind(kind);
    marine->MaxY = world.SeaHeight;
    marine->MaxX = world.SeaWidth;
    world.Items->push_back(std::move(marine));
    return *world.Current;
}

}  // namespace

void LoadMap(TChart &chart, TWorld &world, int n)
{
    TXmlTree &doc = chart.Document();
    const auto maps = doc.ChildNamed(doc.Root(), "MAPS");
    const auto map = doc.Child(maps, n);

    const auto isles = doc.ChildNamed(map, "ISLES");
    const std::size_t islandCount = doc.ChildCount(isles);
    for (std::size_t i = 0; i < islandCount; ++i) {
        const auto e = doc.Child(isles, (long long)i);
        const int y = AttributeToInt(doc.Attribute(e, "y"));
        const int x = AttributeToInt(doc.Attribute(e, "x"));
        AddIsle(world, x, y);
    }

    const auto shelfs = doc.ChildNamed(map, "SHELFS");
    const std::size_t rockCount = doc.ChildCount(shelfs);
    for (std::size_t i = 0; i < rockCount; ++i) {
        const auto e = doc.Child(shelfs, (long long)i);
        const int y = AttributeToInt(doc.Attribute(e, "y"));
        const int range = AttributeToInt(doc.Attribute(e, "range"));
        const int damage = AttributeToInt(doc.Attribute(e, "damage"));
        const int x = AttributeToInt(doc.Attribute(e, "x"));
        const int type = AttributeToInt(doc.Attribute(e, "type"));
        AddShelf(world, type, x, y, range, damage);
    }

    const int clouds = AttributeToInt(doc.Attribute(map, "wether"));
    if (clouds > kMaxClouds)
        throw EConvertError("'wether' of " + std::to_string(clouds) + " is more clouds than a sea holds (" +
                            std::to_string(kMaxClouds) + ")");
    for (int i = 0; i < clouds; ++i)
        AddCloud(world);
}

void AddIsle(TWorld &world, int x, int y)
{
    TMarine &m = NewMarine(world, "Island", kIsland);
    m.X = x;
    m.Y = y;
    m.Range = 30;
}

void AddShelf(TWorld &world, int /*type: read, never used*/, int x, int y, int range, int damage)
{
    TMarine &m = NewMarine(world, "Rock", kRock);
    m.X = x;
    m.Y = y;
    m.Range = range;
    m.Damage = damage;
}

void AddCloud(TWorld &world)
{
    NewMarine(world, "Cloud", kCloud).Scatter();
}

void CreateShip(TWorld &world)
{
    // Owned by the engine from here on.
    world.Ship = new TShip(&world.Engine);
    world.Ship->Image = &world.Images->Find("Ship");
    world.Ship->Width = world.Ship->Image->Width();
    world.Ship->Height = world.Ship->Image->Height();
    world.Ship->X = 50.0;
    world.Ship->Y = 50.0;
    world.Ship->Rating = 0;
    world.Ship->Ticks = 300;
    world.Ship->InPort = true;
    world.Ship->LastPort = 0;
}

TMapCounts CountKinds(const TWorld &world)
{
    TMapCounts c;
    if (world.Items)
        for (const auto &m : *world.Items)
            (m->Kind == kIsland ? c.islands : m->Kind == kRock ? c.rocks : c.clouds)++;
    return c;
}
