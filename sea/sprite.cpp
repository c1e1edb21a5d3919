/*
 * Ties a sprite's lifetime to its engine's drawing order: construction inserts it, destruction
 * removes it, and a change of depth does both.
 */
#include "sea/sprite.h"

#include <cmath>

Sprite::Sprite(SpriteEngine *engine) : engine_(engine)
{
    engine_->insert(this);
}

Sprite::~Sprite()
{
    engine_->remove(this);
}

void Sprite::setDepth(int depth)
{
    if (depth == depth_)
        return;
    // Removal finds the group by depth_, so it must come before the new depth is stored.
    engine_->remove(this);
    depth_ = depth;
    engine_->insert(this);
}

QRect Sprite::boundsRect() const
{
    // Truncation toward zero; positions far outside int range are pinned.
    auto cut = [](double v) {
        // The negated test sends NaN to the lower bound as well.
        if (!(v > -1e9))
            return -1000000000;
        if (v > 1e9)
            return 1000000000;
        return int(std::trunc(v));
    };
    return QRect(cut(x), cut(y), width, height);
}

void Sprite::draw(Surface &) const {}

void Sprite::appendDrawState(std::vector<qint64> &state) const
{
    const QRect b = boundsRect();
    state.insert(state.end(), {qint64(reinterpret_cast<quintptr>(this)), qint64(reinterpret_cast<quintptr>(picture)),
                               visible, b.left(), b.top(), b.width(), b.height()});
}
