/*
 * Refills a world from a sea description: buildWorld empties its objects first and makes a ship
 * only if none exists.
 */
#include "editor/sea_world.h"

#include "charts/level.h"

void buildWorld(World &world, const SeaDescription &sea)
{
    world.objects.clear();
    for (const SeaDescription::Island &i : sea.islands)
        addIsland(world, i.x, i.y);
    for (const SeaDescription::Rock &r : sea.rocks)
        addRock(world, r.type, r.x, r.y, r.side, r.damage);
    if (!world.ship)
        createShip(world);
}
