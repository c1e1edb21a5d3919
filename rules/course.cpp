#include "rules/course.h"

#include "rules/voyage.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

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
// The way to the port is read on a ring this far around the ship.
constexpr double kGoalRing = 10;

// The lever's full speed and what it does a tick: one pixel, two fuel.
constexpr double kStep = kFullSpeed / kSpeedPerPixel;
constexpr double kBurn = kFullSpeed / kSpeedPerFuel;

bool inSquare(double px, double py, double x, double y, double half)
{
    return x - half < px && px < x + half && y - half < py && py < y + half;
}

int normalised(double heading)
{
    const int h = int(std::lround(std::fmod(heading, 360.0)));
    return ((h % 360) + 360) % 360;
}

}  // namespace

CoursePlanner::CoursePlanner(const SeaRoutes &routes) : routes_(routes)
{
    for (int d = 0; d < 360; ++d) {
        const double a = d * std::numbers::pi / 180.0;
        cos_[std::size_t(d)] = std::cos(a) * kStep;
        sin_[std::size_t(d)] = std::sin(a) * kStep;
    }
}

int CoursePlanner::turned(int from, int to)
{
    // Both in 0 to 359: the shorter way round, in as many helm steps as
    // come nearest, at most a tick's worth.
    int diff = to - from;
    if (diff > 180)
        diff -= 360;
    else if (diff <= -180)
        diff += 360;
    const int steps = std::min(kHelmStepsPerTick, (2 * std::abs(diff) + kHelmStep) / (2 * kHelmStep));
    from += diff > 0 ? steps * kHelmStep : -steps * kHelmStep;
    return from < 0 ? from + 360 : from >= 360 ? from - 360 : from;
}

void CoursePlanner::gatherMovers(const World &world, int lastPort, double x, double y)
{
    movers_.clear();
    rocks_.clear();
    ports_.clear();
    const double w = kSeaSize.width(), h = kSeaSize.height();
    const double reach = kHorizon * kStep + kHazardMargin;
    for (const auto &r : routes_.rocks())
        if (std::max(std::fabs(r.x - x), std::fabs(r.y - y)) < reach + r.half)
            rocks_.push_back(&r);
    for (const auto &p : routes_.ports())
        if (p.object != lastPort && std::max(std::fabs(p.x - x), std::fabs(p.y - y)) < reach + p.half)
            ports_.push_back(&p);
    for (std::size_t i = 0; i < world.objects.size(); ++i) {
        const SeaObject &o = *world.objects[i];
        const bool inSea = 0 <= o.x && o.x <= w && 0 <= o.y && o.y <= h;
        const bool island = o.kind == SeaObject::Kind::Island, rock = o.kind == SeaObject::Kind::Rock;
        // Still ground is the routes'; what lies outside the sea is re-rolled
        // by the next tick, to where nobody can tell.
        if (!inSea || (o.speed == 0 && (island || rock)) || o.side <= 0)
            continue;
        const double a = o.heading * std::numbers::pi / 180.0;
        const double dx = std::cos(a) * o.speed / kSpeedPerPixel, dy = -std::sin(a) * o.speed / kSpeedPerPixel;
        const double half = o.side / 2.0;
        const double drift = std::hypot(dx, dy) * kHorizon;
        // Docking pays only once the contact's penalty is taken: where that
        // leaves the reputation sum below the losing line, the island loses
        // the game instead.
        const bool losing = world.ship->reputation - o.penalty < kLosingReputation + kReputationMargin;
        const bool port = island && int(i) != lastPort && !losing;
        // Ports count however far they are: the way to them is the course's end.
        if (!port && std::hypot(o.x - x, o.y - y) > reach + drift + half * std::numbers::sqrt2)
            continue;
        const double tx = dx > 0 ? (w - o.x) / dx : dx < 0 ? o.x / -dx : 1e9;
        const double ty = dy > 0 ? (h - o.y) / dy : dy < 0 ? o.y / -dy : 1e9;
        const int goneAt = int(std::min({tx, ty, 1e6})) + 1;
        const bool hazard = rock || o.kind == SeaObject::Kind::Cloud || int(o.kind) == 3;
        const double cost = island && losing ? kLoss : port ? 0 : contactCost(o.damage, o.penalty, hazard);
        // The first tick at which the ship, one pixel a tick from here,
        // could touch it: before that no course needs to look at it.
        int from = 1;
        const double touch = half * std::numbers::sqrt2 + kHazardMargin;
        auto apart = [&](int t) {
            const double ax = o.x + t * dx - x, ay = o.y + t * dy - y, r = t * kStep + touch;
            return ax * ax + ay * ay > r * r;
        };
        while (from <= kHorizon && from < goneAt && apart(from))
            ++from;
        movers_.push_back({o.x, o.y, dx, dy, half, from, goneAt, cost, port, int(i)});
    }
    // Those that may touch the ship within the horizon, for the courses.
    near_.clear();
    for (const Mover &m : movers_)
        if (m.from <= kHorizon && m.from < m.goneAt)
            near_.push_back(&m);
}

double CoursePlanner::interceptTicks(double x, double y, int t) const
{
    double best = SeaRoutes::kUnreachable;
    for (const Mover &m : movers_) {
        if (!m.port || t >= m.goneAt)
            continue;
        // Where the ship, at one pixel a tick, meets the island: |d + v tau| = tau.
        const double qx = m.x + t * m.dx - x, qy = m.y + t * m.dy - y;
        const double a = m.dx * m.dx + m.dy * m.dy - kStep * kStep;
        const double b = 2 * (qx * m.dx + qy * m.dy), c = qx * qx + qy * qy;
        double tau;
        if (std::fabs(a) < 1e-9) {
            if (b >= 0)
                continue;
            tau = -c / b;
        } else {
            const double disc = b * b - 4 * a * c;
            if (disc < 0)
                continue;
            const double r1 = (-b - std::sqrt(disc)) / (2 * a), r2 = (-b + std::sqrt(disc)) / (2 * a);
            tau = std::min(r1, r2) >= 0 ? std::min(r1, r2) : std::max(r1, r2);
            if (tau < 0)
                continue;
        }
        if (t + tau >= m.goneAt)
            continue;
        best = std::min(best, std::max(0.0, tau - m.half));
    }
    return best;
}

int CoursePlanner::goalHeading(const Start &s, int lastPort, int &target) const
{
    // The way round the rocks to the nearest still port: the route's own
    // heading, or where it has none (in a port's square), read on a ring.
    int heading = routes_.headingFrom(s.x, s.y, lastPort);
    double best = heading >= 0 ? -1 : SeaRoutes::kUnreachable / 2;
    if (heading < 0)
        heading = s.heading;
    for (int d = 0; best >= 0 && d < 360; d += kHelmStep) {
        const double cost = routes_.costToPort(s.x + cos_[std::size_t(d)] * kGoalRing,
                                               s.y - sin_[std::size_t(d)] * kGoalRing, lastPort);
        if (cost < best) {
            best = cost;
            heading = d;
        }
    }
    target = best < SeaRoutes::kUnreachable / 2 ? routes_.routeFrom(s.x, s.y, lastPort).port : -1;
    // A drifting island that the ship meets sooner is the better port.
    const double still = routes_.costToPort(s.x, s.y, lastPort);
    double soonest = std::min(still, SeaRoutes::kUnreachable / 2);
    for (const Mover &m : movers_) {
        if (!m.port)
            continue;
        const Mover *only = &m;
        double tau = SeaRoutes::kUnreachable;
        // The same solution as interceptTicks, for this island alone.
        const double qx = m.x - s.x, qy = m.y - s.y;
        const double a = m.dx * m.dx + m.dy * m.dy - kStep * kStep, b = 2 * (qx * m.dx + qy * m.dy);
        const double c = qx * qx + qy * qy, disc = b * b - 4 * a * c;
        if (std::fabs(a) > 1e-9 && disc >= 0) {
            const double r1 = (-b - std::sqrt(disc)) / (2 * a), r2 = (-b + std::sqrt(disc)) / (2 * a);
            tau = std::min(r1, r2) >= 0 ? std::min(r1, r2) : std::max(r1, r2);
        }
        if (tau < 0 || tau >= only->goneAt || tau >= soonest)
            continue;
        soonest = tau;
        const double mx = m.x + tau * m.dx, my = m.y + tau * m.dy;
        heading = normalised(std::atan2(s.y - my, mx - s.x) * 180 / std::numbers::pi);
        heading -= heading % kHelmStep;
        target = m.object;
    }
    return heading;
}

double CoursePlanner::leavingCost(double x, double y) const
{
    // The ship docks where a drifting island's centre is; where a rock lies
    // there, it sails off through the rock, to its nearest edge.
    double cost = 0;
    for (const SeaRoutes::Rock *r : rocks_)
        if (inSquare(x, y, r->x, r->y, r->half))
            cost += r->cost * (r->half - std::max(std::fabs(x - r->x), std::fabs(y - r->y)) + 1);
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
        for (const SeaRoutes::Rock *r : rocks_)
            if (inSquare(x, y, r->x, r->y, r->half + kHazardMargin))
                contacts += r->cost;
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
    const Start s{ship.x, ship.y, ship.fuel, normalised(ship.heading), ship.inPort};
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
