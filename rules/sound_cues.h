#pragma once
// When the sea is heard, beyond the sounds of single moments (a docking, a
// purchase, the end of a game): a rock is heard as contact starts and then
// once a second while it lasts; a cloud as the ship sails under it; the
// tank once, as it falls below what carries the ship to the nearest new
// port. What was heard is kept here, from tick to tick of a game.
#include "rules/game_view.h"
#include "sea/world.h"

class SoundCues {
public:
    explicit SoundCues(GameView &view) : view_(view) {}

    // A new game: nothing heard yet.
    void reset();
    // The contacts of a tick: a rock (or any other hazard but a cloud) and a
    // cloud over the ship, or none.
    void contacts(const Ship &ship, bool rock, bool cloud);
    // The tank after a tick, against the nearest port the ship has not just left.
    void checkFuel(const World &world);
    // More fuel, or a port: the tank may warn again.
    void refuelled() { fuelLowTold_ = false; }

private:
    GameView &view_;
    int rockTicks_ = 0;  // ticks in a row with a rock under the ship
    bool inCloud_ = false;
    bool fuelLowTold_ = false;
};
