#pragma once
// One picture of the sea and the three ways a sprite is drawn from it:
// stretched, blended and rotated. Scaled and rotated copies are made once
// per size or angle and kept, so a frame only copies pixels.
#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QString>

class Surface;

class Picture {
public:
    // The transparent colour becomes transparency here, once.
    Picture(QString name, const QImage &image, QColor transparent);

    const QString &name() const { return name_; }
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }

    // The whole picture scaled into dest.
    void drawStretched(Surface &target, const QRect &dest) const;
    // The same, mixed into what lies beneath with alpha out of 255.
    void drawBlended(Surface &target, const QRect &dest, int alpha) const;
    // The picture at its own size, its point (centreX * width, centreY * height)
    // put on (x, y), turned clockwise on the screen by angle 256ths of a turn.
    void drawRotated(Surface &target, int x, int y, double centreX, double centreY, int angle) const;
    // The same, see-through: opacity out of 1 (a ghost ship).
    void drawRotatedSeeThrough(Surface &target, int x, int y, double centreX, double centreY, int angle,
                               double opacity) const;

    // The ring of kOutlineWidth pixels just outside what drawStretched or
    // drawRotated with the same arguments covers, in one opaque colour: the
    // shape's outline, drawn over it. A square too big to keep has none.
    static constexpr int kOutlineWidth = 2;
    void drawOutlineStretched(Surface &target, const QRect &dest, QRgb colour) const;
    void drawOutlineRotated(Surface &target, int x, int y, double centreX, double centreY, int angle,
                            QRgb colour) const;

private:
    struct Turned {
        QImage image;
        QPoint origin;  // top-left relative to the rotation point
    };
    const Turned &turned(double centreX, double centreY, int angle) const;
    // The outline of a drawn image, kept by the key of the image and colour.
    const QImage &outlineOf(const QImage &drawn, quint64 key, QRgb colour) const;
    void drawOutline(Surface &target, const QImage &ring, QPoint topLeft) const;

    // The picture at that size with the alpha already applied; none when
    // too big to keep.
    const QImage *scaled(QSize size, int alpha) const;
    void blit(Surface &target, const QRect &dest, int alpha) const;

    QString name_;
    QImage image_;
    mutable QHash<quint64, QImage> scaled_;
    mutable qsizetype scaledBytes_ = 0;
    mutable QHash<quint64, Turned> turned_;
    mutable QHash<quint64, QImage> outlines_;
};
