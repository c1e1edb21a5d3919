#pragma once
// The base of everything drawn on the sea: a position, a bounding size and
// a picture, in the engine's drawing order at its depth.
#include "sea/sprite_engine.h"

#include <QRect>

class Picture;

class Sprite {
public:
    // Joins the engine's drawing order at depth 0.
    explicit Sprite(SpriteEngine *engine);
    Sprite(const Sprite &) = delete;
    Sprite &operator=(const Sprite &) = delete;
    // Leaves the engine.
    virtual ~Sprite();

    double x = 0, y = 0;  // the centre, in pixels of the sea
    int width = 0, height = 0;  // the bounding size of the visibility test
    const Picture *picture = nullptr;  // not owned: the image list's
    bool visible = true;

    int depth() const { return depth_; }
    // Re-inserts the sprite before the first sprite of equal or greater depth.
    void setDepth(int depth);

    // From x and y truncated toward zero, width and height.
    QRect boundsRect() const;
    virtual void draw(Surface &target);

private:
    friend class SpriteEngine;
    SpriteEngine *engine_;
    int depth_ = 0;
    SpriteEngine::Group::iterator place_;
};
