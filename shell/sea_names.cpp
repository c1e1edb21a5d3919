/*
 * Turns a chart's English sea name into what the player reads: a display name and, for the seas in
 * the table, a line on their character. The texts are only marked for translation where they stand
 * and are looked up at each call, so they follow the translators installed at that moment.
 */
#include "shell/sea_names.h"

#include <QCoreApplication>

namespace {

// The names of the shipped seas (sorvane.xml): here only for the translators' catalogues.
[[maybe_unused]] const char *const kShippedSeaNames[] = {
    QT_TRANSLATE_NOOP("Sea", "Home waters"),        QT_TRANSLATE_NOOP("Sea", "Open Reach"),
    QT_TRANSLATE_NOOP("Sea", "Coral Ring"),         QT_TRANSLATE_NOOP("Sea", "Long Passage"),
    QT_TRANSLATE_NOOP("Sea", "The Narrows"),        QT_TRANSLATE_NOOP("Sea", "Iron Reef"),
    QT_TRANSLATE_NOOP("Sea", "Shipbreaker Shoals"), QT_TRANSLATE_NOOP("Sea", "Fog Strait"),
    QT_TRANSLATE_NOOP("Sea", "Squall Sea"),         QT_TRANSLATE_NOOP("Sea", "Far Drift"),
    QT_TRANSLATE_NOOP("Sea", "Maelstrom"),          QT_TRANSLATE_NOOP("Sea", "Drifting Isles"),
};
// The tutorial's sea (tutorial.xml).
[[maybe_unused]] const char *const kTutorialSeaName = QT_TRANSLATE_NOOP("Sea", "Tutorial Bay");

// What each shipped sea is like, in a line, for the chooser (context "SeaCharacter").
struct Character {
    // The chart's English name: a key to compare with, never shown from here, so it is not marked
    // for translation.
    const char *name;
    const char *character;
};
// A name here must match the chart's letter for letter, or seaCharacter() finds no line for that
// sea. Tutorial Bay has no row, so it gets an empty string.
const Character kShippedSeaCharacters[] = {
    {"Home waters", QT_TRANSLATE_NOOP("SeaCharacter", "nine ports among rocks; the sea the game opens on")},
    {"Open Reach", QT_TRANSLATE_NOOP("SeaCharacter", "open water, few rocks, ports spread wide")},
    {"Coral Ring", QT_TRANSLATE_NOOP("SeaCharacter", "a ring of islands round a reef")},
    {"Long Passage",
     QT_TRANSLATE_NOOP("SeaCharacter", "the home port far off, every crossing a long one: fuel decides")},
    {"The Narrows", QT_TRANSLATE_NOOP("SeaCharacter", "a strait between two rock fields")},
    {"Iron Reef", QT_TRANSLATE_NOOP("SeaCharacter", "the ring again, round a reef that breaks hulls")},
    {"Shipbreaker Shoals", QT_TRANSLATE_NOOP("SeaCharacter", "rocks that cost 8 to 12 hull a tick, beside every lane")},
    {"Fog Strait", QT_TRANSLATE_NOOP("SeaCharacter", "the Narrows under ten clouds")},
    {"Squall Sea", QT_TRANSLATE_NOOP("SeaCharacter", "a stormy sea of fourteen clouds")},
    {"Far Drift", QT_TRANSLATE_NOOP("SeaCharacter", "long crossings, with islands and rocks that drift")},
    {"Maelstrom",
     QT_TRANSLATE_NOOP("SeaCharacter", "long crossings, hard rocks, clouds and drifting islands and rocks")},
    {"Drifting Isles", QT_TRANSLATE_NOOP("SeaCharacter", "a drifting archipelago: six of its eight islands drift")},
};

}  // namespace

QString seaCharacter(const QString &chartName)
{
    // The comparison is with the untranslated name and minds case; a display name passed in
    // another language would match nothing.
    for (const Character &sea : kShippedSeaCharacters)
        if (chartName == QLatin1String(sea.name))
            return QCoreApplication::translate("SeaCharacter", sea.character);
    return {};  // a sea of another chart says nothing of itself
}

QString seaDisplayName(const QString &chartName, int map)
{
    // Maps count from 0, the player from 1: an unnamed map 0 reads "Sea 1".
    if (chartName.isEmpty())
        return QCoreApplication::translate("Sea", "Sea %1").arg(map + 1);
    // The UTF-8 bytes are a temporary that lives until translate() has returned, so the pointer
    // must not be kept beyond this statement.
    return QCoreApplication::translate("Sea", chartName.toUtf8().constData());
}
