#pragma once
// The numbers the reference captain's look-ahead weighs courses by, shared
// by the files of CoursePlanner and by nothing else.
#include "rules/voyage.h"

#include <cmath>

namespace course {

// How far ahead each course is sailed: long enough to pass the largest cloud.
constexpr int kHorizon = 40;
// The fan of courses: every 30 degrees around the way to the port, each
// held for a few ticks and then the route followed, or held to the end.
constexpr int kFanStep = 30;
constexpr int kFanSize = 360 / kFanStep;
constexpr int kSwerve = 10;
constexpr int kFanHeld = 3;  // held to the end only up to 90 degrees off the way
// Courses that first hold the ship still to let something pass.
constexpr int kWaits[] = {3, 8, 16, 30};
// Contact is judged on squares this much larger (hazards) and smaller
// (ports) than they are: the future is foreseen only to the helm's step.
constexpr double kHazardMargin = 2;
constexpr double kDockInset = 1;
// A tick held still: at sea it gains 70 instead of 120 and burns nothing,
// so it costs 1.5 ticks more than a tick of sailing; in port a short stay
// costs nothing but time, and leaving wins a tie.
constexpr double kWaitAtSea = 2.5;
constexpr double kWaitInPort = 0.25;
// An empty tank at sea loses the game; so, later, does a course whose end
// lies farther from a port than its fuel carries the ship (with a reserve
// of some ticks), by so much a pixel.
constexpr double kLoss = kLosingCourse;
constexpr double kFuelReserveTicks = 5;
constexpr double kShortfallCost = 1000;
// Kept above the losing reputation at a docking.
constexpr double kReputationMargin = 10;
// Up to this many rocks the look-ahead lists those near the ship each tick;
// beyond, a grid finds them: listing goes over every rock.
constexpr std::size_t kFewRocks = 48;
// The way to the port is read on a ring this far around the ship.
constexpr double kGoalRing = 10;

// The lever's full speed and what it does a tick: one pixel, two fuel.
constexpr double kStep = kFullSpeed / kSpeedPerPixel;
constexpr double kBurn = kFullSpeed / kSpeedPerFuel;

inline bool inSquare(double px, double py, double x, double y, double half)
{
    return x - half < px && px < x + half && y - half < py && py < y + half;
}

}  // namespace course
