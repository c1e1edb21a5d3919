#include "display/picture.h"

#include "display/surface.h"

#include <QPainter>
#include <QtMath>
#include <cmath>

namespace {

// Copies bigger than this are not kept: a huge square is drawn by scaling
// only the part of the picture that lands on the target.
constexpr int kMaxCachedSide = 512;
// Beyond this many bytes of copies the cache starts afresh, so a sea of many
// sizes cannot hold on to memory without bound.
constexpr qsizetype kMaxCachedBytes = 32 * 1024 * 1024;

quint64 sizeKey(QSize s, int alpha)
{
    return (quint64(quint32(s.width()) & 0xFFFFFF) << 40) | (quint64(quint32(s.height()) & 0xFFFFFF) << 16) |
           quint64(alpha & 0xFF);
}

// Multiplies every channel of a premultiplied image by alpha / 255, so that
// drawing it plainly mixes it in as drawing the picture with that opacity.
void applyAlpha(QImage &img, int alpha)
{
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = line[x];
            auto mul = [alpha](int c) { return (c * alpha + 127) / 255; };
            line[x] = qRgba(mul(qRed(p)), mul(qGreen(p)), mul(qBlue(p)), mul(qAlpha(p)));
        }
    }
}

QImage withTransparency(const QImage &source, QColor transparent)
{
    QImage argb = source.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = transparent.rgb() & 0xFFFFFF;
    for (int y = 0; y < argb.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(argb.scanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if ((line[x] & 0xFFFFFF) == key)
                line[x] = 0;
    }
    return argb.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

Picture::Picture(QString name, const QImage &image, QColor transparent)
    : name_(std::move(name)), image_(withTransparency(image, transparent))
{
}

const QImage *Picture::scaled(QSize size, int alpha) const
{
    if (size == image_.size() && alpha == 255)
        return &image_;
    if (size.width() > kMaxCachedSide || size.height() > kMaxCachedSide)
        return nullptr;
    const quint64 key = sizeKey(size, alpha);
    auto it = scaled_.find(key);
    if (it == scaled_.end()) {
        if (scaledBytes_ + qsizetype(size.width()) * size.height() * 4 > kMaxCachedBytes) {
            scaled_.clear();
            scaledBytes_ = 0;
        }
        QImage copy = image_.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        if (alpha < 255)
            applyAlpha(copy, alpha);
        scaledBytes_ += copy.sizeInBytes();
        it = scaled_.insert(key, copy);
    }
    return &it.value();
}

void Picture::blit(Surface &target, const QRect &dest, int alpha) const
{
    if (dest.width() <= 0 || dest.height() <= 0 || !dest.intersects(target.rect()))
        return;
    QPainter &p = target.canvas();
    target.noteDrawn(dest);
    if (const QImage *copy = scaled(dest.size(), alpha)) {
        p.drawImage(dest.topLeft(), *copy);
        return;
    }
    // Too big to keep: only the part of the picture that falls on the
    // target is scaled, so a square of any size costs what the target holds.
    const QRect visible = dest.intersected(target.rect());
    const double sx = double(image_.width()) / dest.width(), sy = double(image_.height()) / dest.height();
    const QRectF source((double(visible.left()) - dest.left()) * sx, (double(visible.top()) - dest.top()) * sy,
                        visible.width() * sx, visible.height() * sy);
    p.setOpacity(alpha / 255.0);
    p.drawImage(QRectF(visible), image_, source);
    p.setOpacity(1.0);
}

void Picture::drawStretched(Surface &target, const QRect &dest) const
{
    blit(target, dest, 255);
}

void Picture::drawBlended(Surface &target, const QRect &dest, int alpha) const
{
    if (alpha <= 0)
        return;
    blit(target, dest, std::min(alpha, 255));
}

const Picture::Turned &Picture::turned(double centreX, double centreY, int angle) const
{
    angle &= 255;  // the angle is taken modulo a whole turn
    const quint64 key =
        (quint64(angle) << 40) ^ (quint64(qRound(centreX * 4096)) << 20) ^ quint64(qRound(centreY * 4096));
    auto it = turned_.find(key);
    if (it == turned_.end()) {
        // Each target pixel at offset (u, v) from the rotation point takes the
        // picture pixel that the inverse turn brings it to; pixels that fall
        // outside the picture stay transparent.
        const double t = angle * 2.0 * M_PI / 256.0;
        const double c = std::cos(t), s = std::sin(t);
        const double px = centreX * image_.width(), py = centreY * image_.height();
        const int r = int(std::ceil(std::hypot(image_.width(), image_.height()) / 2.0)) + 2;
        QImage out(2 * r, 2 * r, QImage::Format_ARGB32_Premultiplied);
        out.fill(0);
        for (int v = -r; v < r; ++v) {
            auto *line = reinterpret_cast<QRgb *>(out.scanLine(v + r));
            for (int u = -r; u < r; ++u) {
                const double sx = px + u * c + v * s;
                const double sy = py - u * s + v * c;
                const int ix = int(std::floor(sx)), iy = int(std::floor(sy));
                if (ix >= 0 && iy >= 0 && ix < image_.width() && iy < image_.height())
                    line[u + r] = image_.pixel(ix, iy);
            }
        }
        // Kept cropped to what the turn covers, so a frame blends no empty pixels.
        QRect used;
        for (int row = 0; row < out.height(); ++row) {
            const auto *line = reinterpret_cast<const QRgb *>(out.constScanLine(row));
            for (int col = 0; col < out.width(); ++col)
                if (qAlpha(line[col]))
                    used |= QRect(col, row, 1, 1);
        }
        it = turned_.insert(key, Turned{out.copy(used), QPoint(-r, -r) + used.topLeft()});
    }
    return it.value();
}

void Picture::drawRotated(Surface &target, int x, int y, double centreX, double centreY, int angle) const
{
    if (image_.isNull())
        return;
    const Turned &turn = turned(centreX, centreY, angle);
    const QRect dest(QPoint(x, y) + turn.origin, turn.image.size());
    if (dest.intersects(target.rect())) {
        target.noteDrawn(dest);
        target.canvas().drawImage(dest.topLeft(), turn.image);
    }
}

void Picture::drawRotatedSeeThrough(Surface &target, int x, int y, double centreX, double centreY, int angle,
                                    double opacity) const
{
    if (image_.isNull())
        return;
    const Turned &turn = turned(centreX, centreY, angle);
    const QRect dest(QPoint(x, y) + turn.origin, turn.image.size());
    if (dest.intersects(target.rect())) {
        target.noteDrawn(dest);
        QPainter &p = target.canvas();
        p.setOpacity(opacity);
        p.drawImage(dest.topLeft(), turn.image);
        p.setOpacity(1);
    }
}

const QImage &Picture::outlineOf(const QImage &drawn, quint64 key, QRgb colour) const
{
    key ^= quint64(colour) * 0x9E3779B97F4A7C15ULL;
    auto it = outlines_.find(key);
    if (it != outlines_.end())
        return it.value();
    // A pixel of the ring lies outside the shape, within kOutlineWidth of it
    // (as a king moves).
    constexpr int t = kOutlineWidth;
    const int w = drawn.width(), h = drawn.height();
    const auto covered = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h &&
               qAlpha(reinterpret_cast<const QRgb *>(drawn.constScanLine(y))[x]) != 0;
    };
    QImage ring(w + 2 * t, h + 2 * t, QImage::Format_ARGB32_Premultiplied);
    ring.fill(0);
    const QRgb opaque = colour | 0xFF000000u;
    for (int y = -t; y < h + t; ++y) {
        auto *line = reinterpret_cast<QRgb *>(ring.scanLine(y + t));
        for (int x = -t; x < w + t; ++x) {
            if (covered(x, y))
                continue;
            bool near = false;
            for (int dy = -t; dy <= t && !near; ++dy)
                for (int dx = -t; dx <= t && !near; ++dx)
                    near = covered(x + dx, y + dy);
            if (near)
                line[x + t] = opaque;
        }
    }
    if (outlines_.size() > 4096)
        outlines_.clear();  // a sea of many sizes holds on to no more than this
    return outlines_.insert(key, ring).value();
}

void Picture::drawOutline(Surface &target, const QImage &ring, QPoint topLeft) const
{
    const QRect dest(topLeft, ring.size());
    if (!dest.intersects(target.rect()))
        return;
    target.noteDrawn(dest);
    target.canvas().drawImage(topLeft, ring);
}

void Picture::drawOutlineStretched(Surface &target, const QRect &dest, QRgb colour) const
{
    if (dest.width() <= 0 || dest.height() <= 0 || !dest.intersects(target.rect()))
        return;
    const QImage *copy = scaled(dest.size(), 255);
    if (!copy)
        return;
    const QImage &ring = outlineOf(*copy, sizeKey(dest.size(), 255), colour);
    drawOutline(target, ring, dest.topLeft() - QPoint(kOutlineWidth, kOutlineWidth));
}

void Picture::drawOutlineRotated(Surface &target, int x, int y, double centreX, double centreY, int angle,
                                 QRgb colour) const
{
    if (image_.isNull())
        return;
    const Turned &turn = turned(centreX, centreY, angle);
    // Kept apart from the stretched ones by the top bit, which no size key sets.
    const quint64 key = (quint64(1) << 63) | ((quint64(angle & 255) << 40) ^ (quint64(qRound(centreX * 4096)) << 20) ^
                                              quint64(qRound(centreY * 4096)));
    const QImage &ring = outlineOf(turn.image, key, colour);
    drawOutline(target, ring, QPoint(x, y) + turn.origin - QPoint(kOutlineWidth, kOutlineWidth));
}
