#pragma once
// The base of everything drawn on the sea: a position, a bounding size and
// a picture, in the engine's drawing order at its depth.
#include "sea/sprite_engine.h"

#include <QRect>
#include <vector>

class Picture;

class Sprite {
public:
    // Joins the engine's drawing order at depth 0.
    explicit Sprite(SpriteEngine *engine);
    Sprite(const Sprite &) = delete;
    Sprite &operator=(const Sprite &) = delete;
    // Leaves the engine.
    virtual ~Sprite();

    double x = 0, y = 0;               // the centre, in pixels of the sea
    int width = 0, height = 0;         // the bounding size of the visibility test
    const Picture *picture = nullptr;  // not owned: the image list's
    bool visible = true;

    int depth() const { return depth_; }
    // Re-inserts the sprite before the first sprite of equal or greater depth.
    void setDepth(int depth);

    // From x and y truncated toward zero, width and height.
    QRect boundsRect() const;
    virtual void draw(Surface &target) const;
    // Drawn after every sprite, in drawing order: marks that must stay
    // visible above all (on a clear sea, the ship's). Only a sprite that is
    // not still may draw here.
    virtual void drawAbove(Surface &) const {}

    // A still sprite looks the same from frame to frame until the engine's
    // version changes; the others are drawn anew each frame.
    virtual bool isStill() const { return false; }
    // Everything its drawing depends on, appended as numbers: two frames
    // whose sprites give the same numbers look the same.
    virtual void appendDrawState(std::vector<qint64> &state) const;

protected:
    // A still sprite changed: the engine's version moves on.
    void touch() { engine_->touch(); }

private:
    friend class SpriteEngine;
    SpriteEngine *engine_;
    int depth_ = 0;
    SpriteEngine::Group::iterator place_;
};

template <class F> void SpriteEngine::forEachFrom(const Sprite *first, F &&f) const
{
    if (!first)
        return;
    auto group = order_.find(first->depth_);
    for (auto it = first->place_; it != group->second.end(); ++it)
        f(*it);
    for (++group; group != order_.end(); ++group)
        for (Sprite *s : group->second)
            f(s);
}
