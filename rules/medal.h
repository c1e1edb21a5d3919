#pragma once
// A sea's medals for a won voyage: bronze for any win, silver and gold for a
// win within a number of ticks. The ticks come from the captain's proof of
// the sea, never from a hand: a sea without a proof gives bronze only.
#include <optional>

enum class Medal { None, Bronze, Silver, Gold };

struct MedalTimes {
    int silverTicks = 0;  // a win in at most this many ticks is silver; 0: no proof
    int goldTicks = 0;    // ... and in at most this many, gold
    bool isProved() const { return goldTicks > 0; }
    bool operator==(const MedalTimes &) const = default;
};

inline Medal medalFor(bool won, int ticks, const MedalTimes &times)
{
    if (!won)
        return Medal::None;
    if (times.isProved() && ticks <= times.goldTicks)
        return Medal::Gold;
    if (times.isProved() && ticks <= times.silverTicks)
        return Medal::Silver;
    return Medal::Bronze;
}
