#pragma once
// The back surface: a 32-bit off-screen image that a frame is drawn into
// and then presented one to one.
#include <QImage>
#include <QPainter>
#include <QRect>
#include <memory>

class TSurface {
public:
    TSurface(int width, int height);

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    QRect Rect() const { return image_.rect(); }

    // Writes the raw pixel value into every pixel (no colour conversion).
    void Fill(quint32 raw);

    // A dotted outline (every other pixel) of the ellipse in the rectangle,
    // right and bottom exclusive, clipped to the surface; nothing inside.
    void DottedEllipse(const QRect &bounds, QRgb colour);

    // The painter of the surface, begun on first use and kept until
    // Release(); draws into the image.
    QPainter &Canvas();
    void Release();

    const QImage &Image() const { return image_; }
    QImage &Image() { return image_; }

private:
    QImage image_;
    std::unique_ptr<QPainter> canvas_;
};
