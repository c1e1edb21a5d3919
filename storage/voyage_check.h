#pragma once
// A voyage file sailed again without a display, as `sorvane-chart
// --verify-replay` does: how it ended (or stopped) and with what hash, or
// the tick where it no longer fits.
#include "display/image_list.h"

#include <QString>
#include <memory>

struct VoyageCheck {
    bool fits = false;
    QString line;  // "ok: won at tick 1234, hash …", "desync at tick T: expected … got …", or why it cannot be read
};

VoyageCheck checkVoyageFile(const QString &path, std::shared_ptr<const ImageList> pictures);
