// What a frame shows: the sea colour, the squares of islands, rocks and
// clouds, the ship turned to its heading with its fuel circle, and who
// lies above whom.
#include "display/surface.h"
#include "sea/frame.h"
#include "sea/frame_renderer.h"
#include "testkit.h"

#include <gtest/gtest.h>

namespace {

QImage solid(QColor c, int w = 10, int h = 10)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

// A world of its own to draw into, whole and as the game draws.
struct Canvas {
    static std::shared_ptr<const ImageList> pictures()
    {
        auto list = ImageList::loadGamePictures();
        list->add("Red", solid(Qt::red), Qt::white);
        list->add("Green", solid(Qt::green), Qt::white);
        return list;
    }
    World world{pictures()};
    Surface back{482, 368};
    std::vector<std::unique_ptr<SeaObject>> own;
    SeaObject &seaObject(SeaObject::Kind kind, double x, double y, int side, const char *picture = "Red")
    {
        own.push_back(std::make_unique<SeaObject>(world));
        SeaObject &m = *own.back();
        m.picture = &world.pictures->find(picture);
        m.setKind(kind);
        m.x = x;
        m.y = y;
        m.side = side;
        return m;
    }
    Ship &makeShip(double x, double y, double heading, double fuel = 0)
    {
        auto *ship = new Ship(&world.engine);  // the engine frees it
        ship->picture = &world.pictures->find("Ship");
        ship->width = 51;
        ship->height = 19;
        ship->x = x;
        ship->y = y;
        ship->heading = heading;
        ship->fuel = fuel;
        return *ship;
    }
    QRgb at(int x, int y) { return back.image().pixel(x, y) & 0xFFFFFF; }
    // Every frame is drawn twice: whole, and as the game draws it, from the
    // still background and what changed; the two must agree to the pixel.
    void frame()
    {
        renderFrame(world.engine, back);
        renderer.render(world.engine, fast);
        ASSERT_TRUE(fast.image() == back.image()) << "the game's frame differs from the whole one";
    }
    FrameRenderer renderer;
    Surface fast{482, 368};
    // The box of the pixels that are not sea, or an empty rect.
    QRect drawn()
    {
        QRect box;
        for (int y = 0; y < back.height(); ++y)
            for (int x = 0; x < back.width(); ++x)
                if (at(x, y) != kSeaColour)
                    box |= QRect(x, y, 1, 1);
        return box;
    }
    // The centre of the life ring's red pixels, relative to (cx, cy).
    QPointF ringOffset(int cx, int cy)
    {
        double sx = 0, sy = 0;
        int n = 0;
        for (int y = 0; y < back.height(); ++y)
            for (int x = 0; x < back.width(); ++x) {
                const QColor c(at(x, y));
                if (c.red() > 200 && c.green() < 60 && c.blue() < 60) {
                    sx += x;
                    sy += y;
                    ++n;
                }
            }
        EXPECT_GT(n, 5);
        return n ? QPointF(sx / n - cx, sy / n - cy) : QPointF();
    }
};

struct Drawing : ::testing::Test, Canvas {};

TEST_F(Drawing, AnEmptySeaIsTheSeaColour)
{
    frame();
    EXPECT_TRUE(drawn().isEmpty());
    EXPECT_EQ(QColor(at(0, 0)), QColor(0, 1, 244));
}

TEST(DrawingTable, ASquareOfTwiceHalfTheSideAroundTheRoundedCentre)
{
    const struct {
        double x, y;
        int side;
        QRect square;
    } cases[] = {
        {100.5, 200.5, 30, QRect(QPoint(85, 185), QPoint(114, 214))},
        {101.5, 200.5, 30, QRect(QPoint(87, 185), QPoint(116, 214))},
        {100, 100, 25, QRect(88, 88, 24, 24)},
        {100, 100, 1, QRect()},
        {100, 100, 0, QRect()},
        {5, 5, 30, QRect(QPoint(0, 0), QPoint(19, 19))},  // clipped at the edge
        // Any side a chart can give: too big to keep a copy of, or beyond int
        // once halved and doubled, it is drawn clipped or not at all.
        {100, 100, 600, QRect(QPoint(0, 0), QPoint(399, 367))},
        {100, 100, 1 << 20, QRect(0, 0, 482, 368)},
        {100, 100, INT_MAX, QRect(0, 0, 482, 368)},
        {100, 100, -3, QRect()},
        {100, 100, INT_MIN, QRect()},
    };
    for (const auto &c : cases) {
        Canvas d;
        d.seaObject(SeaObject::Kind::Rock, c.x, c.y, c.side);
        d.frame();
        EXPECT_EQ(d.drawn(), c.square) << c.x << "," << c.y << " side " << c.side;
        if (!c.square.isEmpty()) {
            EXPECT_EQ(d.at(c.square.center().x(), c.square.center().y()), 0xFF0000u);
        }
    }
}

TEST(DrawingTable, ObjectsAreDrawnOnlyWhileTheirTruncatedCentreIsInsideTheSea)
{
    const struct {
        double x;
        bool drawn;
    } cases[] = {{0.6, false}, {1.0, true}, {481.9, true}, {482, false}};
    for (const auto &c : cases) {
        Canvas d;
        d.seaObject(SeaObject::Kind::Cloud, c.x, 100, 40);
        d.frame();
        EXPECT_EQ(!d.drawn().isEmpty(), c.drawn) << c.x;
    }
}

TEST(DrawingTable, TheShipIsDrawnWhileItsBoundsMeetTheSea)
{
    const struct {
        double x;
        bool drawn;
    } cases[] = {{481.9, true}, {482, false}, {-50.5, true}, {-51, false}};
    for (const auto &c : cases) {
        Canvas d;
        d.makeShip(c.x, 100, 0, 300);
        d.frame();
        // The circle reaches into the sea whenever the ship is drawn.
        EXPECT_EQ(!d.drawn().isEmpty(), c.drawn) << c.x;
    }
}

TEST(DrawingTable, TheBowPointsAlongTheHeading)
{
    // The life ring is at the stern: opposite the bow.
    const struct {
        double angle;
        double dx, dy;
    } cases[] = {
        {0, -1, 0}, {90, 0, 1}, {180, 1, 0}, {270, 0, -1}, {45, -0.707, 0.707}, {-90, 0, -1},
    };
    for (const auto &c : cases) {
        Canvas d;
        d.makeShip(200, 150, c.angle);
        d.frame();
        const QPointF ring = d.ringOffset(200, 150);
        const double len = std::hypot(ring.x(), ring.y());
        EXPECT_NEAR(ring.x() / len, c.dx, 0.1) << c.angle;
        EXPECT_NEAR(ring.y() / len, c.dy, 0.1) << c.angle;
    }
}

TEST_F(Drawing, HeadingsAreDrawnIn256StepsOfATurn)
{
    auto draw = [](double angle) {
        Canvas d;
        d.makeShip(200, 150, angle);
        d.frame();
        return d.back.image().copy();
    };
    const QImage at0 = draw(0), at3 = draw(3), atMinus3 = draw(-3), at270 = draw(270), atMinus90 = draw(-90);
    EXPECT_EQ(draw(2.9), at3);  // both two steps
    EXPECT_EQ(at270, atMinus90);
    EXPECT_NE(at3, at0);
    EXPECT_NE(at3, atMinus3);
    // Turned counter-clockwise the stern sinks a little; clockwise it rises.
    makeShip(200, 150, 3);
    frame();
    const double y3 = ringOffset(200, 150).y();
    EXPECT_GT(y3, 0.3);
}

TEST_F(Drawing, TheFuelCircleHasTheFuelAsDiameter)
{
    makeShip(50, 50, 0, 300);
    frame();
    auto yellowNear = [&](int x, int y) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (x + dx >= 0 && y + dy >= 0 && at(x + dx, y + dy) == 0xFFFF00u)
                    return true;
        return false;
    };
    int onRight = 0;
    for (int y = 40; y <= 60; ++y)
        onRight += yellowNear(199, y);
    EXPECT_GT(onRight, 3);                        // dotted
    EXPECT_TRUE(yellowNear(50 + 106, 50 + 106));  // on the circle at 45 degrees
    EXPECT_FALSE(yellowNear(210, 50));
    EXPECT_FALSE(yellowNear(100, 100));  // no fill
}

TEST_F(Drawing, AnEmptyTankDrawsNoCircle)
{
    makeShip(200, 150, 0, 0);
    frame();
    const QRect box = drawn();
    EXPECT_LE(box.width(), 53);
    EXPECT_LE(box.height(), 21);
}

TEST_F(Drawing, CloudsBlendAboveTheShipAndIslandsLieBeneathIt)
{
    makeShip(200, 150, 0);
    seaObject(SeaObject::Kind::Island, 215, 150, 10, "Green");
    frame();
    EXPECT_NE(at(215, 150), 0x00FF00u);  // the ship covers the island
    seaObject(SeaObject::Kind::Cloud, 190, 150, 10, "Red");
    frame();
    const QColor under(at(190, 150));
    // 150 parts of red over 105 parts of the ship's deck.
    EXPECT_GT(under.red(), 150);
    EXPECT_LT(under.red(), 255);
    EXPECT_GT(under.green(), 30);
}

TEST_F(Drawing, OfTwoRocksInOnePlaceTheFirstIsDrawnOnTop)
{
    seaObject(SeaObject::Kind::Rock, 100, 100, 20, "Red");
    seaObject(SeaObject::Kind::Rock, 100, 100, 20, "Green");
    frame();
    EXPECT_EQ(at(100, 100), 0xFF0000u);
}

TEST(FrameRenderer, DrawsTheStillSeaOnceAndOnlyFramesThatChange)
{
    // Two islands and two rocks, three clouds, the ship: sailing, every frame
    // is the whole frame, and a frame like the last is not drawn again.
    VoyageFixture f;
    f.start(chartXml(isleXml(50, 50) + isleXml(150, 60), rockXml(60, 50, 30, 0) + rockXml(300, 200, 40, 1), "3"));
    FrameRenderer renderer;
    Surface fast(482, 368), whole(482, 368);
    auto same = [&] {
        renderFrame(f.world.engine, whole);
        return fast.image() == whole.image();
    };
    EXPECT_TRUE(renderer.render(f.world.engine, fast));
    EXPECT_EQ(renderer.stillCount(), 4);
    EXPECT_TRUE(same());
    EXPECT_FALSE(renderer.render(f.world.engine, fast)) << "nothing changed";
    f.voyage.setSail();
    for (int tick = 0; tick < 60; ++tick) {
        f.voyage.tick();
        if (tick % 20 == 10)
            f.ship().heading += 3;
        renderer.render(f.world.engine, fast);
        ASSERT_TRUE(same()) << "tick " << tick;
    }

    // An island off the sea starts to drift at its next tick: the background
    // is drawn anew without it.
    f.object(1).x = -5;
    f.voyage.tick();
    EXPECT_TRUE(renderer.render(f.world.engine, fast));
    EXPECT_EQ(renderer.stillCount(), 2);  // the rocks, placed last, come before the drifter
    EXPECT_TRUE(same());

    // A still rock above the ship in drawing order is drawn each frame, in
    // its place, not into the background.
    f.object(3).setDepth(1300);
    f.voyage.tick();
    renderer.render(f.world.engine, fast);
    EXPECT_TRUE(same());

    // In port with nothing moving, a tick changes nothing on the sea.
    VoyageFixture still;
    still.start(chartXml(isleXml(50, 50), rockXml(200, 200, 30, 1)));
    FrameRenderer quiet;
    Surface screen(482, 368);
    EXPECT_TRUE(quiet.render(still.world.engine, screen));
    for (int tick = 0; tick < 5; ++tick) {
        still.voyage.tick();
        EXPECT_FALSE(quiet.render(still.world.engine, screen));
    }
    still.voyage.buyFuel();   // no money: nothing changes either
    still.ship().fuel += 50;  // a bigger circle
    EXPECT_TRUE(quiet.render(still.world.engine, screen));
}

}  // namespace

namespace {

TEST(Pictures, FourPalettePicturesOfTheirSizesWithTheKeyColourTransparent)
{
    const struct {
        const char *name, *file;
        QSize size;
    } pictures[] = {
        {"Ship", "ship.bmp", {51, 19}},
        {"Cloud", "cloud.bmp", {50, 33}},
        {"Island", "island.bmp", {30, 26}},
        {"Rock", "rock.bmp", {74, 62}},
    };
    const auto list = ImageList::loadGamePictures();
    for (const auto &p : pictures) {
        const QImage raw(QString(":/pictures/") + p.file);
        EXPECT_EQ(raw.format(), QImage::Format_Indexed8) << p.name;
        EXPECT_EQ(raw.size(), p.size) << p.name;
        const Picture &entry = list->find(QString(p.name).toLower());
        EXPECT_EQ(QSize(entry.width(), entry.height()), p.size);
        // The corners are background: drawn as nothing.
        Surface back(100, 100);
        back.fill(kSeaColour);
        entry.drawStretched(back, QRect(QPoint(0, 0), p.size));
        back.release();
        EXPECT_EQ(back.image().pixel(0, 0) & 0xFFFFFF, kSeaColour) << p.name;
        EXPECT_NE(back.image().pixel(p.size.width() / 2, p.size.height() / 2) & 0xFFFFFF, kSeaColour) << p.name;
    }
    EXPECT_EQ(errorOf([&] { list->find("Whale"); }), "Image 'Whale' not found");
}

TEST(Pictures, TheMenuIconsAreTheWindowIconAtLargerSizes)
{
    const QString folder = QStringLiteral(SORVANE_SOURCE_DIR "/display/pictures/");
    const QImage icon(folder + "icon.png");
    ASSERT_EQ(icon.size(), QSize(32, 32));
    EXPECT_EQ(QImage(folder + "icon-48.png").size(), QSize(48, 48));
    for (int side : {64, 128}) {
        // Each pixel of the 32 px icon made a square of side / 32.
        const QImage big(folder + QString("icon-%1.png").arg(side));
        ASSERT_EQ(big.size(), QSize(side, side));
        const int k = side / 32;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                ASSERT_EQ(big.pixel(x, y), icon.pixel(x / k, y / k)) << side << " at " << x << "," << y;
    }
}

TEST(Pictures, TheDesktopsIconsStandOnNothingAtEverySize)
{
    // The installed icons: each at its size, its corners clear so that it
    // sits on any panel or folder's background, its middle drawn.
    const QString folder = QStringLiteral(SORVANE_SOURCE_DIR "/desktop/icons/");
    for (const char *name : {"sorvane", "sea-file", "voyage-file"})
        for (int side : {16, 24, 32, 48, 64, 128, 256, 512}) {
            const QImage icon(folder + QString("%1/%2.png").arg(side).arg(name));
            ASSERT_EQ(icon.size(), QSize(side, side)) << name << " " << side;
            EXPECT_TRUE(icon.hasAlphaChannel()) << name << " " << side;
            for (QPoint corner : {QPoint(0, 0), QPoint(0, side - 1)})
                EXPECT_EQ(qAlpha(icon.pixel(corner)), 0) << name << " " << side;
            EXPECT_EQ(qAlpha(icon.pixel(side / 2, side / 2)), 255) << name << " " << side;
        }
}

}  // namespace
