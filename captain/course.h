#pragma once
// The reference captain's look-ahead: from where the ship lies, it sails a
// fan of courses some ticks ahead against what it sees of the sea (the
// rocks, and the clouds, drifting rocks and drifting islands where their
// heading and speed will take them) and weighs each by what its contacts
// cost and how far a port is at its end. It reads the sea and never
// changes it.
#include "captain/sea_routes.h"
#include "sea/square_grid.h"

#include <array>
#include <vector>

// The helm's steps a tick the captain allows itself: a held panel steps
// every kHelmPauseMs, about 3.6 times a tick.
constexpr int kHelmStepsPerTick = 3;

// A heading in whole degrees, 0 to 359.
int wholeHeading(double heading);
// The helm steps of one tick from heading `from` toward `to` (both whole
// degrees, 0 to 359): the shorter way round, as many as come nearest, at
// most kHelmStepsPerTick; positive counter-clockwise.
int helmStepsToward(int from, int to);

// What the planner counts for a course that loses the game.
constexpr double kLosingCourse = 1e6;

class CoursePlanner {
public:
    // What the next ticks should be: hold the ship still for `waitTicks`
    // (in port: stay there) or sail, and turn toward `heading` (whole
    // degrees, 0 to 359) meanwhile.
    struct Course {
        int heading = 0;
        int waitTicks = 0;
        double cost = 0;       // in ticks of clean sailing, as weighed
        double contacts = 0;   // the part of the cost that contacts make
        int target = -1;       // the port it makes for: an object index, -1 for none
        bool reaches = false;  // it ends in a port, or within the fuel's reach of one
    };

    explicit CoursePlanner(const SeaRoutes &routes);

    // The best course for the ship of the world, in port or at sea; the
    // port it left last is the one it may not dock at.
    Course plan(const World &world);

private:
    // A thing that moves on the sea, seen from now on: where it will be
    // after t ticks, until it leaves the sea and is re-rolled.
    struct Mover {
        double x, y, dx, dy, half;
        int from;     // the first tick it could touch the ship
        int goneAt;   // the tick it leaves the sea
        double cost;  // a tick of contact
        bool port;    // docking there ends the voyage's leg
        int object;
    };
    struct Start {
        double x, y, fuel;
        int heading;
        bool inPort;
    };
    // The heading after one tick's helm steps from `from` toward `to`.
    static int turned(int from, int to);
    void gatherMovers(const World &world, int lastPort, double x, double y);
    int goalHeading(const Start &s, int lastPort, int &target) const;
    // A course tried: hold still for waitTicks, then hold `heading` for
    // holdTicks, then follow the route to the port.
    struct Try {
        int heading, holdTicks, waitTicks;
    };
    struct Sailed {
        double cost, contacts;
        bool reaches;
    };
    Sailed sail(const Start &s, const Try &c, int lastPort) const;
    Course waitWhenNothingReaches(Course best, int goal) const;
    double leavingCost(double x, double y) const;
    double interceptTicks(double x, double y, int t) const;
    static double meetingTicks(const Mover &m, double x, double y, int t);

    // Whether a rock lies near enough to this tick's ship to be weighed.
    bool withinReach(const SeaRoutes::Rock &r) const;
    // Calls f on each rock near enough whose square, widened by `margin`,
    // holds (x, y), in the routes' order: sums over them come out the same
    // bits with the grid or without.
    template <class F> void forRocksHolding(double x, double y, double margin, F &&f) const;

    const SeaRoutes &routes_;
    std::array<double, 360> cos_{}, sin_{};
    // Among a few rocks those near enough are listed each tick; among many
    // a grid hands each point only those that may hold it.
    bool gridded_ = false;
    SquareGrid rockGrid_;                         // the routes' rocks, each as large as a course counts it
    double shipX_ = 0, shipY_ = 0;                // where the ship lies this tick
    std::vector<const SeaRoutes::Rock *> rocks_;  // without the grid: this tick's rocks near enough
    std::vector<Mover> movers_;                   // this tick: the hazards near enough, and every port
    std::vector<const Mover *> near_;             // those a course may touch
    std::vector<const SeaRoutes::Port *> ports_;
};
