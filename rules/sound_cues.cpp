/*
 * Turns contacts and fuel states that last many ticks into single sounds, by keeping from tick to
 * tick what was already heard.
 */
#include "rules/sound_cues.h"

#include "rules/voyage.h"

#include <cmath>

void SoundCues::reset()
{
    rockTicks_ = 0;
    inCloud_ = false;
    fuelLowTold_ = false;
}

void SoundCues::contacts(const Ship &ship, bool rock, bool cloud)
{
    rockTicks_ = rock ? rockTicks_ + 1 : 0;
    // The count is 1 on the first tick of contact, so at 5 ticks a second the scrape plays on
    // ticks 1, 6 and 11.
    if (rock && (rockTicks_ - 1) % kTicksPerSecond == 0)
        view_.play(Sound::RockContact, ship.x);
    if (cloud && !inCloud_)
        view_.play(Sound::CloudEntry, ship.x);
    inCloud_ = cloud;
}

void SoundCues::checkFuel(const World &world)
{
    const Ship &ship = *world.ship;
    if (ship.inPort || fuelLowTold_)
        return;
    // Squared distances: this runs every tick at sea, over every object.
    double nearest = INFINITY;
    for (std::size_t i = 0; i < world.objects.size(); ++i) {
        const SeaObject &o = *world.objects[i];
        if (o.kind == SeaObject::Kind::Island && int(i) != ship.lastPort) {
            const double dx = o.x - ship.x, dy = o.y - ship.y;
            nearest = std::min(nearest, dx * dx + dy * dy);
        }
    }
    const double reach = ship.fuel / kFuelPerPixel;
    // With no new port left, nearest stays infinite and nothing warns. A negative reach is tested
    // apart, as its square would look like fuel in hand.
    if (std::isfinite(nearest) && (reach < 0 || reach * reach < nearest)) {
        fuelLowTold_ = true;
        view_.play(Sound::FuelLow, ship.x);
    }
}
