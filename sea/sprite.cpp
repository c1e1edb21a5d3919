#include "sea/sprite.h"

#include <cmath>

TSpriteEngine::~TSpriteEngine()
{
    // Deleting a sprite takes it out of order_, so always take the first.
    while (!order_.empty()) {
        Group &g = order_.begin()->second;
        if (g.empty()) {
            order_.erase(order_.begin());
            continue;
        }
        delete g.front();
    }
}

void TSpriteEngine::Insert(TSprite *s)
{
    Group &g = order_[s->depth_];
    g.push_front(s);
    s->place_ = g.begin();
    ++count_;
}

void TSpriteEngine::Remove(TSprite *s)
{
    auto it = order_.find(s->depth_);
    it->second.erase(s->place_);
    if (it->second.empty())
        order_.erase(it);
    --count_;
}

void TSpriteEngine::Draw(TSurface &target)
{
    const QRect &t = target_;
    const int tl = t.left(), tt = t.top(), tr = t.left() + t.width(), tb = t.top() + t.height();
    for (auto &[depth, group] : order_)
        for (TSprite *s : group) {
            if (!s->Visible)
                continue;
            const QRect b = s->BoundsRect();
            const int bl = b.left(), bt = b.top(), br = bl + b.width(), bb = bt + b.height();
            if (tl < br && tr > bl && tt < bb && tb > bt)
                s->DrawSelf(target);
        }
}

TSprite::TSprite(TSpriteEngine *engine) : engine_(engine)
{
    engine_->Insert(this);
}

TSprite::~TSprite()
{
    engine_->Remove(this);
}

void TSprite::SetDepth(int depth)
{
    if (depth == depth_)
        return;
    engine_->Remove(this);
    depth_ = depth;
    engine_->Insert(this);
}

QRect TSprite::BoundsRect() const
{
    // Truncation toward zero; positions far outside int range are pinned.
    auto cut = [](double v) {
        if (!(v > -1e9))
            return -1000000000;
        if (v > 1e9)
            return 1000000000;
        return int(std::trunc(v));
    };
    return QRect(cut(X), cut(Y), Width, Height);
}

void TSprite::DrawSelf(TSurface &)
{
}
