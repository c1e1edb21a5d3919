#include "display/pixel_grid.h"

#include <algorithm>
#include <cmath>

PixelGrid::PixelGrid(QSize pixels, int zoom, qreal ratio, QPointF origin)
    : pixels_(pixels), ratio_(ratio),
      // A hair under a whole number counts as it: 1.25 x 4 may come out as 4.999….
      scale_(std::max(1, int(std::floor(std::max(1, zoom) * ratio + 1e-6))))
{
    // Centred, its edges on whole device pixels of the window: a view may
    // stand at a fractional device pixel even where its blocks fill it.
    const QSizeF view = QSizeF(pixels * std::max(1, zoom));
    const QSizeF shown = QSizeF(pixels * scale_);
    const QPointF centred((view.width() * ratio - shown.width()) / 2, (view.height() * ratio - shown.height()) / 2);
    const QPointF onPixel(std::round(origin.x() + centred.x()) - origin.x(),
                          std::round(origin.y() + centred.y()) - origin.y());
    rect_ = QRectF(onPixel / ratio, shown / ratio);
}

QPoint PixelGrid::toPixel(QPointF at) const
{
    const qreal side = qreal(scale_) / ratio_;
    return QPoint(int(std::floor((at.x() - rect_.left()) / side)), int(std::floor((at.y() - rect_.top()) / side)));
}

QRect PixelGrid::viewRectOf(const QRect &pixels) const
{
    const qreal side = qreal(scale_) / ratio_;
    return QRectF(rect_.left() + pixels.left() * side, rect_.top() + pixels.top() * side, pixels.width() * side,
                  pixels.height() * side)
        .toAlignedRect();
}

void PixelGrid::paint(QPainter &p, const QImage &picture, const QRegion &region, QColor margin) const
{
    if (isPlain() && rect_.topLeft() == QPointF(0, 0)) {
        for (const QRect &r : region)
            p.drawImage(r.topLeft(), picture, r);
        return;
    }
    // Each picture pixel the region touches, scaled by nearest neighbour
    // (the painter's default) into its block.
    const qreal side = qreal(scale_) / ratio_;
    const QRect bounds(QPoint(0, 0), pixels_);
    for (const QRect &r : region) {
        if (!rect_.contains(QRectF(r)))
            p.fillRect(r, margin);
        const QRect part = QRect(QPoint(int(std::floor((r.left() - rect_.left()) / side)),
                                        int(std::floor((r.top() - rect_.top()) / side))),
                                 QPoint(int(std::ceil((r.right() + 1 - rect_.left()) / side)) - 1,
                                        int(std::ceil((r.bottom() + 1 - rect_.top()) / side)) - 1))
                               .intersected(bounds);
        if (part.isEmpty())
            continue;
        p.drawImage(QRectF(rect_.left() + part.left() * side, rect_.top() + part.top() * side, part.width() * side,
                           part.height() * side),
                    picture, part);
    }
}
