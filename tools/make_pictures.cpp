// Draws the game's pictures and writes them as 8-bit palette bitmaps:
//   make_pictures OUTPUT_FOLDER
// The output is committed under display/pictures; run this again only to
// change a picture. Edges are drawn without smoothing so that no pixel
// mixes with the transparent colour.
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

namespace {

// Each picture is painted with QPainter on an RGB32 canvas filled with one key colour, then turned
// into an indexed image and written to the output folder. The four bitmaps take their key from
// their own drawing function, magenta or white, and paint nothing else in that colour. The ship is
// drawn first because the icons reuse its image, finding its key again by value. Later shapes
// cover earlier ones, so the order of the drawing calls is part of each picture.
QImage canvas(int w, int h, QColor key)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(key);
    return img;
}

void save(const QImage &img, const QString &path, int colours = 256)
{
    // The palette is the picture's own colours in sorted order, so that the
    // same drawing always gives the same file.
    std::set<QRgb> used;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            used.insert(img.pixel(x, y));
    // pixel() gives opaque values here, so the order is by red, then green, then blue. The ship
    // has ten colours, from (60, 60, 60) at index 0 to the magenta key at index 9.
    QList<QRgb> table(used.begin(), used.end());
    if (table.size() > colours) {
        QList<QRgb> reduced =
            img.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither).colorTable();
        std::sort(reduced.begin(), reduced.end());
        reduced.resize(std::min<qsizetype>(reduced.size(), colours));
        table = reduced;
    }
    // With every colour of the picture in the table, each pixel finds its exact match.
    QImage indexed = img.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither | Qt::AvoidDither);
    // A full palette of 256 entries keeps a bitmap at 8 bits per pixel.
    if (path.endsWith(".bmp")) {
        QList<QRgb> full = indexed.colorTable();
        // Black is added at the end, so the indices already in the pixels stay valid: the ship's
        // 10 colours gain 246 entries.
        while (full.size() < 256)
            full.append(qRgb(0, 0, 0));
        indexed.setColorTable(full);
    }
    // The format follows from the file extension. A failure ends the program, leaving the pictures
    // written before it in place.
    if (!indexed.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

QImage drawShip()
{
    // drawIcon looks for exactly this magenta, so the two must change together.
    const QColor key(255, 0, 255);
    QImage img = canvas(51, 19, key);
    QPainter p(&img);
    // Hull: a blunt stern at the left, a pointed bow at the right.
    QPolygon hull;
    // The points mirror about y = 9, the middle of the 19 rows, and the bow tip lies in the last
    // column, 50.
    hull << QPoint(3, 2) << QPoint(34, 2) << QPoint(44, 5) << QPoint(50, 9) << QPoint(44, 13) << QPoint(34, 16)
         << QPoint(3, 16) << QPoint(1, 13) << QPoint(1, 5);
    p.setPen(QColor(70, 72, 78));
    p.setBrush(QColor(150, 152, 158));
    p.drawPolygon(hull);
    QPolygon deck;
    deck << QPoint(5, 4) << QPoint(33, 4) << QPoint(42, 7) << QPoint(46, 9) << QPoint(42, 11) << QPoint(33, 14)
         << QPoint(5, 14) << QPoint(4, 12) << QPoint(4, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 178, 126));
    p.drawPolygon(deck);
    p.setPen(QColor(176, 138, 90));  // planks
    for (int y = 6; y <= 12; y += 3)
        p.drawLine(13, y, 38, y);
    p.setPen(QColor(120, 90, 60));  // cabin
    p.setBrush(QColor(168, 120, 76));
    // The outline adds a pixel each way: columns 22 to 31 and rows 6 to 12, hiding the middle of
    // all three planks.
    p.drawRect(22, 6, 9, 6);
    p.setPen(QColor(60, 60, 60));
    p.drawPoint(36, 9);  // mast
    // Life ring at the stern, red and white quarters.
    for (int q = 0; q < 4; ++q) {
        p.setPen(Qt::NoPen);
        p.setBrush(q % 2 ? QColor(245, 245, 240) : QColor(220, 30, 30));
        // Qt counts angles in sixteenths of a degree, counter-clockwise from three o'clock: q = 1
        // starts at 1440 and fills the upper left quarter white.
        p.drawPie(QRect(4, 5, 9, 9), q * 90 * 16, 90 * 16);
    }
    // A disc in the deck's colour over the centre turns the pie into a ring.
    p.setBrush(QColor(214, 178, 126));
    p.drawEllipse(QRect(7, 8, 3, 3));
    return img;
}

QImage drawCloud()
{
    const QColor key(255, 255, 255);
    QImage img = canvas(50, 33, key);
    QPainter p(&img);
    p.setPen(Qt::NoPen);
    const struct {
        int x, y, w, h;
        QColor c;
    } puffs[] = {
        {2, 10, 20, 16, QColor(40, 110, 250)}, {12, 3, 22, 18, QColor(40, 110, 250)},
        {27, 6, 20, 18, QColor(40, 110, 250)}, {10, 14, 30, 17, QColor(40, 110, 250)},
        {5, 12, 16, 11, QColor(80, 150, 255)}, {15, 6, 17, 13, QColor(80, 150, 255)},
        {29, 9, 15, 12, QColor(80, 150, 255)}, {14, 17, 23, 11, QColor(80, 150, 255)},
        {18, 9, 12, 8, QColor(140, 195, 255)}, {31, 12, 8, 6, QColor(140, 195, 255)},
    };
    // The puffs go from dark to light; drawn the other way round, the big dark ones would cover
    // the highlights.
    for (const auto &f : puffs) {
        p.setBrush(f.c);
        p.drawEllipse(f.x, f.y, f.w, f.h);
    }
    // The swirl: a spiral of darker blue.
    QPainterPath spiral;
    for (int i = 0; i <= 60; ++i) {
        // t runs from 0 to 12 radians, nearly two turns, while r grows from 1.2 to 17.4. The 0.7
        // below flattens the spiral to the cloud's shape.
        const double t = i * 0.2, r = 1.2 + 1.35 * t;
        const QPointF pt(25 + r * std::cos(t), 17 + 0.7 * r * std::sin(t));
        // Without the moveTo the path would begin with a line from (0, 0).
        i == 0 ? spiral.moveTo(pt) : spiral.lineTo(pt);
    }
    // drawPath also fills open paths, so the last puff's brush has to go.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(20, 70, 200), 1.6));
    // The ellipse shares the spiral's centre. Radii of at most 17.4 and 12.2 fit within its 21 and
    // 13; a larger spiral would be cut there.
    p.setClipRegion(QRegion(QRect(4, 4, 42, 26), QRegion::Ellipse));
    p.drawPath(spiral);
    return img;
}

QImage drawIsland()
{
    const QColor key(255, 255, 255);
    QImage img = canvas(30, 26, key);
    QPainter p(&img);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(24, 96, 30));
    p.drawEllipse(1, 1, 28, 24);
    const struct {
        int x, y, d;
        QColor c;
    } tops[] = {
        {3, 4, 10, QColor(40, 140, 44)},  {11, 2, 10, QColor(48, 150, 48)}, {18, 5, 10, QColor(40, 140, 44)},
        {4, 12, 10, QColor(48, 150, 48)}, {12, 10, 9, QColor(40, 140, 44)}, {18, 13, 9, QColor(48, 150, 48)},
        {9, 16, 9, QColor(40, 140, 44)},
    };
    for (const auto &t : tops) {
        p.setBrush(t.c);
        p.drawEllipse(t.x, t.y, t.d, t.d);
        p.setBrush(QColor(100, 190, 76));  // sunlit side
        // The division is whole: diameters 9 and 10 both give a spot 3 pixels wide.
        p.drawEllipse(t.x + 2, t.y + 2, t.d / 3, t.d / 3);
    }
    p.setBrush(QColor(146, 104, 56));  // bare ground
    p.drawEllipse(14, 9, 4, 3);
    p.drawEllipse(7, 11, 3, 3);
    p.drawEllipse(19, 18, 4, 3);
    return img;
}

QImage drawRock()
{
    const QColor key(255, 0, 255);
    QImage img = canvas(74, 62, key);
    QPainter p(&img);
    QPolygon outline;
    outline << QPoint(10, 14) << QPoint(24, 4) << QPoint(44, 2) << QPoint(60, 9) << QPoint(71, 24) << QPoint(69, 42)
            << QPoint(56, 57) << QPoint(34, 60) << QPoint(14, 53) << QPoint(3, 38) << QPoint(4, 24);
    // A pen 2 wide reaches about a pixel past the points, so the lowest, at y = 60, needs the last
    // row, 61.
    p.setPen(QPen(QColor(46, 46, 50), 2));
    p.setBrush(QColor(128, 128, 124));
    p.drawPolygon(outline);
    p.setPen(Qt::NoPen);
    const struct {
        QPolygon poly;
        QColor c;
    } facets[] = {
        {QPolygon({QPoint(14, 16), QPoint(26, 8), QPoint(42, 6), QPoint(36, 22), QPoint(20, 26)}),
         QColor(160, 160, 154)},
        {QPolygon({QPoint(44, 8), QPoint(58, 13), QPoint(66, 26), QPoint(50, 28), QPoint(40, 22)}),
         QColor(146, 146, 140)},
        {QPolygon({QPoint(8, 30), QPoint(20, 28), QPoint(28, 44), QPoint(16, 50), QPoint(7, 38)}),
         QColor(110, 110, 108)},
        {QPolygon({QPoint(38, 32), QPoint(64, 32), QPoint(62, 44), QPoint(50, 54), QPoint(34, 48)}),
         QColor(100, 100, 98)},
    };
    // The two upper facets are lighter than the body and the two lower ones darker, as if lit from
    // above.
    for (const auto &f : facets) {
        p.setBrush(f.c);
        p.drawPolygon(f.poly);
    }
    p.setPen(QPen(QColor(70, 70, 72), 1));  // cracks
    p.drawLine(30, 26, 38, 32);
    p.drawLine(38, 32, 46, 30);
    p.drawLine(24, 40, 30, 50);
    return img;
}

// The icon drawn at side x side, in the coordinates of the 32 px one.
QImage drawIcon(const QImage &ship, int side)
{
    QImage img(side, side, QImage::Format_RGB32);
    img.fill(QColor(0, 1, 244));
    QPainter p(&img);
    // Pen widths scale too: at side 48 the factor is 1.5 and the dotted course is 1.5 pixels wide.
    p.scale(side / 32.0, side / 32.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 140, 44));
    p.drawEllipse(18, 1, 12, 10);
    p.setPen(QPen(QColor(255, 255, 0), 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(3, 9, 26, 20);
    // RGB32 has no alpha, so the ship needs ARGB32 before its key pixels can become transparent.
    QImage s = ship.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if ((s.pixel(x, y) & 0xFFFFFF) == 0xFF00FF)
                s.setPixel(x, y, 0);
    // Fast scaling picks whole pixels and blends none, which keeps the edges hard and adds no
    // colours.
    p.drawImage(QRect(1, 13, 30, 11), s.scaled(30, 11, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    return img;
}

}  // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // Counted after QGuiApplication has removed the options it knows, such as -platform.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures OUTPUT_FOLDER\n");
        return 2;
    }
    // The folder must exist already, as saving does not create it.
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QImage ship = drawShip();
    save(ship, out.filePath("ship.bmp"));
    save(drawCloud(), out.filePath("cloud.bmp"));
    save(drawIsland(), out.filePath("island.bmp"));
    save(drawRock(), out.filePath("rock.bmp"));
    // The window's icon and the menu's: 64 and 128 px are the 32 px one with
    // each pixel made 2 x 2 and 4 x 4, 48 px is drawn at its size.
    const QImage icon = drawIcon(ship, 32);
    // The limit of 16 is enough: nine ship colours, the blue ground, the green and the yellow make
    // at most 12.
    save(icon, out.filePath("icon.png"), 16);
    save(drawIcon(ship, 48), out.filePath("icon-48.png"), 16);
    for (int side : {64, 128})
        save(icon.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation),
             out.filePath(QString("icon-%1.png").arg(side)), 16);
    return 0;
}
