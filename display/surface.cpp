#include "display/surface.h"

#include <algorithm>
#include <cmath>
#include <cstring>

Surface::Surface(int width, int height) : image_(width, height, QImage::Format_RGB32)
{
    image_.fill(0u);
}

void Surface::fill(quint32 raw)
{
    release();
    image_.fill(raw);
    forgetDrawn();
}

void Surface::copyFrom(const Surface &other)
{
    release();
    std::memcpy(image_.bits(), other.image_.constBits(), std::size_t(image_.sizeInBytes()));
    forgetDrawn();
}

void Surface::noteDrawn(const QRect &area)
{
    const QRect inside = area & image_.rect();
    if (!inside.isEmpty())
        drawn_.push_back(inside);
}

void Surface::forgetDrawn()
{
    drawn_.clear();
    ellipses_.clear();
}

void Surface::restoreFrom(const Surface &under)
{
    release();
    const qsizetype stride = image_.bytesPerLine();
    uchar *to = image_.bits();
    const uchar *from = under.image_.constBits();
    for (const QRect &r : drawn_)
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::memcpy(to + y * stride + r.left() * 4, from + y * stride + r.left() * 4, std::size_t(r.width()) * 4);
    auto *pixels = reinterpret_cast<QRgb *>(to);
    const auto *source = reinterpret_cast<const QRgb *>(from);
    const qsizetype width = stride / 4;
    for (const QRect &bounds : ellipses_)
        forEachDot(bounds, [&](int x, int y) { pixels[y * width + x] = source[y * width + x]; });
    forgetDrawn();
}

void Surface::appendTouched(std::vector<QRect> &rects) const
{
    rects.insert(rects.end(), drawn_.begin(), drawn_.end());
    for (const QRect &bounds : ellipses_) {
        // Boxes between points of the outline taken at whole quarters and
        // every ~48 px between: each arc between two points runs one way in
        // x and in y, so the box of its ends holds it (a pixel more for the
        // rounding of the dots).
        const double rx = (bounds.width() - 1) / 2.0, ry = (bounds.height() - 1) / 2.0;
        if (rx < 0 || ry < 0)
            continue;
        const double cx = bounds.left() + rx, cy = bounds.top() + ry;
        const int quarter = std::clamp(int(std::ceil(M_PI / 2 * std::max(rx, ry) / 48)), 1, 64);
        QPointF last(cx + rx, cy);
        for (int i = 1; i <= 4 * quarter; ++i) {
            const double t = i * (M_PI / 2) / quarter;
            const QPointF next(cx + rx * std::cos(t), cy + ry * std::sin(t));
            const QRect box = QRectF(last, next).normalized().toAlignedRect().adjusted(-1, -1, 2, 2) & image_.rect();
            if (!box.isEmpty())
                rects.push_back(box);
            last = next;
        }
    }
}

QPainter &Surface::canvas()
{
    if (!canvas_)
        canvas_ = std::make_unique<QPainter>(&image_);
    return *canvas_;
}

void Surface::release()
{
    canvas_.reset();
}

template <class Plot> void Surface::forEachDot(const QRect &bounds, Plot &&plot) const
{
    // Walks the outline in steps of about a pixel and takes every other one.
    const double rx = (bounds.width() - 1) / 2.0, ry = (bounds.height() - 1) / 2.0;
    if (rx < 0 || ry < 0)
        return;
    const double cx = bounds.left() + rx, cy = bounds.top() + ry;
    const int steps = std::clamp(int(std::ceil(2 * M_PI * std::max(rx, ry))), 4, 1 << 20);
    // The point turns by two steps at a time: one rotation instead of a
    // cosine and a sine per dot.
    const double turn = 4 * M_PI / steps, ct = std::cos(turn), st = std::sin(turn);
    double u = 1, v = 0;
    const int w = image_.width(), h = image_.height();
    for (int i = 0; i < steps; i += 2) {
        const double fx = cx + rx * u + 0.5, fy = cy + ry * v + 0.5;
        if (fx >= 0 && fy >= 0 && fx < w && fy < h)
            plot(int(fx), int(fy));
        const double nu = u * ct - v * st;
        v = u * st + v * ct;
        u = nu;
    }
}

void Surface::drawDottedEllipse(const QRect &bounds, QRgb colour)
{
    // Drawn directly, which keeps the fuel circle cheap whatever its size.
    auto *pixels = reinterpret_cast<QRgb *>(image_.bits());
    const qsizetype width = image_.bytesPerLine() / 4;
    forEachDot(bounds, [&](int x, int y) { pixels[y * width + x] = colour; });
    ellipses_.push_back(bounds);
}
