/*
 * Turns one map of a chart into objects appended to world.objects, and makes the player's ship.
 * The add functions take a fresh object from newSeaObject and fill in its values. loadMap only
 * appends, so a caller that wants a new sea empties the list first, as buildSea does. The world's
 * pictures must be there before any object is made.
 */
#include "charts/level.h"

#include "charts/chart_error.h"
#include "charts/sea_needs.h"

#include <string>

namespace {

// A new sea object of the given kind and picture; the caller fills in its
// chart values. All of an entry's values are read before it is made, so a
// faulty entry leaves nothing behind.
SeaObject &newSeaObject(World &world, const char *picture, SeaObject::Kind kind)
{
    auto object = std::make_unique<SeaObject>(world);
    object->picture = &world.pictures->find(picture);
    object->setKind(kind);
    // The list takes ownership, but the object stays where it was allocated, so the returned
    // reference survives later growth of the list.
    world.objects.push_back(std::move(object));
    return *world.objects.back();
}

}  // namespace

void buildSea(Chart &chart, World &world, int n, std::uint32_t seed)
{
    world.objects.clear();
    // Seeded before anything is built, so that numbers drawn from world.random during the build
    // repeat for the same seed.
    world.random.seed(seed);
    loadMap(chart, world, n);
    createShip(world);
}

void loadMap(Chart &chart, World &world, int n)
{
    XmlTree &doc = chart.document();
    const auto maps = doc.childNamed(doc.root(), "MAPS");
    const auto map = doc.child(maps, n);
    refuseLackingNeeds(chart, n);  // before anything is built: half a sea is no sea

    const auto isles = doc.childNamed(map, "ISLES");
    const auto shelfs = doc.childNamed(map, "SHELFS");
    const std::size_t islandCount = doc.childCount(isles);
    const std::size_t rockCount = doc.childCount(shelfs);
    auto refuseAbove = [&](std::size_t objects) {
        if (objects > std::size_t(kMaxObjects))
            throw ChartError("Map " + std::to_string(n) + " holds " + std::to_string(objects) +
                             " objects, more than a sea holds (" + std::to_string(kMaxObjects) + ")");
    };
    // A first check without the clouds, so that too many islands and rocks are refused before
    // memory is spent on them.
    refuseAbove(islandCount + rockCount);
    for (std::size_t i = 0; i < islandCount; ++i) {
        const auto e = doc.child(isles, (long long)i);
        // y is read before x, as in describeMap, so an entry with both values faulty gives the
        // same error from either function.
        const int y = attributeToInt(doc.attribute(e, "y"));
        const int x = attributeToInt(doc.attribute(e, "x"));
        addIsland(world, x, y);
    }

    for (std::size_t i = 0; i < rockCount; ++i) {
        const auto e = doc.child(shelfs, (long long)i);
        const int y = attributeToInt(doc.attribute(e, "y"));
        const int side = attributeToInt(doc.attribute(e, "range"));
        const int damage = attributeToInt(doc.attribute(e, "damage"));
        const int x = attributeToInt(doc.attribute(e, "x"));
        const int type = attributeToInt(doc.attribute(e, "type"));
        addRock(world, type, x, y, side, damage);
    }

    const int clouds = attributeToInt(doc.attribute(map, "wether"));
    if (clouds > kMaxClouds)
        throw ChartError("'wether' of " + std::to_string(clouds) + " is more clouds than a sea holds (" +
                         std::to_string(kMaxClouds) + ")");
    // The total now includes the clouds: 950000 islands and rocks pass the first check, but 60000
    // clouds bring them to 1010000, above kMaxObjects. The max keeps a negative count from turning
    // into a huge unsigned number.
    refuseAbove(islandCount + rockCount + std::size_t(std::max(clouds, 0)));
    for (int i = 0; i < clouds; ++i)
        addCloud(world);
}

void addIsland(World &world, int x, int y)
{
    SeaObject &o = newSeaObject(world, "Island", SeaObject::Kind::Island);
    o.x = x;
    o.y = y;
    o.side = kIslandSide;
}

void addRock(World &world, int /*type: read, never used*/, int x, int y, int side, int damage)
{
    SeaObject &o = newSeaObject(world, "Rock", SeaObject::Kind::Rock);
    o.x = x;
    o.y = y;
    o.side = side;
    o.damage = damage;
}

void addCloud(World &world)
{
    newSeaObject(world, "Cloud", SeaObject::Kind::Cloud).scatter();
}

void createShip(World &world)
{
    // Owned by the engine from here on.
    Ship *ship = new Ship(&world.engine);
    world.ship = ship;
    // Must come before the two lines below, which take the ship's size from this picture.
    ship->picture = &world.pictures->find("Ship");
    ship->width = ship->picture->width();
    ship->height = ship->picture->height();
    resetShip(*ship, kStartUpHeadStart);
}

MapCounts countKinds(const World &world)
{
    MapCounts c;
    // The nested conditional yields the counter itself, which is then incremented. Whatever is
    // neither island nor rock counts as a cloud, so a further kind would need its own branch.
    for (const auto &o : world.objects)
        (o->kind == SeaObject::Kind::Island ? c.islands : o->kind == SeaObject::Kind::Rock ? c.rocks : c.clouds)++;
    return c;
}
