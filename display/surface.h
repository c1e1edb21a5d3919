#pragma once
// The back surface: a 32-bit off-screen image that a frame is drawn into
// and then presented one to one.
#include <QImage>
#include <QPainter>
#include <QRect>
#include <memory>
#include <vector>

class Surface {
public:
    Surface(int width, int height);

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    QRect rect() const { return image_.rect(); }

    // Writes the raw pixel value into every pixel (no colour conversion).
    void fill(quint32 raw);
    // Every pixel of a surface of the same size.
    void copyFrom(const Surface &other);

    // What the draws since the last fill or copy have touched, so that a
    // frame can put back just that from a surface under it, and show just
    // that: the rectangles drawn, and each dotted outline as a chain of small
    // boxes along it.
    void noteDrawn(const QRect &area);
    void restoreFrom(const Surface &under);
    // Appends the rectangles (they may overlap) within the surface.
    void appendTouched(std::vector<QRect> &rects) const;

    // A dotted outline (every other pixel) of the ellipse in the rectangle,
    // right and bottom exclusive, clipped to the surface; nothing inside.
    void drawDottedEllipse(const QRect &bounds, QRgb colour);

    // The painter of the surface, begun on first use and kept until
    // release(); draws into the image.
    QPainter &canvas();
    void release();

    const QImage &image() const { return image_; }

    // Settings > Clear Sea: the sprites drawn here outline the dangers and
    // put the ship's marks above everything, so they stand out.
    bool clearSea = false;
    QImage &image() { return image_; }

private:
    // Calls plot(x, y) for each dot of the outline, inside the surface.
    template <class Plot> void forEachDot(const QRect &bounds, Plot &&plot) const;
    void forgetDrawn();

    QImage image_;
    std::unique_ptr<QPainter> canvas_;
    std::vector<QRect> drawn_;     // rectangles touched, within the surface
    std::vector<QRect> ellipses_;  // bounds of the dotted outlines drawn
};
