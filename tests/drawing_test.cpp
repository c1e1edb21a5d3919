// What a frame shows: the sea colour, the squares of islands, rocks and
// clouds, the ship turned to its heading with its fuel circle, and who
// lies above whom.
#include "display/surface.h"
#include "sea/frame.h"
#include "testkit.h"

#include <gtest/gtest.h>

namespace {

constexpr QRgb kSea = 0x0001F4;

QImage Solid(QColor c, int w = 10, int h = 10)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

struct Drawing : ::testing::Test {
    static std::shared_ptr<const TImageList> Pictures()
    {
        auto list = TImageList::LoadGamePictures();
        list->Add("Red", Solid(Qt::red), Qt::white);
        list->Add("Green", Solid(Qt::green), Qt::white);
        return list;
    }
    TWorld world{Pictures()};
    TSurface back{482, 368};
    std::vector<std::unique_ptr<TMarine>> own;
    TMarine &Marine(int kind, double x, double y, int range, const char *picture = "Red")
    {
        own.push_back(std::make_unique<TMarine>(&world.Engine, world.Random));
        TMarine &m = *own.back();
        m.Image = &world.Images->Find(picture);
        m.SetKind(kind);
        m.X = x;
        m.Y = y;
        m.Range = range;
        return m;
    }
    TShip &Ship(double x, double y, double angle, double fuel = 0)
    {
        auto *ship = new TShip(&world.Engine);  // the engine frees it
        ship->Image = &world.Images->Find("Ship");
        ship->Width = 51;
        ship->Height = 19;
        ship->X = x;
        ship->Y = y;
        ship->Angle = angle;
        ship->Fuel = fuel;
        return *ship;
    }
    QRgb At(int x, int y)
    {
        return back.Image().pixel(x, y) & 0xFFFFFF;
    }
    void Frame() { RenderFrame(world.Engine, back); }
    // The box of the pixels that are not sea, or an empty rect.
    QRect Drawn()
    {
        QRect box;
        for (int y = 0; y < back.Height(); ++y)
            for (int x = 0; x < back.Width(); ++x)
                if (At(x, y) != kSea)
                    box |= QRect(x, y, 1, 1);
        return box;
    }
    // The centre of the life ring's red pixels, relative to (cx, cy).
    QPointF RingOffset(int cx, int cy)
    {
        double sx = 0, sy = 0;
        int n = 0;
        for (int y = 0; y < back.Height(); ++y)
            for (int x = 0; x < back.Width(); ++x) {
                const QColor c(At(x, y));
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

TEST_F(Drawing, AnEmptySeaIsTheSeaColour)
{
    Frame();
    EXPECT_TRUE(Drawn().isEmpty());
    EXPECT_EQ(QColor(At(0, 0)), QColor(0, 1, 244));
}

TEST_F(Drawing, ASquareOfTwiceHalfTheRangeAroundTheRoundedCentre)
{
    const struct { double x, y; int range; QRect square; } cases[] = {
        {100.5, 200.5, 30, QRect(QPoint(85, 185), QPoint(114, 214))},
        {101.5, 200.5, 30, QRect(QPoint(87, 185), QPoint(116, 214))},
        {100, 100, 25, QRect(88, 88, 24, 24)},
        {100, 100, 1, QRect()},
        {100, 100, 0, QRect()},
        {5, 5, 30, QRect(QPoint(0, 0), QPoint(19, 19))},  // clipped at the edge
    };
    for (const auto &c : cases) {
        own.clear();
        Marine(kRock, c.x, c.y, c.range);
        Frame();
        EXPECT_EQ(Drawn(), c.square) << c.x << "," << c.y << " range " << c.range;
        if (!c.square.isEmpty())
            EXPECT_EQ(At(c.square.center().x(), c.square.center().y()), 0xFF0000u);
    }
}

TEST_F(Drawing, ObjectsAreDrawnOnlyWhileTheirTruncatedCentreIsInsideTheSea)
{
    const struct { double x; bool drawn; } cases[] = {{0.6, false}, {1.0, true}, {481.9, true}, {482, false}};
    for (const auto &c : cases) {
        own.clear();
        Marine(kCloud, c.x, 100, 40);
        Frame();
        EXPECT_EQ(!Drawn().isEmpty(), c.drawn) << c.x;
    }
}

TEST_F(Drawing, TheShipIsDrawnWhileItsBoundsMeetTheSea)
{
    const struct { double x; bool drawn; } cases[] = {{481.9, true}, {482, false}, {-50.5, true}, {-51, false}};
    for (const auto &c : cases) {
        TShip &ship = Ship(c.x, 100, 0, 300);
        Frame();
        // The circle reaches into the sea whenever the ship is drawn.
        EXPECT_EQ(!Drawn().isEmpty(), c.drawn) << c.x;
        delete &ship;
    }
}

TEST_F(Drawing, TheBowPointsAlongTheHeading)
{
    // The life ring is at the stern: opposite the bow.
    const struct { double angle; double dx, dy; } cases[] = {
        {0, -1, 0}, {90, 0, 1}, {180, 1, 0}, {270, 0, -1}, {45, -0.707, 0.707}, {-90, 0, -1},
    };
    for (const auto &c : cases) {
        TShip &ship = Ship(200, 150, c.angle);
        Frame();
        const QPointF ring = RingOffset(200, 150);
        const double len = std::hypot(ring.x(), ring.y());
        EXPECT_NEAR(ring.x() / len, c.dx, 0.1) << c.angle;
        EXPECT_NEAR(ring.y() / len, c.dy, 0.1) << c.angle;
        delete &ship;
    }
}

TEST_F(Drawing, HeadingsAreDrawnIn256StepsOfATurn)
{
    auto draw = [&](double angle) {
        TShip &ship = Ship(200, 150, angle);
        Frame();
        delete &ship;
        return back.Image().copy();
    };
    const QImage at0 = draw(0), at3 = draw(3), atMinus3 = draw(-3), at270 = draw(270), atMinus90 = draw(-90);
    EXPECT_EQ(draw(2.9), at3);  // both two steps
    EXPECT_EQ(at270, atMinus90);
    EXPECT_NE(at3, at0);
    EXPECT_NE(at3, atMinus3);
    // Turned counter-clockwise the stern sinks a little; clockwise it rises.
    Ship(200, 150, 3);
    Frame();
    const double y3 = RingOffset(200, 150).y();
    EXPECT_GT(y3, 0.3);
}

TEST_F(Drawing, TheFuelCircleHasTheFuelAsDiameter)
{
    Ship(50, 50, 0, 300);
    Frame();
    auto yellowNear = [&](int x, int y) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (x + dx >= 0 && y + dy >= 0 && At(x + dx, y + dy) == 0xFFFF00u)
                    return true;
        return false;
    };
    int onRight = 0;
    for (int y = 40; y <= 60; ++y)
        onRight += yellowNear(199, y);
    EXPECT_GT(onRight, 3);  // dotted
    EXPECT_TRUE(yellowNear(50 + 106, 50 + 106));  // on the circle at 45 degrees
    EXPECT_FALSE(yellowNear(210, 50));
    EXPECT_FALSE(yellowNear(100, 100));  // no fill
}

TEST_F(Drawing, AnEmptyTankDrawsNoCircle)
{
    Ship(200, 150, 0, 0);
    Frame();
    const QRect box = Drawn();
    EXPECT_LE(box.width(), 53);
    EXPECT_LE(box.height(), 21);
}

TEST_F(Drawing, CloudsBlendAboveTheShipAndIslandsLieBeneathIt)
{
    Ship(200, 150, 0);
    Marine(kIsland, 215, 150, 10, "Green");
    Frame();
    EXPECT_NE(At(215, 150), 0x00FF00u);  // the ship covers the island
    Marine(kCloud, 190, 150, 10, "Red");
    Frame();
    const QColor under(At(190, 150));
    // 150 parts of red over 105 parts of the ship's deck.
    EXPECT_GT(under.red(), 150);
    EXPECT_LT(under.red(), 255);
    EXPECT_GT(under.green(), 30);
}

TEST_F(Drawing, OfTwoRocksInOnePlaceTheFirstIsDrawnOnTop)
{
    Marine(kRock, 100, 100, 20, "Red");
    Marine(kRock, 100, 100, 20, "Green");
    Frame();
    EXPECT_EQ(At(100, 100), 0xFF0000u);
}

}  // namespace

namespace {

TEST(Pictures, FourPalettePicturesOfTheirSizesWithTheKeyColourTransparent)
{
    const struct { const char *name, *file; QSize size; } pictures[] = {
        {"Ship", "ship.bmp", {51, 19}}, {"Cloud", "cloud.bmp", {50, 33}},
        {"Island", "island.bmp", {30, 26}}, {"Rock", "rock.bmp", {74, 62}},
    };
    const auto list = TImageList::LoadGamePictures();
    for (const auto &p : pictures) {
        const QImage raw(QString(":/pictures/") + p.file);
        EXPECT_EQ(raw.format(), QImage::Format_Indexed8) << p.name;
        EXPECT_EQ(raw.size(), p.size) << p.name;
        const TPictureEntry &entry = list->Find(QString(p.name).toLower());
        EXPECT_EQ(QSize(entry.Width(), entry.Height()), p.size);
        // The corners are background: drawn as nothing.
        TSurface back(100, 100);
        back.Fill(kSeaColour);
        entry.StretchDraw(back, QRect(QPoint(0, 0), p.size), 0);
        back.Release();
        EXPECT_EQ(back.Image().pixel(0, 0) & 0xFFFFFF, kSea) << p.name;
        EXPECT_NE(back.Image().pixel(p.size.width() / 2, p.size.height() / 2) & 0xFFFFFF, kSea) << p.name;
    }
    EXPECT_EQ(ErrorOf([&] { list->Find("Whale"); }), "Image 'Whale' not found");
}

}  // namespace
