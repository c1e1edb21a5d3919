/*
 * Holds the game's pictures in the order they were added and searches them one by one, so of two
 * with the same name the first is found.
 */
#include "display/image_list.h"

std::unique_ptr<ImageList> ImageList::loadGamePictures()
{
    auto list = std::make_unique<ImageList>();
    list->add("Ship", ":/pictures/ship.bmp", QColor(255, 0, 255));
    list->add("Cloud", ":/pictures/cloud.bmp", QColor(255, 255, 255));
    list->add("Island", ":/pictures/island.bmp", QColor(255, 255, 255));
    list->add("Rock", ":/pictures/rock.bmp", QColor(255, 0, 255));
    return list;
}

void ImageList::add(const QString &name, const QString &path, QColor transparent)
{
    QImage image(path);
    // QImage reports an unreadable file by being null, so this check makes it fail at loading, not
    // at drawing.
    if (image.isNull())
        throw PictureError("Cannot load the picture " + path.toStdString());
    add(name, image, transparent);
}

void ImageList::add(const QString &name, const QImage &image, QColor transparent)
{
    // Each picture has its own allocation, so references from find stay valid as the list grows.
    entries_.push_back(std::make_unique<Picture>(name, image, transparent));
}

const Picture &ImageList::find(const QString &name) const
{
    for (const auto &entry : entries_)
        if (entry->name().compare(name, Qt::CaseInsensitive) == 0)
            return *entry;
    throw PictureError("Image '" + name.toStdString() + "' not found");
}
