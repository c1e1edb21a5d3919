#pragma once
// The ship's situation in words, for "Where am I?" and for assistive
// technology: in port or at sea, the heading in compass words, the speed,
// the nearest new port's bearing and distance, what lies ahead, the fuel.
#include <QString>

struct World;
class Ship;

// How far ahead "Where am I?" looks for a rock or a cloud.
constexpr int kLookAheadTicks = 25;

// One of the eight points of the compass for a heading in degrees,
// counter-clockwise with 0 to the right (east) and 90 up (north).
QString compassWord(double degrees);
// The lever's position by name: Reverse, Stop, Full speed or a speed between.
QString speedName(int position);
// How far a distance of the sea is for a sailor, in the seconds it takes at
// full speed and as close by, a short or a long sail (a listener has no use
// for pixels).
constexpr int kCloseBySeconds = 10;
constexpr int kShortSailSeconds = 30;
int secondsAtFullSpeed(double pixels);
QString sailingDistance(double pixels);
// The tank and how far it carries the ship.
QString fuelText(const Ship &ship);
// Everything "Where am I?" says.
QString whereAmI(const World &world);
