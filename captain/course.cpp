#include "captain/course.h"

#include "captain/course_tuning.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

using namespace course;

CoursePlanner::CoursePlanner(const SeaRoutes &routes) : routes_(routes), rockGrid_(kSeaSize.width(), kSeaSize.height())
{
    for (int d = 0; d < 360; ++d) {
        const double a = d * std::numbers::pi / 180.0;
        cos_[std::size_t(d)] = std::cos(a) * kStep;
        sin_[std::size_t(d)] = std::sin(a) * kStep;
    }
    // Among many rocks a course looks only at those whose widened square may
    // hold the ship's place.
    const std::vector<SeaRoutes::Rock> &rocks = routes_.rocks();
    gridded_ = rocks.size() > kFewRocks;
    if (gridded_)
        for (std::size_t i = 0; i < rocks.size(); ++i)
            rockGrid_.add(int(i), rocks[i].x, rocks[i].y, rocks[i].half + kHazardMargin);
}

bool CoursePlanner::withinReach(const SeaRoutes::Rock &r) const
{
    const double reach = kHorizon * kStep + kHazardMargin;
    return std::max(std::fabs(r.x - shipX_), std::fabs(r.y - shipY_)) < reach + r.half;
}

template <class F> void CoursePlanner::forRocksHolding(double x, double y, double margin, F &&f) const
{
    if (!gridded_) {
        for (const SeaRoutes::Rock *r : rocks_)
            if (inSquare(x, y, r->x, r->y, r->half + margin))
                f(*r);
        return;
    }
    for (const int k : rockGrid_.near(x, y))
        if (const SeaRoutes::Rock &r = routes_.rocks()[std::size_t(k)];
            inSquare(x, y, r.x, r.y, r.half + margin) && withinReach(r))
            f(r);
}

int wholeHeading(double heading)
{
    const int h = int(std::lround(std::fmod(heading, 360.0)));
    return ((h % 360) + 360) % 360;
}

int helmStepsToward(int from, int to)
{
    int diff = to - from;
    if (diff > 180)
        diff -= 360;
    else if (diff <= -180)
        diff += 360;
    const int steps = std::min(kHelmStepsPerTick, (2 * std::abs(diff) + kHelmStep) / (2 * kHelmStep));
    return diff > 0 ? steps : -steps;
}

int CoursePlanner::turned(int from, int to)
{
    from += helmStepsToward(from, to) * kHelmStep;
    return from < 0 ? from + 360 : from >= 360 ? from - 360 : from;
}

double CoursePlanner::leavingCost(double x, double y) const
{
    // The ship docks where a drifting island's centre is; where a rock lies
    // there, it sails off through the rock, to its nearest edge.
    double cost = 0;
    forRocksHolding(x, y, 0, [&](const SeaRoutes::Rock &r) {
        cost += r.cost * (r.half - std::max(std::fabs(x - r.x), std::fabs(y - r.y)) + 1);
    });
    return cost;
}

CoursePlanner::Sailed CoursePlanner::sail(const Start &s, const Try &c, int lastPort) const
{
    double x = s.x, y = s.y, fuel = s.fuel, time = 0, contacts = 0;
    int h = s.heading;
    for (int t = 1; t <= kHorizon; ++t) {
        int aim = c.heading;
        if (t > c.waitTicks + c.holdTicks) {
            aim = routes_.headingFrom(x, y, lastPort);
            if (aim < 0)
                aim = h;
        }
        h = turned(h, aim);
        const bool moving = t > c.waitTicks;
        if (moving) {
            if (fuel > 0) {
                fuel -= kBurn;
                x += cos_[std::size_t(h)];
                y -= sin_[std::size_t(h)];
            }
            time += 1;
        } else {
            time += s.inPort ? kWaitInPort : kWaitAtSea;
            if (s.inPort)
                continue;  // in port the ship touches nothing
        }
        for (const SeaRoutes::Port *p : ports_)
            if (inSquare(x, y, p->x, p->y, p->half - kDockInset))
                return {contacts + time, contacts, true};
        for (const Mover *m : near_) {
            if (t < m->from || t >= m->goneAt)
                continue;
            const double mx = m->x + t * m->dx, my = m->y + t * m->dy;
            if (m->port) {
                if (inSquare(x, y, mx, my, m->half - kDockInset)) {
                    contacts += leavingCost(mx, my);
                    return {contacts + time, contacts, true};
                }
            } else if (inSquare(x, y, mx, my, m->half + kHazardMargin)) {
                contacts += m->cost;
            }
        }
        forRocksHolding(x, y, kHazardMargin, [&](const SeaRoutes::Rock &r) { contacts += r.cost; });
        if (fuel <= 0)
            return {contacts + kLoss + time, contacts + kLoss, false};
    }
    // The rest of the way, to a still port or to meet a drifting island; a
    // way longer than the fuel left carries the ship is as bad as the empty
    // tank it leads to. A drifting island may leave the sea before the ship
    // meets it, so a chase keeps a still port within reach where there is one.
    auto shortfall = [&](double length) { return std::max(0.0, length + kFuelReserveTicks - fuel / kBurn); };
    const SeaRoutes::Route route = routes_.routeFrom(x, y, lastPort);
    const double stillShort = route.port >= 0 ? shortfall(route.length) : 0;
    double rest = SeaRoutes::kUnreachable;
    bool reaches = false;
    if (route.port >= 0) {
        rest = routes_.costToPort(x, y, lastPort) + stillShort * kShortfallCost;
        reaches = stillShort == 0;
    }
    const double drifting = interceptTicks(x, y, kHorizon);
    if (drifting < SeaRoutes::kUnreachable) {
        const double driftShort = std::max(shortfall(drifting), stillShort);
        rest = std::min(rest, drifting + driftShort * kShortfallCost);
        reaches = reaches || driftShort == 0;
    }
    return {contacts + time + rest, contacts, reaches};
}

CoursePlanner::Course CoursePlanner::plan(const World &world)
{
    const Ship &ship = *world.ship;
    const int lastPort = ship.lastPort;
    gatherMovers(world, lastPort, ship.x, ship.y);
    const Start s{ship.x, ship.y, ship.fuel, wholeHeading(ship.heading), ship.inPort};
    int target = -1;
    const int goal = goalHeading(s, lastPort, target);

    Course best;
    best.cost = std::numeric_limits<double>::infinity();
    best.target = target;
    auto consider = [&](const Try &c) {
        const Sailed sailed = sail(s, c, lastPort);
        if (sailed.cost < best.cost) {
            best.cost = sailed.cost;
            best.contacts = sailed.contacts;
            best.reaches = sailed.reaches;
            best.waitTicks = c.waitTicks;
            // The helm's first aim: the route's, once nothing is held.
            best.heading = c.heading;
            if (c.holdTicks == 0) {
                const int along = routes_.headingFrom(s.x, s.y, lastPort);
                best.heading = along >= 0 ? along : goal;
            }
        }
    };
    consider({goal, 0, 0});
    consider({goal, kHorizon, 0});
    // The fan and holding still help only against what moves near: the
    // route already keeps off the rocks.
    const bool hazardNear = std::any_of(near_.begin(), near_.end(), [](const Mover *m) { return !m->port; });
    if (!hazardNear)
        return waitWhenNothingReaches(best, goal);
    for (int k = 1; k < kFanSize; ++k) {
        const int heading = (goal + k * kFanStep) % 360;
        consider({heading, kSwerve, 0});
        if (k <= kFanHeld || k >= kFanSize - kFanHeld)
            consider({heading, kHorizon, 0});
    }
    for (int wait : kWaits)
        consider({goal, 0, wait});
    return waitWhenNothingReaches(best, goal);
}

CoursePlanner::Course CoursePlanner::waitWhenNothingReaches(Course best, int goal) const
{
    // No port within the fuel's reach: better to lie still, burning
    // nothing, until a drifting island comes near.
    const bool drifting = std::any_of(movers_.begin(), movers_.end(), [](const Mover &m) { return m.port; });
    if (!best.reaches && drifting) {
        best.waitTicks = kHorizon;
        best.heading = goal;
    }
    return best;
}
