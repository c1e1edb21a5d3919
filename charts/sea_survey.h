#pragma once
// What the chart checker warns of in a sea before anyone sails it: a sea
// that can never be won, ports that no chain of hops reaches, islands under
// rocks, and islands or rocks placed outside the sea, which drift. None of
// these stops the sea from loading; some may be meant.
#include "sea/world.h"

#include <vector>

// The longest hop of the ship at full speed: its first from the start, on
// the start fuel and without money to buy more, and any other on a full
// tank.
constexpr double kFirstHop = kStartFuel / kFuelPerPixel;    // 150 px
constexpr double kFullHop = kFuelCapacity / kFuelPerPixel;  // 250 px
// Beyond this many islands in the sea the reach of each is not surveyed
// (it would cost the square of their number).
constexpr int kMostSurveyedPorts = 4096;
// At most this many notes of each kind are listed; the rest are counted.
constexpr int kMostNotesOfAKind = 20;

struct SurveyNote {
    enum class Kind {
        FewIslands,  // fewer than two islands: no second port ever pays
        NoFirstHop,  // no port within the first hop of the start
        OutOfReach,  // a port that no chain of hops from the start reaches
        UnderRock,   // an island whose centre a rock covers
        Outside,     // an island or rock placed outside the sea: it drifts
    };
    Kind kind;
    int object = -1;  // the island or rock (an index in the sea's objects); -1 for the sea
    int rock = -1;    // for UnderRock: the rock over the island
    double x = 0, y = 0;
};

struct SeaSurvey {
    std::vector<SurveyNote> notes;  // in the order of Kind, then of the objects
    int unlisted = 0;               // notes left out past kMostNotesOfAKind
    int islands = 0;
    bool reachSurveyed = true;  // false past kMostSurveyedPorts islands in the sea
};

// Surveys a sea as the chart built it, before its first tick.
SeaSurvey surveySea(const World &world);
