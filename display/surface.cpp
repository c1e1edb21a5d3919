#include "display/surface.h"

#include <cmath>

TSurface::TSurface(int width, int height) : image_(width, height, QImage::Format_RGB32)
{
    image_.fill(0u);
}

void TSurface::Fill(quint32 raw)
{
    Release();
    image_.fill(raw);
}

QPainter &TSurface::Canvas()
{
    if (!canvas_)
        canvas_ = std::make_unique<QPainter>(&image_);
    return *canvas_;
}

void TSurface::Release()
{
    canvas_.reset();
}

void TSurface::DottedEllipse(const QRect &bounds, QRgb colour)
{
    // Walks the outline in steps of about a pixel and sets every other one;
    // drawing it directly keeps the fuel circle cheap whatever its size.
    const double rx = (bounds.width() - 1) / 2.0, ry = (bounds.height() - 1) / 2.0;
    if (rx < 0 || ry < 0)
        return;
    const double cx = bounds.left() + rx, cy = bounds.top() + ry;
    const int steps = std::max(4, int(std::ceil(2 * M_PI * std::max(rx, ry))));
    // The raster painter, if one is active, draws straight into the same
    // pixels, so the dots can be set beside it.
    const int w = image_.width(), h = image_.height();
    for (int i = 0; i < steps; i += 2) {
        const double t = 2 * M_PI * i / steps;
        const int x = int(std::lround(cx + rx * std::cos(t)));
        const int y = int(std::lround(cy + ry * std::sin(t)));
        if (x >= 0 && y >= 0 && x < w && y < h)
            reinterpret_cast<QRgb *>(image_.scanLine(y))[x] = colour;
    }
}
