// The drawing order by depth, and who frees which sprite.
#include "testkit.h"

#include "display/surface.h"

#include <gtest/gtest.h>

namespace {

// Counts itself in and out of a counter the test owns, which shows the test whether probes were
// freed; draw() appends the id to a list if one was given. The counter must outlive the probe,
// because the destructor still writes to it.
struct Probe : Sprite {
    Probe(SpriteEngine *e, int probeId, int *aliveCount, std::vector<int> *drawnIds = nullptr)
        : Sprite(e), id(probeId), alive(aliveCount), drawn(drawnIds)
    {
        ++*alive;
    }
    ~Probe() override { --*alive; }
    void draw(Surface &) const override
    {
        if (drawn)
            drawn->push_back(id);
    }
    int id;
    int *alive;
    std::vector<int> *drawn;
};

// The cast holds only while every sprite in the engine is a Probe.
std::vector<int> drawingOrder(const SpriteEngine &engine)
{
    std::vector<int> ids;
    engine.forEach([&](Sprite *s) { ids.push_back(static_cast<Probe *>(s)->id); });
    return ids;
}

TEST(SpriteEngine, DrawsAscendingByDepthAndTheLastPlacedFirstAmongEquals)
{
    int alive = 0;
    SpriteEngine engine;
    // Declared after the engine, the probes are destroyed before it and take themselves out; an
    // engine that went first would free sprites that live on the stack.
    Probe a(&engine, 1, &alive), b(&engine, 2, &alive), c(&engine, 3, &alive), d(&engine, 4, &alive);
    EXPECT_EQ(drawingOrder(engine), (std::vector<int>{4, 3, 2, 1}));  // all at depth 0
    a.setDepth(1000);
    b.setDepth(1500);
    c.setDepth(1000);
    // 3 came to depth 1000 after 1 and so stands ahead of it; 4 now leaves the front for the gap
    // between 1000 and 1500.
    d.setDepth(1200);
    EXPECT_EQ(drawingOrder(engine), (std::vector<int>{3, 1, 4, 2}));
    c.setDepth(1000);  // unchanged depth: keeps its place
    EXPECT_EQ(drawingOrder(engine), (std::vector<int>{3, 1, 4, 2}));
    a.setDepth(1500);
    EXPECT_EQ(drawingOrder(engine), (std::vector<int>{3, 4, 1, 2}));
}

TEST(SpriteEngine, IslandsAndRocksLieBeneathTheShipAndCloudsAboveIt)
{
    VoyageFixture f;
    f.start(chartXml(isleXml(10, 10) + isleXml(20, 20), rockXml(30, 30, 10, 1), "2"));
    std::vector<Sprite *> order;
    f.world.engine.forEach([&](Sprite *s) { order.push_back(s); });
    // Rocks and islands share depth 1000, each placed later drawn first.
    const std::vector<Sprite *> expected = {&f.object(2), &f.object(1), &f.object(0),
                                            f.world.ship, &f.object(4), &f.object(3)};
    EXPECT_EQ(order, expected);
    f.object(1).setKind(SeaObject::Kind::Rock);  // same depth: place unchanged
    // Object 0 is now the last placed at the clouds' depth, so the order becomes 2, 1, ship, 0, 4,
    // 3.
    f.object(0).setKind(SeaObject::Kind::Cloud);
    order.clear();
    f.world.engine.forEach([&](Sprite *s) { order.push_back(s); });
    EXPECT_EQ(order.back(), &f.object(3));
    EXPECT_EQ(order[order.size() - 3], &f.object(0));  // moved above the ship, in front of the clouds
}

TEST(SpriteEngine, ADestroyedSpriteLeavesAndTheEngineFreesTheRest)
{
    int alive = 0;
    auto engine = std::make_unique<SpriteEngine>();
    auto owned = std::make_unique<Probe>(engine.get(), 1, &alive);
    new Probe(engine.get(), 2, &alive);  // left to the engine, like the ship
    EXPECT_EQ(engine->count(), 2);
    // The sprite must leave the engine as it dies, or the engine's reset below would free it a
    // second time.
    owned.reset();
    EXPECT_EQ(engine->count(), 1);
    EXPECT_EQ(drawingOrder(*engine), (std::vector<int>{2}));
    engine.reset();
    EXPECT_EQ(alive, 0);
}

TEST(SpriteEngine, DrawsOnlyVisibleSpritesWhoseBoundsMeetTheTarget)
{
    int alive = 0;
    std::vector<int> drawn;
    SpriteEngine engine;
    Surface surface(482, 368);
    // The expected ids fit positions cut toward zero: 0.6 becomes 0, where a sprite of no width
    // ends at 0, outside; -50.5 becomes -50, and 51 more reaches 1, inside; 481.9 becomes 481,
    // still left of 482.
    const struct {
        int id;
        double x, y;
        int w, h;
        bool visible;
    } sprites[] = {
        {1, 0.6, 100, 0, 0, true},    {2, 1.0, 100, 0, 0, true},   {3, 481.9, 100, 0, 0, true},
        {4, 482, 100, 0, 0, true},    {5, 100, 367.5, 0, 0, true}, {6, 100, 100, 0, 0, false},
        {7, -50.5, 10, 51, 19, true}, {8, -51, 10, 51, 19, true},  {9, 100, -18.9, 51, 19, true},
        {10, 100, -19, 51, 19, true},
    };
    std::vector<std::unique_ptr<Probe>> probes;
    for (const auto &s : sprites) {
        probes.push_back(std::make_unique<Probe>(&engine, s.id, &alive, &drawn));
        probes.back()->x = s.x;
        probes.back()->y = s.y;
        probes.back()->width = s.w;
        probes.back()->height = s.h;
        probes.back()->visible = s.visible;
    }
    engine.draw(surface);
    // With equal depths the last placed is drawn first, so the ids arrive descending; sorted, they
    // show only which sprites were drawn.
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<int>{2, 3, 5, 7, 9}));
}

}  // namespace
