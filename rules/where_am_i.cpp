/*
 * Puts the ship's situation into translated sentences. whereAmI gathers them in a fixed order:
 * heading and speed, the nearest new port, what lies ahead when at sea, then the fuel. Distances
 * are turned into seconds at full speed by secondsAtFullSpeed, which the port's distance and the
 * fuel's range share. Nothing here changes the world, so it can be asked at any point between
 * ticks.
 */
#include "rules/where_am_i.h"

#include "rules/voyage.h"
#include "sea/round.h"
#include "sea/world.h"

#include <QCoreApplication>
#include <cmath>
#include <numbers>

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("WhereAmI", text);
}

// Degrees from the ship to a point, counter-clockwise from east: y grows downward.
double bearing(double dx, double dy)
{
    // A point 10 right and 10 up has dx 10 and dy -10, which gives atan2(10, 10), or 45 degrees:
    // north-east.
    return std::atan2(-dy, dx) * 180 / std::numbers::pi;
}

// Whether the ship, going on as it goes, meets an object of that kind
// (which drifts on as it drifts) within the look-ahead.
bool ahead(const World &world, SeaObject::Kind kind)
{
    const Ship &ship = *world.ship;
    const double rad = ship.heading * std::numbers::pi / 180;
    const double step = ship.speed / kSpeedPerPixel;
    for (const auto &o : world.objects) {
        if (o->kind != kind)
            continue;
        const double orad = o->heading * std::numbers::pi / 180, ostep = o->speed / kSpeedPerPixel;
        // Counting starts at 1, so an object over the ship now is reported only if it still covers
        // her at a later tick.
        for (int t = 1; t <= kLookAheadTicks; ++t) {
            // The ship's place relative to where the object will be.
            const double x = ship.x + t * step * std::cos(rad) - t * ostep * std::cos(orad);
            const double y = ship.y - t * step * std::sin(rad) + t * ostep * std::sin(orad);
            // covers tests against the object's present place, which is why its drift was taken
            // off the ship's position. With the ship going east at 2 pixels a tick and the object
            // west at 1, x grows by 3 a tick.
            if (o->covers(x, y))
                return true;
        }
    }
    return false;
}

}  // namespace

QString compassWord(double degrees)
{
    static const char *const points[] = {
        QT_TRANSLATE_NOOP("WhereAmI", "east"),  QT_TRANSLATE_NOOP("WhereAmI", "north-east"),
        QT_TRANSLATE_NOOP("WhereAmI", "north"), QT_TRANSLATE_NOOP("WhereAmI", "north-west"),
        QT_TRANSLATE_NOOP("WhereAmI", "west"),  QT_TRANSLATE_NOOP("WhereAmI", "south-west"),
        QT_TRANSLATE_NOOP("WhereAmI", "south"), QT_TRANSLATE_NOOP("WhereAmI", "south-east"),
    };
    // An infinite heading would make fmod return NaN, and turning NaN into an int index is
    // undefined.
    if (!std::isfinite(degrees))
        degrees = 0;
    // fmod keeps the sign of its first operand, so 360 is added and the remainder taken again: -30
    // becomes 330.
    const double turn = std::fmod(std::fmod(degrees, 360) + 360, 360);
    // Adding a half centres each word on its point. 330 gives 7.83, so index 7, south-east; 350
    // gives 8.28, so 8, which the remainder wraps to 0, east.
    return translated(points[int(std::floor(turn / 45 + 0.5)) % 8]);
}

QString speedName(int position)
{
    if (position < 0)
        return translated(QT_TRANSLATE_NOOP("WhereAmI", "Reverse"));
    if (position == 0)
        return translated(QT_TRANSLATE_NOOP("WhereAmI", "Stop"));
    if (position >= kFullSpeed)
        return translated(QT_TRANSLATE_NOOP("WhereAmI", "Full speed"));
    return translated(QT_TRANSLATE_NOOP("WhereAmI", "Speed %1 of %2")).arg(position).arg(kFullSpeed);
}

int secondsAtFullSpeed(double pixels)
{
    // At full speed the ship sails kFullSpeed / kSpeedPerPixel pixels a tick.
    return std::max(0, roundHalfEven(pixels / (kFullSpeed / kSpeedPerPixel) / kTicksPerSecond));
}

QString sailingDistance(double pixels)
{
    // The word is chosen from the rounded seconds, so it agrees with the number whereAmI speaks
    // beside it: 9.6 seconds round to 10 and make a short sail, not close by.
    const int seconds = secondsAtFullSpeed(pixels);
    return translated(seconds < kCloseBySeconds     ? QT_TRANSLATE_NOOP("WhereAmI", "close by")
                      : seconds < kShortSailSeconds ? QT_TRANSLATE_NOOP("WhereAmI", "a short sail")
                                                    : QT_TRANSLATE_NOOP("WhereAmI", "a long sail"));
}

QString fuelText(const Ship &ship)
{
    return translated(QT_TRANSLATE_NOOP("WhereAmI", "Fuel %1 of %2: %3 s at full speed"))
        .arg(roundHalfEven(ship.fuel))
        .arg(ship.fuelCapacity)
        .arg(secondsAtFullSpeed(ship.fuel / kFuelPerPixel));
}

QString whereAmI(const World &world)
{
    const Ship *ship = world.ship;
    if (!ship)
        return {};
    QStringList words;
    words << (ship->inPort ? translated(QT_TRANSLATE_NOOP("WhereAmI", "In port, heading %1, %2."))
                           : translated(QT_TRANSLATE_NOOP("WhereAmI", "At sea, heading %1, %2.")))
                 .arg(compassWord(ship->heading), speedName(roundHalfEven(ship->speed)));
    const SeaObject *nearest = nullptr;
    double best = INFINITY;
    for (std::size_t i = 0; i < world.objects.size(); ++i) {
        const SeaObject &o = *world.objects[i];
        // lastPort is an index into world.objects, hence the loop by index. The port last docked
        // at is no new port, and when no other island is left the sentence is dropped.
        if (o.kind != SeaObject::Kind::Island || int(i) == ship->lastPort)
            continue;
        const double d = std::hypot(o.x - ship->x, o.y - ship->y);
        if (d < best) {
            best = d;
            nearest = &o;
        }
    }
    if (nearest)
        words << translated(QT_TRANSLATE_NOOP("WhereAmI", "Nearest new port: %1 to the %2, about %3 seconds at full "
                                                          "speed."))
                     .arg(sailingDistance(best), compassWord(bearing(nearest->x - ship->x, nearest->y - ship->y)))
                     .arg(secondsAtFullSpeed(best));
    if (!ship->inPort) {
        // Both kinds are looked for before anything is said, because "Clear ahead." needs neither
        // to be there.
        const bool rock = ahead(world, SeaObject::Kind::Rock), cloud = ahead(world, SeaObject::Kind::Cloud);
        if (rock)
            words << translated(QT_TRANSLATE_NOOP("WhereAmI", "A rock ahead."));
        if (cloud)
            words << translated(QT_TRANSLATE_NOOP("WhereAmI", "A cloud ahead."));
        if (!rock && !cloud)
            words << translated(QT_TRANSLATE_NOOP("WhereAmI", "Clear ahead."));
    }
    words << fuelText(*ship);
    return words.join(QLatin1Char(' '));
}
