#include "display/pixel_grid.h"

#include <QPaintEngine>
#include <algorithm>
#include <cmath>
#include <cstring>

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

namespace {

// count blocks of scale pixels, one for each pixel from: the inner loop of a
// zoom, of a fixed length for the usual zooms.
template <int Scale> QRgb *blocksOf(const QRgb *from, int count, QRgb *out)
{
    for (; count > 0; --count, ++from)
        for (int k = 0; k < Scale; ++k)
            *out++ = *from;
    return out;
}

QRgb *blocks(const QRgb *from, int count, int scale, QRgb *out)
{
    switch (scale) {
    case 2:
        return blocksOf<2>(from, count, out);
    case 3:
        return blocksOf<3>(from, count, out);
    case 4:
        return blocksOf<4>(from, count, out);
    default:
        for (; count > 0; --count, ++from)
            out = std::fill_n(out, scale, *from);
        return out;
    }
}

// The device pixels of to in the rectangle, from picture, whose pixel (0, 0)
// stands at origin, each a block of scale x scale: a row of blocks is made
// once and copied to the rows below it that show the same pixels.
void writeBlocks(QImage &to, const QRect &device, const QImage &picture, QPoint origin, int scale)
{
    const int width = device.width();
    const int sx0 = (device.left() - origin.x()) / scale;
    const int lead = std::min(width, origin.x() + (sx0 + 1) * scale - device.left());
    const int whole = (width - lead) / scale, tail = width - lead - whole * scale;
    uchar *const bits = to.bits();  // once: it detaches, if at all, here
    const qsizetype stride = to.bytesPerLine();
    int y = device.top();
    while (y <= device.bottom()) {
        const int sy = (y - origin.y()) / scale;
        const int rows = std::min(device.bottom() + 1, origin.y() + (sy + 1) * scale) - y;
        const auto *from = reinterpret_cast<const QRgb *>(picture.constScanLine(sy)) + sx0;
        auto *first = reinterpret_cast<QRgb *>(bits + y * stride) + device.left();
        QRgb *out = std::fill_n(first, lead, from[0]);
        out = blocks(from + 1, whole, scale, out);
        if (tail > 0)
            std::fill_n(out, tail, from[1 + whole]);
        for (int k = 1; k < rows; ++k)
            std::memcpy(reinterpret_cast<QRgb *>(bits + (y + k) * stride) + device.left(), first, sizeof(QRgb) * width);
        y += rows;
    }
}

}  // namespace

void PixelGrid::paint(QPainter &p, const QImage &picture, const QRegion &region, QColor margin) const
{
    if (isPlain() && rect_.topLeft() == QPointF(0, 0)) {
        for (const QRect &r : region)
            p.drawImage(r.topLeft(), picture, r);
        return;
    }
    for (const QRect &r : region)
        if (!rect_.contains(QRectF(r)))
            p.fillRect(r, margin);
    // Painting onto an image of 32-bit pixels (a window's backing store, a
    // grab), the blocks are written straight into its device pixels: one
    // pass at the cost of a copy. Else the painter scales.
    QPaintEngine *engine = p.paintEngine();
    const QTransform toDevice = p.deviceTransform();
    if (engine && engine->type() == QPaintEngine::Raster && engine->paintDevice() &&
        engine->paintDevice()->devType() == QInternal::Image && toDevice.type() <= QTransform::TxScale &&
        picture.format() == QImage::Format_RGB32) {
        auto *to = static_cast<QImage *>(engine->paintDevice());
        if (to->format() == QImage::Format_RGB32 || to->format() == QImage::Format_ARGB32_Premultiplied) {
            // Only where Qt lets the view paint (its system clip, in device
            // pixels), as the painter itself would.
            const QRect shown = toDevice.mapRect(rect_).toRect();
            const QRect within = shown & to->rect();
            const QRegion clip = engine->systemClip();
            for (const QRect &r : region) {
                const QRect device = toDevice.mapRect(QRectF(r)).toAlignedRect() & within;
                if (clip.isEmpty()) {
                    if (!device.isEmpty())
                        writeBlocks(*to, device, picture, shown.topLeft(), scale_);
                    continue;
                }
                for (const QRect &c : clip)
                    if (const QRect part = device & c; !part.isEmpty())
                        writeBlocks(*to, part, picture, shown.topLeft(), scale_);
            }
            return;
        }
    }
    // Each picture pixel the region touches, scaled by nearest neighbour
    // (the painter's default) into its block.
    const qreal side = qreal(scale_) / ratio_;
    const QRect bounds(QPoint(0, 0), pixels_);
    for (const QRect &r : region) {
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
