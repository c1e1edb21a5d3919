#pragma once
// The player's ship: its accounts, and a step that burns fuel at sea and
// counts the ticks.
#include "sea/moving_sprite.h"

constexpr int kDepthShip = 1200;  // above islands and rocks, beneath clouds
constexpr double kStartFuel = 300;
constexpr int kFuelCapacity = 500;
constexpr double kSoundHull = 100;  // an intact hull; 0 or less is a wreck
constexpr double kStartX = 50, kStartY = 50;
constexpr double kStartSpeed = 5;     // the speed lever's start position
constexpr double kFullSpeed = 5;      // the lever's last position
constexpr double kReverseSpeed = -1;  // the lever's first position
// A step at sea burns |speed| / 2.5 fuel: a unit carries the ship half a pixel.
constexpr double kSpeedPerFuel = 2.5;
// Fuel burnt for each pixel sailed, at any speed.
constexpr double kFuelPerPixel = kSpeedPerPixel / kSpeedPerFuel;

// The average reputation is reputation / ticks, and a game starts with
// reputation 0 over a head start of ticks: the average starts at 0 and
// rises only on ticks that gain more than 100, the faster the smaller the
// head start. A new game starts with the larger one, so it is harder to win.
constexpr int kStartUpHeadStart = 300;
constexpr int kNewGameHeadStart = 800;

// The ship's quantities never overflow, whatever a chart says: the real ones
// (hull, fuel, reputation) are doubles, and the whole ones (money and the
// tick counts) change only through addSaturated, which adds in 64 bits and
// stops at the limits of int. So a hull far above 100 (a rock of negative
// damage) makes a repair that pays the player, up to the largest sum.
int addSaturated(int value, long long delta);

class Ship : public MovingSprite {
public:
    explicit Ship(SpriteEngine *engine);

    double fuel = kStartFuel;
    double hull = kSoundHull;
    bool inPort = false;  // in port the ship neither moves nor burns fuel
    int lastPort = 0;     // index in the sea's objects of the island docked at last
    int fuelCapacity = kFuelCapacity;
    double reputation = 0;  // the running sum of reputation points
    int ticks = 0;          // the divisor of the average reputation, head start included
    // The average reputation, as the window and the news show it (0 before a tick).
    double average() const { return ticks > 0 ? reputation / ticks : 0; }
    int ticksSailed = 0;  // game ticks of this game: the voyage's clock
    int portsDocked = 0;  // dockings at a new port in this game
    int ticksInPort = 0;
    int money = 0;

    void advance() override;
    void draw(Surface &target) const override;
    void drawAbove(Surface &target) const override;
    void appendDrawState(std::vector<qint64> &state) const override;

private:
    // The rectangle of the fuel circle and the turn of the picture, in
    // 256ths, as drawn.
    QRect fuelCircle() const;
    int turn() const;
};

// The start of a game: in its home port at (50, 50) with fresh accounts and
// the given head start; speed, heading and capacity are kept.
void resetShip(Ship &ship, int headStartTicks);
