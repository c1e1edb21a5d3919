#pragma once
// How fast the window runs the sea: at the game's pace, or four times as
// fast while the player asks for it (Space held, or Game > Fast Sailing) and
// no box is open. Only the wall-clock time between two ticks and between two
// helm steps shrinks; the ticks themselves and the helm's steps a tick stay
// the rules' own, so a voyage sailed fast is the same voyage, tick for tick.
#include "rules/pace.h"

#include <chrono>

// Fast sailing runs this many ticks in the time of one.
constexpr int kFastSailingFactor = 4;

class SeaPace {
public:
    void setHeld(bool held) { held_ = held; }
    void setChosen(bool chosen) { chosen_ = chosen; }
    // A box over the window: the sea waits, or sails on at its own pace behind a port's box.
    void setBoxOpen(bool open) { boxOpen_ = open; }
    bool isHeld() const { return held_; }

    // How many ticks run in the time of one.
    int factor() const { return (held_ || chosen_) && !boxOpen_ ? kFastSailingFactor : 1; }
    int tickIntervalMs() const { return kTickIntervalMs / factor(); }
    // The helm's pause between two steps, shrunk as the tick is: a held
    // helm turns the ship as much a tick, whatever the pace.
    std::chrono::microseconds helmPause(int milliseconds) const
    {
        return std::chrono::microseconds(milliseconds * 1000 / factor());
    }

private:
    bool held_ = false;     // Space is held down
    bool chosen_ = false;   // Game > Fast Sailing is checked
    bool boxOpen_ = false;  // a modal box is open over the window
};
