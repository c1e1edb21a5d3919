#pragma once
// The sprite engine: keeps every sprite of the sea in drawing order by depth
// and draws those whose bounds meet its target.
#include "sea/sea_size.h"

#include <QRect>
#include <cstdint>
#include <list>
#include <map>

class Sprite;
class Surface;

class SpriteEngine {
public:
    SpriteEngine() = default;
    SpriteEngine(const SpriteEngine &) = delete;
    SpriteEngine &operator=(const SpriteEngine &) = delete;
    // Frees every sprite still attached (at the end of a run, the ship).
    ~SpriteEngine();

    // Draws each visible sprite whose bounds meet the target rectangle,
    // lowest depth first; then, in the same order, what each draws above all.
    void draw(Surface &target) const;

    void setTargetRect(const QRect &rect)
    {
        target_ = rect;
        touch();
    }
    const QRect &targetRect() const { return target_; }
    int count() const { return count_; }

    // Changes whenever a sprite joins, leaves or moves in the drawing order,
    // the target changes, or a still sprite is changed (touch).
    std::uint64_t version() const { return version_; }
    void touch() { ++version_; }

    // Whether the sprite is drawn: visible, and its bounds meet the target
    // (strictly on all four sides).
    bool meetsTarget(const Sprite &s) const;

    // The sprites in drawing order.
    template <class F> void forEach(F &&f) const
    {
        for (const auto &[depth, group] : order_)
            for (Sprite *s : group)
                f(s);
    }
    // The same from the sprite first on (none: nothing).
    template <class F> void forEachFrom(const Sprite *first, F &&f) const;

private:
    friend class Sprite;
    using Group = std::list<Sprite *>;
    // Among equal depths the sprite placed last comes first, so each group
    // is pushed at its front; a map of groups keeps insertion logarithmic.
    void insert(Sprite *s);
    void remove(Sprite *s);

    std::map<int, Group> order_;
    int count_ = 0;
    std::uint64_t version_ = 0;
    QRect target_{QPoint(0, 0), kSeaSize};
};
