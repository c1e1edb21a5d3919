#pragma once
// What a sea says it needs: a chart's root element or one of its maps may
// name, in a "needs" attribute, the features its sea cannot be sailed
// without (names parted by white space). A game that lacks one refuses the
// sea rather than sailing it without what it holds, which the reader, made
// to pass over elements it does not know, would otherwise do in silence.
// Charts without the attribute, as every chart so far, read as before.
#include "charts/chart.h"

#include <QString>
#include <QStringList>
#include <span>
#include <string_view>

// A feature a version of the game brings, by the name a sea gives it.
struct SeaFeature {
    std::string_view name;
    std::string_view version;  // the game's version that first has it
};

// The features this game knows of, with the version that brings each. A
// feature named nowhere here comes from a version newer than this one.
std::span<const SeaFeature> knownSeaFeatures();

// The features map n needs: the root's "needs", then the map's, each named once.
QStringList seaNeeds(Chart &chart, int map);

// Throws ChartError with the sentence that names the first feature of needs
// this game lacks, and the version that brings it where the table says.
void refuseLackingNeeds(const QStringList &needs, std::span<const SeaFeature> known = knownSeaFeatures(),
                        std::string_view version = SORVANE_VERSION);
// The same for map n of the chart.
void refuseLackingNeeds(Chart &chart, int map);
