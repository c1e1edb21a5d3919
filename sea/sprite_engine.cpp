/*
 * Keeps sprites in lists grouped by depth. Each sprite stores its own list position, so removal
 * needs no search within its group. Those left at destruction are deleted.
 */
#include "sea/sprite_engine.h"

#include "sea/sprite.h"

SpriteEngine::~SpriteEngine()
{
    // Deleting a sprite takes it out of order_, so always take the first.
    while (!order_.empty()) {
        Group &g = order_.begin()->second;
        if (g.empty()) {
            order_.erase(order_.begin());
            continue;
        }
        // The sprite's destructor calls remove, which may erase the group, so g may dangle
        // afterwards.
        delete g.front();
    }
}

void SpriteEngine::insert(Sprite *s)
{
    Group &g = order_[s->depth_];
    // The newest sprite goes first, so it is drawn beneath older ones of equal depth.
    g.push_front(s);
    s->place_ = g.begin();
    ++count_;
    touch();
}

void SpriteEngine::remove(Sprite *s)
{
    auto it = order_.find(s->depth_);
    it->second.erase(s->place_);
    if (it->second.empty())
        order_.erase(it);
    --count_;
    touch();
}

bool SpriteEngine::meetsTarget(const Sprite &s) const
{
    if (!s.visible)
        return false;
    const QRect &t = target_;
    const int tl = t.left(), tt = t.top(), tr = t.left() + t.width(), tb = t.top() + t.height();
    const QRect b = s.boundsRect();
    const int bl = b.left(), bt = b.top(), br = bl + b.width(), bb = bt + b.height();
    // Rectangles that merely share an edge do not meet.
    return tl < br && tr > bl && tt < bb && tb > bt;
}

void SpriteEngine::draw(Surface &target) const
{
    forEach([&](Sprite *s) {
        if (meetsTarget(*s))
            s->draw(target);
    });
    forEach([&](Sprite *s) {
        if (meetsTarget(*s))
            s->drawAbove(target);
    });
}
