// A clear sea (Settings > Clear Sea): rocks and clouds outlined against the
// sea, the ship's outline and fuel circle above the clouds, each standing
// out by at least 3 : 1 in contrast (WCAG 2.1's relative luminance), and a
// plain sea drawn as before.
#include "display/surface.h"
#include "sea/clear_sea.h"
#include "sea/frame.h"
#include "sea/frame_renderer.h"
#include "testkit.h"

#include <QCryptographicHash>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace {

double luminance(QRgb c)
{
    const auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The shipped pictures on the sea: a rock, a cloud with the ship under it,
// its fuel circle reaching out of the cloud. Drawn whole and as the game
// draws it, which must agree.
struct ClearSeaScene {
    World world{ImageList::loadGamePictures()};
    std::vector<std::unique_ptr<SeaObject>> own;
    Surface back{482, 368}, fast{482, 368};
    FrameRenderer renderer;
    Ship *ship = nullptr;

    ClearSeaScene()
    {
        add(SeaObject::Kind::Rock, "Rock", 100, 100, 40);
        add(SeaObject::Kind::Island, "Island", 100, 250, 40);
        add(SeaObject::Kind::Cloud, "Cloud", 300, 200, 80);
        ship = new Ship(&world.engine);  // the engine frees it
        ship->picture = &world.pictures->find("Ship");
        ship->width = 51;
        ship->height = 19;
        ship->x = 300;
        ship->y = 200;
        ship->heading = 30;
        ship->fuel = 120;
    }
    void add(SeaObject::Kind kind, const char *picture, double x, double y, int side)
    {
        own.push_back(std::make_unique<SeaObject>(world));
        SeaObject &o = *own.back();
        o.picture = &world.pictures->find(picture);
        o.setKind(kind);
        o.x = x;
        o.y = y;
        o.side = side;
        o.speed = kind == SeaObject::Kind::Cloud ? 1 : 0;  // the cloud drifts: drawn each frame
    }
    void frame(bool clear)
    {
        back.clearSea = fast.clearSea = clear;
        renderFrame(world.engine, back);
        renderer.render(world.engine, fast);
        ASSERT_TRUE(fast.image() == back.image()) << "the game's frame differs from the whole one";
    }
    QRgb at(int x, int y) const { return back.image().pixel(x, y) & 0xFFFFFF; }
    // The pixels of that colour within the rectangle.
    std::vector<QPoint> pixels(const QRect &area, QRgb colour) const
    {
        std::vector<QPoint> found;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (at(x, y) == (colour & 0xFFFFFF))
                    found.push_back({x, y});
        return found;
    }
};

TEST(ClearSea, OutlinesStandOutFromTheSeaAndTheShipsMarksFromTheCloud)
{
    ClearSeaScene plain;
    plain.frame(false);
    ClearSeaScene s;
    s.frame(true);

    // The rock: a ring of its outline all round its square, on the sea.
    const QRect rock(80, 80, 40, 40);
    const auto rockRing = s.pixels(rock.adjusted(-3, -3, 3, 3), kRockOutline);
    ASSERT_GT(rockRing.size(), 60u);
    for (const QPoint &p : rockRing)
        ASSERT_EQ(plain.at(p.x(), p.y()) == kSeaColour || rock.contains(p), true);
    EXPECT_GE(contrast(kRockOutline, kSeaColour), 3.0);

    // The cloud: its outline on the sea; its own colours, measured where the
    // plain frame shows cloud over open sea.
    const QRect cloud(260, 160, 80, 80);
    const auto cloudRing = s.pixels(cloud.adjusted(-3, -3, 3, 3), kCloudOutline);
    ASSERT_GT(cloudRing.size(), 100u);
    EXPECT_GE(contrast(kCloudOutline, kSeaColour), 3.0);
    std::set<QRgb> cloudColours;
    for (int y = cloud.top(); y <= cloud.bottom(); ++y)
        for (int x = cloud.left(); x <= cloud.right(); ++x) {
            const QRgb c = plain.at(x, y);
            const bool underShip = std::hypot(x - 300, y - 200) < 30;
            if (c != kSeaColour && !underShip)
                cloudColours.insert(c);
        }
    ASSERT_GT(cloudColours.size(), 1u);

    // The ship's outline and fuel circle, above the cloud, against the sea
    // and every colour the cloud shows.
    const auto shipMarks = s.pixels(QRect(230, 130, 140, 140), kShipOutline);
    ASSERT_GT(shipMarks.size(), 80u);
    int onCloud = 0;
    for (const QPoint &p : shipMarks)
        onCloud += cloud.contains(p);
    EXPECT_GT(onCloud, 40);
    double least = contrast(kShipOutline, kSeaColour);
    for (QRgb c : cloudColours)
        least = std::min(least, contrast(kShipOutline, c));
    EXPECT_GE(least, 3.0);
    EXPECT_GE(contrast(kShipOutline, kSeaColour), 3.0);
    // Nothing of the kind on a plain sea.
    EXPECT_TRUE(plain.pixels(QRect(0, 0, 482, 368), kRockOutline).empty());
    EXPECT_TRUE(plain.pixels(QRect(0, 0, 482, 368), kCloudOutline).empty());
}

TEST(ClearSea, SwitchingItRedrawsTheStillSeaAndAPlainSeaIsDrawnAsBefore)
{
    ClearSeaScene s;
    s.frame(false);
    const QImage plain = s.back.image().copy();
    s.frame(true);  // the rock's outline comes into the still background
    EXPECT_FALSE(s.pixels(QRect(70, 70, 60, 60), kRockOutline).empty());
    s.frame(false);
    EXPECT_TRUE(s.back.image() == plain);

    // The plain frame's pixels, as they were before there was a clear sea.
    const QByteArray bytes(reinterpret_cast<const char *>(plain.constBits()), plain.sizeInBytes());
    EXPECT_EQ(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(16), "aa6c86af3275ac4f");
}

}  // namespace
