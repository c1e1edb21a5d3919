#pragma once
// A first voyage's hints: one line each, at moments the game already knows
// (the start before GO, the tank falling short, the first cloud and rock,
// a docking that does not win, a stay in port that starts to cost). Each is
// given at most once a voyage. Which of the window's voyages get them is the
// window's business; this only decides when and what.
#include "rules/sound.h"
#include "rules/voyage_end.h"

#include <QString>
#include <bitset>
#include <optional>

struct World;

enum class Hint {
    SetSail,   // in the home port, before GO
    FuelLow,   // the tank no longer carries the ship to the nearest new port
    Cloud,     // the first time under a cloud
    Rock,      // the first rock contact
    Docked,    // a docking that did not end the game
    LongStay,  // in port long enough for the stay to cost
    Arrows,    // Left or Right moved the lever at sea: the player meant to steer
};
constexpr int kHintCount = static_cast<int>(Hint::Arrows) + 1;

class HintCues {
public:
    // A new voyage: every hint may come once again.
    void reset();
    // A sound the sea made: the hint it calls for, the first time only.
    std::optional<Hint> heard(Sound sound);
    // The sea after a tick (or as a voyage begins): the hint it calls for,
    // the first time only; a voyage that has ended calls for none.
    std::optional<Hint> look(const World &world, bool underWay);
    // Left or Right moved the lever: the hint at sea, the first time only.
    std::optional<Hint> arrowMovedLever(const World &world, bool underWay);
    bool told(Hint hint) const { return told_[std::size_t(hint)]; }

private:
    std::optional<Hint> once(Hint hint);

    std::bitset<kHintCount> told_;
    int portsSeen_ = -1;  // the ship's ports docked when last looked; -1: not yet
};

// The hint's line, in the player's language, with the ship's figures.
QString hintText(Hint hint, const World &world);

// What the outcome box says after its sentence: the cause and the final
// figures (the average, the new ports, the time the game lasted).
QString outcomeDetail(const VoyageEnd &end);
