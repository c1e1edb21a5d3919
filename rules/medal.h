#pragma once
// A sea's medals for a won voyage: bronze for any win, silver and gold for a
// win within a number of ticks. The ticks come from the captain's proof of
// the sea, never from a hand: a sea without a proof gives bronze only.
// A sea's times come from Chart::mapMedalTimes, by its chart and map.
#include "charts/medal_times.h"

enum class Medal { None, Bronze, Silver, Gold };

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
