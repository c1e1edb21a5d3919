#pragma once
// The state of one running sea: the pictures, the sprite engine, the
// generator, the islands, rocks and clouds, and the ship.
#include "display/image_list.h"
#include "sea/peace.h"
#include "sea/random.h"

#include <memory>
#include <vector>

struct TWorld {
    explicit TWorld(std::shared_ptr<const TImageList> images) : Images(std::move(images)) {}
    TWorld(const TWorld &) = delete;
    TWorld &operator=(const TWorld &) = delete;
    // Members go in reverse order: Items first (each leaves the engine),
    // then the engine, which frees the ship, then the pictures.
    ~TWorld() { Items.reset(); }

    std::shared_ptr<const TImageList> Images;  // shared: pictures never change
    TSpriteEngine Engine;
    TRandom Random;
    int SeaWidth = 482, SeaHeight = 368;  // the drawing area

    // The islands, rocks and clouds in creation order; a position is a
    // port's identity. Absent until the drawing area is set up.
    std::unique_ptr<std::vector<std::unique_ptr<TMarine>>> Items;
    TMarine *Current = nullptr;  // not owned
    TShip *Ship = nullptr;       // not owned: the engine frees the ship
    bool Steering = false;
};
