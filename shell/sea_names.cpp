#include "shell/sea_names.h"

#include <QCoreApplication>

namespace {

// The names of the shipped seas (sorvane.xml): here only for the translators' catalogues.
[[maybe_unused]] const char *const kShippedSeaNames[] = {
    QT_TRANSLATE_NOOP("Sea", "Home waters"),
    QT_TRANSLATE_NOOP("Sea", "Open Reach"),
    QT_TRANSLATE_NOOP("Sea", "Coral Ring"),
    QT_TRANSLATE_NOOP("Sea", "Long Passage"),
    QT_TRANSLATE_NOOP("Sea", "The Narrows"),
    QT_TRANSLATE_NOOP("Sea", "Iron Reef"),
    QT_TRANSLATE_NOOP("Sea", "Shipbreaker Shoals"),
    QT_TRANSLATE_NOOP("Sea", "Fog Strait"),
    QT_TRANSLATE_NOOP("Sea", "Squall Sea"),
    QT_TRANSLATE_NOOP("Sea", "Far Drift"),
    QT_TRANSLATE_NOOP("Sea", "Maelstrom"),
    QT_TRANSLATE_NOOP("Sea", "Drifting Isles"),
};

}  // namespace

QString seaDisplayName(const QString &chartName, int map)
{
    if (chartName.isEmpty())
        return QCoreApplication::translate("Sea", "Sea %1").arg(map + 1);
    return QCoreApplication::translate("Sea", chartName.toUtf8().constData());
}
