#pragma once
// What each fuzzer starts with: an offscreen application (the pictures need
// one) and the game's pictures, loaded once.
#include "display/image_list.h"

#include <QGuiApplication>
#include <memory>

inline std::shared_ptr<const ImageList> startFuzzApplication(const char *name)
{
    static int argc = 1;
    static char *argv[] = {const_cast<char *>(name), nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    return ImageList::loadGamePictures();
}
