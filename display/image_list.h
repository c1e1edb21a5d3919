#pragma once
// The pictures of the sea, found by name without regard to case.
#include "base/errors.h"
#include "display/picture.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <memory>
#include <vector>

// A picture name that the image list does not hold.
class PictureError : public Error {
public:
    using Error::Error;
};

class ImageList {
public:
    ImageList() = default;
    ImageList(const ImageList &) = delete;
    ImageList &operator=(const ImageList &) = delete;

    // The game's four pictures, compiled into the program.
    static std::unique_ptr<ImageList> loadGamePictures();

    // Loads a picture from a file or resource path; throws when it cannot be read.
    void add(const QString &name, const QString &path, QColor transparent);
    void add(const QString &name, const QImage &image, QColor transparent);
    // By name, without regard to case; throws PictureError "Image 'name' not found".
    const Picture &find(const QString &name) const;

private:
    std::vector<std::unique_ptr<Picture>> entries_;
};
