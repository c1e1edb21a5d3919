#pragma once
// The reference captain: sails a voyage as a player must, only through the
// player's commands (a helm step of 3 degrees, the lever, GO, Buy fuel and
// Repair ship), reading the sea as the player sees it and changing nothing
// itself. It picks the next port, steers round rocks and the clouds it sees,
// keeps enough fuel to reach a port, repairs when it pays, and docks until
// a docking wins. It reads no clock and draws no random number, so the same
// sea, seed and start always give the same commands.
#include "captain/course.h"
#include "rules/voyage.h"

#include <memory>
#include <optional>

class Captain {
public:
    // The captain reads `voyage` and commands through `hands` (the voyage
    // itself, or a window's controls that forward to it); neither is owned.
    Captain(const Voyage &voyage, PlayerCommands &hands);

    // This tick's commands, given at once: call it once before each tick.
    // At most kHelmStepsPerTick helm steps and one port command a tick; a
    // game that is not under way, or paused, gets none.
    void act();

    // The port it makes for (an index in the sea's objects), or -1.
    int target() const { return target_; }

private:
    void followSea();
    void actInPort(const Ship &ship, const CoursePlanner::Course &course);
    void steer(const Ship &ship, int heading);
    // The fuel the next leg needs, a reserve for detours included.
    double fuelForNextLeg(const Ship &ship) const;
    bool repairPays(const Ship &ship, double fuelNeeded) const;
    bool somethingWillBeRerolled() const;

    const Voyage &voyage_;
    PlayerCommands &hands_;
    std::shared_ptr<const SeaRoutes> routes_;
    std::optional<CoursePlanner> planner_;
    std::optional<VoyageStart> start_;  // the game the captain last saw begin
    int target_ = -1;
};
