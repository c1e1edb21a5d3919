#pragma once
// A voyage file sailed again without a display, as `sorvane-chart
// --verify-replay` does: how it ended (or stopped) and with what hash, or
// the tick where it no longer fits. It answers "ok" only for a proof: the
// logged end reached at its tick with its hash, or, for a voyage without an
// end, every event sailed and the state hash after the last one matched.
#include "display/image_list.h"

#include <QString>
#include <memory>

struct VoyageCheck {
    bool fits = false;
    QString line;  // "ok: won at tick 1234, hash …", "desync at tick T: expected … got …", "not proved: …",
                   // or why it cannot be read
};

// nativePath: the file's name as the system spells it.
VoyageCheck checkVoyageFile(const QByteArray &nativePath, std::shared_ptr<const ImageList> pictures);
VoyageCheck checkVoyageFile(const QString &path, std::shared_ptr<const ImageList> pictures);
