#include "display/surface.h"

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
