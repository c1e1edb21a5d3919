#pragma once
// The sprite layer: an engine that keeps its sprites in drawing order by
// depth and draws those that meet its target, and the sprite base.
#include <QRect>
#include <list>
#include <map>

class TPictureEntry;
class TSprite;
class TSurface;

class TSpriteEngine {
public:
    TSpriteEngine() = default;
    TSpriteEngine(const TSpriteEngine &) = delete;
    TSpriteEngine &operator=(const TSpriteEngine &) = delete;
    // Frees every sprite still attached (at the end of a run, the ship).
    ~TSpriteEngine();

    // Calls DrawSelf of each visible sprite whose bounds meet the target
    // rectangle, lowest depth first.
    void Draw(TSurface &target);

    void SetTargetRect(const QRect &rect) { target_ = rect; }
    int Count() const { return count_; }

    // The sprites in drawing order.
    template <class F> void ForEach(F &&f) const
    {
        for (const auto &[depth, group] : order_)
            for (TSprite *s : group)
                f(s);
    }

private:
    friend class TSprite;
    using Group = std::list<TSprite *>;
    // Among equal depths the sprite placed last comes first, so each group
    // is pushed at its front; a map of groups keeps insertion logarithmic.
    void Insert(TSprite *s);
    void Remove(TSprite *s);

    std::map<int, Group> order_;
    int count_ = 0;
    QRect target_{0, 0, 482, 368};
};

class TSprite {
public:
    // Joins the engine's drawing order at depth 0.
    explicit TSprite(TSpriteEngine *engine);
    TSprite(const TSprite &) = delete;
    TSprite &operator=(const TSprite &) = delete;
    // Leaves the engine.
    virtual ~TSprite();

    double X = 0, Y = 0;
    int Width = 0, Height = 0;
    const TPictureEntry *Image = nullptr;  // not owned: the image list's
    bool Visible = true;

    int Depth() const { return depth_; }
    // Re-inserts the sprite before the first sprite of equal or greater depth.
    void SetDepth(int depth);

    // From X and Y truncated toward zero, Width and Height.
    QRect BoundsRect() const;
    virtual void DrawSelf(TSurface &target);

private:
    friend class TSpriteEngine;
    TSpriteEngine *engine_;
    int depth_ = 0;
    TSpriteEngine::Group::iterator place_;
};
