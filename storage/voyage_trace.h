#pragma once
// A voyage file sailed again tick by tick, with what the logbook draws of
// it: where the ship was and what it held after every tick, each docking at
// a new port, where rocks and clouds cost hull, and how it ended. All of it
// comes from the re-sail, never from the file's end line: a file whose
// hashes differ or whose end is never reached is traced as far as it sails
// and says why it is not proved.
#include "charts/sea_description.h"
#include "display/image_list.h"
#include "rules/medal.h"
#include "rules/outcome.h"
#include "rules/voyage_end.h"
#include "rules/voyage_log.h"

#include <QImage>
#include <QPointF>
#include <memory>
#include <optional>
#include <vector>

// The ship after a tick (the first: as the game began).
struct TraceSample {
    int tick = 0;
    QPointF at;  // the ship's centre, in pixels of the sea
    double fuel = 0;
    double hull = 0;
    int money = 0;
    double average = 0;       // the reputation average, as the needle shows it
    double reputation = 0;    // the running sum, which loses below kLosingReputation at a docking
    int reputationTicks = 0;  // the average's divisor, head start included
};

struct TraceDocking {
    int number = 0;  // 1 for the first new port, and so on
    int tick = 0;
    int port = 0;  // the island's index in the sea's objects
    QPointF at;
};

// Ticks in a row in which the hull fell at sea.
struct TraceHullLoss {
    int firstTick = 0, lastTick = 0;
    QPointF at;  // where the first of them was
    double lost = 0;
    bool rock = false, cloud = false;  // what the ship touched
};

struct VoyageTrace {
    SeaDescription sea;
    QImage stillSea;  // the sea's islands and rocks as the game began, without clouds or ship
    std::vector<TraceSample> samples;
    std::vector<TraceDocking> dockings;
    std::vector<TraceHullLoss> hullLosses;
    // The end the re-sail reached with its figures, if it reached one.
    std::optional<VoyageEnd> end;
    bool proved = false;
    QString why;  // when not proved: the sentence for the player (translated)
    // The medal times of its sea, where they are known (whoever knows the
    // charts sets them): what the medal of a win is told by.
    MedalTimes medals;
    // Another voyage on the same sea drawn beside this one (a raced ghost):
    // its ship's positions tick by tick; empty when there is none.
    std::vector<QPointF> ghost;

    int ticks() const { return samples.empty() ? 0 : samples.back().tick; }
    // The sample at a tick (the last one when the trace is shorter).
    const TraceSample &sampleAt(int tick) const;
};

// Throws nothing: a sea that cannot be built leaves an empty trace with its why.
VoyageTrace traceVoyage(const VoyageLog &log, std::shared_ptr<const ImageList> pictures);
// Reads the file and traces it, with the route of the ghost a race's file
// names beside it while that file still holds a voyage of the same sea and
// start; a file that cannot be read is a why too.
VoyageTrace traceVoyageFile(const QString &path, std::shared_ptr<const ImageList> pictures);
// The route of a ghost's log beside the trace's own.
void addGhost(VoyageTrace &trace, const VoyageLog &ghost, std::shared_ptr<const ImageList> pictures);
