#pragma once
// The sprite engine: keeps every sprite of the sea in drawing order by depth
// and draws those whose bounds meet its target.
#include <QRect>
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
    // lowest depth first.
    void draw(Surface &target);

    void setTargetRect(const QRect &rect) { target_ = rect; }
    int count() const { return count_; }

    // The sprites in drawing order.
    template <class F> void forEach(F &&f) const
    {
        for (const auto &[depth, group] : order_)
            for (Sprite *s : group)
                f(s);
    }

private:
    friend class Sprite;
    using Group = std::list<Sprite *>;
    // Among equal depths the sprite placed last comes first, so each group
    // is pushed at its front; a map of groups keeps insertion logarithmic.
    void insert(Sprite *s);
    void remove(Sprite *s);

    std::map<int, Group> order_;
    int count_ = 0;
    QRect target_{0, 0, 482, 368};
};
