#pragma once
// The chart: the parsed chart document, held for the whole run, and the
// conversion of its attribute values.
#include "charts/medal_times.h"
#include "charts/xml_tree.h"

#include <QString>
#include <optional>
#include <string_view>

class QByteArray;

class Chart {
public:
    // Replaces any document held before; on failure none is held and the
    // parse error is thrown.
    void loadFile(const QString &path);
    // The file as the system names it, valid UTF-8 or not.
    void loadFile(const QByteArray &nativePath);
    void load(const QByteArray &bytes);
    bool isLoaded() const { return document_.has_value(); }
    // Throws ChartError "No active document" when none is loaded.
    XmlTree &document();

    // The maps the chart holds (0 when none is loaded), and the name a map
    // carries in its "name" attribute (empty when it has none or is not there).
    int mapCount();
    QString mapName(int map);
    // The difficulty a map says it has, one to five marks ("difficulty"),
    // or none.
    std::optional<int> mapDifficulty(int map);
    // The times of a map's medals, as its proof set them ("silver" and
    // "gold", whole ticks, gold no later than silver); unproved when the map
    // carries none, or times that no proof gives.
    MedalTimes mapMedalTimes(int map);

private:
    std::optional<XmlTree> document_;
};

// The chart the game sails: "sorvane.xml" beside the program if it is there
// (a build, or a copy of the game); else the installed one in the data
// folder (share/sorvane from the program's bin folder); else the one beside
// the program, which then is reported missing.
QString chartFileNameFor(const QString &programDir);
// The installed chart's folder, relative to the installed program's.
QString installedChartFolder();
// The same for the running program.
QString chartFileName();

// A decimal integer, optionally preceded by blanks and a sign. A missing
// value and any other text throw ChartError.
int attributeToInt(std::optional<std::string_view> value);
