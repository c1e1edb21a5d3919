#include "display/surface.h"

#include <algorithm>
#include <cmath>

Surface::Surface(int width, int height) : image_(width, height, QImage::Format_RGB32)
{
    image_.fill(0u);
}

void Surface::fill(quint32 raw)
{
    release();
    image_.fill(raw);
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

void Surface::drawDottedEllipse(const QRect &bounds, QRgb colour)
{
    // Walks the outline in steps of about a pixel and sets every other one;
    // drawing it directly keeps the fuel circle cheap whatever its size.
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
            reinterpret_cast<QRgb *>(image_.scanLine(int(fy)))[int(fx)] = colour;
        const double nu = u * ct - v * st;
        v = u * st + v * ct;
        u = nu;
    }
}
