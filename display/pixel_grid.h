#pragma once
// A picture shown at a whole zoom: each of its pixels a block of whole
// device pixels (nearest neighbour), whatever the screen's ratio. At zoom N
// the view is N times the picture's size; where N times the ratio is not a
// whole number the block's side is rounded down, and the picture is centred
// in its view; its edges stand on whole device pixels of the window. The sea view presents
// through it, and so can any other view of a picture's pixels.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRegion>

class PixelGrid {
public:
    // pixels: the picture's size; zoom: 1 or more; ratio: the view's device
    // pixel ratio; origin: where the view's top left stands in its window,
    // in the window's device pixels (it may be fractional).
    PixelGrid(QSize pixels, int zoom, qreal ratio, QPointF origin = {});

    // Device pixels a side of one picture pixel.
    int scale() const { return scale_; }
    // Where the picture's pixels stand, in the view's coordinates.
    QRectF rect() const { return rect_; }
    // Whether the picture is shown one to one, as a plain copy.
    bool isPlain() const { return scale_ == 1 && ratio_ == 1; }
    // A point of the view as the picture pixel under it.
    QPoint toPixel(QPointF at) const;
    // The view's rectangle (whole, covering) that shows these picture pixels.
    QRect viewRectOf(const QRect &pixels) const;
    // Paints the region of the view from the picture; what lies outside the
    // picture in margin.
    void paint(QPainter &p, const QImage &picture, const QRegion &region, QColor margin) const;

private:
    QSize pixels_;
    qreal ratio_;
    int scale_;
    QRectF rect_;
};
