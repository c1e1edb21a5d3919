#pragma once
// The pictures of the sea, found by name, and the three ways a sprite is
// drawn from one: stretched, blended and rotated. Scaled and rotated copies
// are made once per size or angle and kept, so a frame only copies pixels.
#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QString>
#include <memory>
#include <vector>

class TSurface;

class TPictureEntry {
public:
    TPictureEntry(QString name, const QImage &picture, QColor transparent);

    const QString &Name() const { return name_; }
    int Width() const { return picture_.width(); }
    int Height() const { return picture_.height(); }

    // The whole picture scaled into dest (pattern 0 is the only pattern).
    void StretchDraw(TSurface &target, const QRect &dest, int pattern) const;
    // The same, mixed into what lies beneath with alpha out of 255.
    void DrawAlpha(TSurface &target, const QRect &dest, int pattern, int alpha) const;
    // The picture at its own size, its point (centreX * Width, centreY * Height)
    // put on (x, y), turned clockwise on the screen by angle 256ths of a turn.
    void DrawRotate(TSurface &target, int x, int y, int pattern, double centreX, double centreY,
                    int angle) const;

private:
    // The picture at that size with the alpha already applied; none when
    // too big to keep.
    const QImage *Scaled(QSize size, int alpha) const;
    void Blit(TSurface &target, const QRect &dest, int pattern, int alpha) const;

    QString name_;
    QImage picture_;
    mutable QHash<quint64, QImage> scaled_;
    struct Turned {
        QImage image;
        QPoint origin;  // top-left relative to the rotation point
    };
    mutable QHash<quint64, Turned> turned_;
};

class TImageList {
public:
    TImageList() = default;
    TImageList(const TImageList &) = delete;
    TImageList &operator=(const TImageList &) = delete;

    // The game's four pictures, compiled into the program.
    static std::unique_ptr<TImageList> LoadGamePictures();

    // Loads a picture from a file or resource path; throws when it cannot be read.
    void Add(const QString &name, const QString &path, QColor transparent);
    void Add(const QString &name, const QImage &picture, QColor transparent);
    // By name, without regard to case; throws EPictureCollectionError.
    const TPictureEntry &Find(const QString &name) const;

private:
    std::vector<std::unique_ptr<TPictureEntry>> entries_;
};
