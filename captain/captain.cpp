#include "captain/captain.h"

#include "captain/course_tuning.h"

#include <algorithm>
#include <cmath>

namespace {

// Above the fuel of the route itself: a share for detours round clouds and
// a fixed reserve.
constexpr double kDetourShare = 0.3;
constexpr double kFuelReserve = 60;
// Below this hull a tick at sea gains less than the winning average, so the
// captain repairs whenever it can.
constexpr double kHullFloor = 60;
// The longest the ship stays in port for a cloud to pass: after 60 ticks a
// stay starts to cost reputation.
constexpr int kLongestStay = 50;
// When every course out of port would lose the game, the ship stays longer.
constexpr int kLongestWait = 120;

}  // namespace

Captain::Captain(const Voyage &voyage, PlayerCommands &hands) : voyage_(voyage), hands_(hands) {}

void Captain::followSea()
{
    // A new game (a fresh ship has sailed no tick yet) may be on a new sea.
    const Ship &ship = *voyage_.world().ship;
    if (start_ && *start_ == voyage_.lastStart() && ship.ticksSailed > 0 && planner_)
        return;
    start_ = voyage_.lastStart();
    if (!routes_ || !routes_->sameSea(voyage_.world())) {
        planner_.reset();
        routes_ = std::make_shared<const SeaRoutes>(voyage_.world());
    }
    if (!planner_)
        planner_.emplace(*routes_);
}

void Captain::act()
{
    if (!voyage_.hasSea() || !voyage_.isUnderWay() || voyage_.isPaused())
        return;
    followSea();
    const Ship &ship = *voyage_.world().ship;
    const CoursePlanner::Course course = planner_->plan(voyage_.world());
    target_ = course.target;
    if (ship.inPort) {
        actInPort(ship, course);
        return;
    }
    const double speed = course.waitTicks > 0 ? 0 : kFullSpeed;
    if (ship.speed != speed)
        hands_.setSpeed(int(speed));
    steer(ship, course.heading);
}

void Captain::actInPort(const Ship &ship, const CoursePlanner::Course &course)
{
    // The helm turns in port too, so the ship leaves on its course.
    steer(ship, course.heading);
    // One button a tick, as a hand clicks: fuel for the next leg first, then
    // the hull, then the tank filled; then GO.
    const double needed = fuelForNextLeg(ship);
    const bool canBuy = ship.money > kFuelPrice && ship.fuel < ship.fuelCapacity;
    if (canBuy && ship.fuel < needed) {
        hands_.buyFuel();
        return;
    }
    if (repairPays(ship, needed)) {
        hands_.repairShip();
        return;
    }
    if (canBuy) {
        hands_.buyFuel();
        return;
    }
    if (course.target < 0 || somethingWillBeRerolled())
        return;  // no port to make for, or the sea is not yet known: the ship stays
    if (!course.reaches && ship.ticksInPort < kLongestStay)
        return;  // no port within reach yet: a drifting one may come near
    if (course.waitTicks > 0 && ship.ticksInPort < kLongestStay)
        return;  // something drifts across the way out
    if (course.contacts >= kLosingCourse && ship.ticksInPort < kLongestWait)
        return;  // every way out loses the game: a long stay costs less
    if (ship.speed != kFullSpeed)
        hands_.setSpeed(int(kFullSpeed));
    hands_.setSail();
}

void Captain::steer(const Ship &ship, int heading)
{
    const int steps = helmStepsToward(wholeHeading(ship.heading), heading);
    for (int i = 0; i < std::abs(steps); ++i)
        hands_.turnHelm(steps > 0 ? kHelmStep : -kHelmStep);
}

bool Captain::somethingWillBeRerolled() const
{
    // Before the first tick an island or rock may lie outside the sea; the
    // tick re-rolls it to anywhere, the ship's place too. Still ground lies
    // in the sea, so only the others are looked at.
    const World &world = voyage_.world();
    const std::vector<int> &movers = world.contacts.movers(world);
    return std::any_of(movers.begin(), movers.end(),
                       [&](int i) { return !world.objects[std::size_t(i)]->liesInSea(); });
}

double Captain::fuelForNextLeg(const Ship &ship) const
{
    const SeaRoutes::Route route = routes_->routeFrom(ship.x, ship.y, ship.lastPort);
    if (route.port < 0)
        return ship.fuelCapacity;  // only drifting islands: a full tank
    return route.length * course::kBurn * (1 + kDetourShare) + kFuelReserve;
}

bool Captain::repairPays(const Ship &ship, double fuelNeeded) const
{
    const int price = Voyage::repairPrice(ship.hull);
    if (price <= 0)
        return false;
    // The money the next leg's fuel still needs stays in hand.
    const double forFuel = std::max(0.0, fuelNeeded - ship.fuel) * kFuelPrice / kFuelPortion;
    if (price > ship.money - forFuel)
        return false;
    if (ship.hull < kHullFloor)
        return true;
    // Each hull point adds half a point to every tick's gain until the game
    // is won, in about `ticksLeft` ticks; against it, what the money would
    // have sailed.
    const double shortfall = std::max(0.0, kWinningAverage * ship.ticks - ship.reputation);
    const double ticksLeft = shortfall / kCleanTickSurplus;
    const double gained = (kSoundHull - ship.hull) / 2 * ticksLeft / kCleanTickSurplus;
    const double spent = price * double(kFuelPortion) / kFuelPrice / course::kBurn;
    return gained > spent;
}
