#pragma once
// The state of one running sea: the pictures, the sprite engine, the
// generator, the islands, rocks and clouds, and the ship.
#include "display/image_list.h"
#include "sea/contact_index.h"
#include "sea/random.h"
#include "sea/sea_object.h"
#include "sea/sea_size.h"
#include "sea/ship.h"

#include <memory>
#include <vector>

struct World {
    explicit World(std::shared_ptr<const ImageList> shared) : pictures(std::move(shared)) {}
    World(const World &) = delete;
    World &operator=(const World &) = delete;
    // Members go in reverse order: the objects first (each leaves the
    // engine), then the engine, which frees the ship, then the pictures.

    std::shared_ptr<const ImageList> pictures;  // shared: pictures never change
    SpriteEngine engine;
    Random random;

    // The islands, rocks and clouds in creation order; an index is a port's
    // identity.
    std::vector<std::unique_ptr<SeaObject>> objects;
    Ship *ship = nullptr;   // not owned: the engine frees the ship
    ContactIndex contacts;  // which objects a tick looks at
    bool helmHeld = false;  // a helm panel or key is held
};
