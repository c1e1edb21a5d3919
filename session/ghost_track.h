#pragma once
// A ghost ship's voyage, tick by tick: where it was and which way it headed
// after each tick of its first game, the tick of each new port it docked at,
// and how that game ended. Made by sailing a recorded voyage again, or by
// the reference captain sailing a sea from a start; either way on a voyage
// of its own, so the player's voyage never sees it.
#include "display/image_list.h"
#include "rules/outcome.h"
#include "rules/voyage_log.h"

#include <QPoint>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

struct GhostPose {
    double x = 0, y = 0, heading = 0;
};

struct GhostTrack {
    std::vector<GhostPose> poses;    // poses[t]: after t ticks; poses[0] the start
    std::vector<int> dockings;       // dockings[n - 1]: the tick it docked at its n-th new port
    std::optional<Outcome> outcome;  // how its game ended; none: it never did (the log or the time ran out)
    VoyageStart start;               // the game it sailed
    QString seaKey;                  // ... on this sea

    bool isEmpty() const { return poses.empty(); }
    // The tick its game ended at, or its last pose's.
    int lastTick() const { return poses.empty() ? 0 : int(poses.size()) - 1; }
    // Where it is after `tick` ticks of the player's voyage, or none once
    // its voyage is over (it sails no further than its end).
    const GhostPose *at(int tick) const;
    // The tick it docked at its n-th new port (from 1), or none.
    std::optional<int> dockedAt(int port) const;
    bool won() const { return outcome == Outcome::Won; }
};

// A captain's voyage that has not ended after this many ticks is no ghost
// to race further: as long as a sea trial gives it.
constexpr int kGhostTicks = 20000;

// The first game of a recorded voyage, sailed again; it stops where the log
// no longer fits the rules (the track up to there).
GhostTrack trackOfLog(const VoyageLog &log, std::shared_ptr<const ImageList> pictures, std::stop_token stop = {});
// The reference captain sailing this sea from this start (its map: 0 of
// chartOf(sea)). A stop asked for ends it early, outcome none.
GhostTrack trackOfCaptain(const SeaDescription &sea, VoyageStart start, std::shared_ptr<const ImageList> pictures,
                          std::stop_token stop = {});

// The wake: every kWakeEveryTicks-th pose from the start to `tick`, as whole
// pixels of the sea.
constexpr int kWakeEveryTicks = 4;
void appendWake(const GhostTrack &track, int tick, std::vector<QPoint> &wake);
