// What the reference captain sees of the sea each tick: the drifting
// things near enough to matter, where it would meet a drifting island, and
// the way to the nearest port.
#include "captain/course.h"

#include "captain/course_tuning.h"
#include "rules/voyage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace course;

void CoursePlanner::gatherMovers(const World &world, int lastPort, double x, double y)
{
    movers_.clear();
    rocks_.clear();
    ports_.clear();
    shipX_ = x;
    shipY_ = y;
    const double w = kSeaSize.width(), h = kSeaSize.height();
    const double reach = kHorizon * kStep + kHazardMargin;
    if (!gridded_)
        for (const auto &r : routes_.rocks())
            if (withinReach(r))
                rocks_.push_back(&r);
    for (const auto &p : routes_.ports())
        if (p.object != lastPort && std::max(std::fabs(p.x - x), std::fabs(p.y - y)) < reach + p.half)
            ports_.push_back(&p);
    // Still islands and rocks are the routes', so only the others are read.
    for (const int i : world.contacts.movers(world)) {
        const SeaObject &o = *world.objects[std::size_t(i)];
        const bool inSea = o.liesInSea();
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
        const bool port = island && i != lastPort && !losing;
        // Ports count however far they are: the way to them is the course's end.
        if (!port && std::hypot(o.x - x, o.y - y) > reach + drift + half * std::numbers::sqrt2)
            continue;
        const double tx = dx > 0 ? (w - o.x) / dx : dx < 0 ? o.x / -dx : 1e9;
        const double ty = dy > 0 ? (h - o.y) / dy : dy < 0 ? o.y / -dy : 1e9;
        const int goneAt = int(std::min({tx, ty, 1e6})) + 1;
        const bool hazard = isHazard(o.kind);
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
        movers_.push_back({o.x, o.y, dx, dy, half, from, goneAt, cost, port, i});
    }
    // Those that may touch the ship within the horizon, for the courses.
    near_.clear();
    for (const Mover &m : movers_)
        if (m.from <= kHorizon && m.from < m.goneAt)
            near_.push_back(&m);
}

double CoursePlanner::meetingTicks(const Mover &m, double x, double y, int t)
{
    // Where the ship, at one pixel a tick from (x, y), meets the island that
    // has drifted t ticks: |d + v tau| = tau, the sooner root; -1 for never.
    const double qx = m.x + t * m.dx - x, qy = m.y + t * m.dy - y;
    const double a = m.dx * m.dx + m.dy * m.dy - kStep * kStep;
    const double b = 2 * (qx * m.dx + qy * m.dy), c = qx * qx + qy * qy;
    double tau = -1;
    if (std::fabs(a) < 1e-9) {
        if (b < 0)
            tau = -c / b;
    } else if (const double disc = b * b - 4 * a * c; disc >= 0) {
        const double r1 = (-b - std::sqrt(disc)) / (2 * a), r2 = (-b + std::sqrt(disc)) / (2 * a);
        tau = std::min(r1, r2) >= 0 ? std::min(r1, r2) : std::max(r1, r2);
    }
    return tau >= 0 && t + tau < m.goneAt ? tau : -1;
}

double CoursePlanner::interceptTicks(double x, double y, int t) const
{
    double best = SeaRoutes::kUnreachable;
    for (const Mover &m : movers_)
        if (m.port && t < m.goneAt)
            if (const double tau = meetingTicks(m, x, y, t); tau >= 0)
                best = std::min(best, std::max(0.0, tau - m.half));
    return best;
}

int CoursePlanner::goalHeading(const Start &s, int lastPort, int &target) const
{
    // The way round the rocks to the nearest still port: the route's own
    // heading, or where it has none (in a port's square), read on a ring.
    int heading = routes_.headingFrom(s.x, s.y, lastPort);
    bool found = heading >= 0;
    if (!found) {
        heading = s.heading;
        double best = SeaRoutes::kUnreachable / 2;
        for (int d = 0; d < 360; d += kHelmStep) {
            const double cost = routes_.costToPort(s.x + cos_[std::size_t(d)] * kGoalRing,
                                                   s.y - sin_[std::size_t(d)] * kGoalRing, lastPort);
            if (cost < best) {
                best = cost;
                heading = d;
                found = true;
            }
        }
    }
    target = found ? routes_.routeFrom(s.x, s.y, lastPort).port : -1;
    // A drifting island that the ship meets sooner is the better port.
    const double still = routes_.costToPort(s.x, s.y, lastPort);
    double soonest = std::min(still, SeaRoutes::kUnreachable / 2);
    for (const Mover &m : movers_) {
        const double tau = m.port ? meetingTicks(m, s.x, s.y, 0) : -1;
        if (tau < 0 || tau >= soonest)
            continue;
        soonest = tau;
        const double mx = m.x + tau * m.dx, my = m.y + tau * m.dy;
        heading = wholeHeading(std::atan2(s.y - my, mx - s.x) * 180 / std::numbers::pi);
        heading -= heading % kHelmStep;
        target = m.object;
    }
    return heading;
}
