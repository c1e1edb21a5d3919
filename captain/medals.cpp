#include "captain/medals.h"

#include "rules/pace.h"
#include "sea/round.h"

namespace {

// A time at the last tick of its whole second. The game shows times in whole
// seconds (m:ss, the part of a second cut), so a win shown at a medal's time
// always earns that medal.
int atEndOfSecond(int ticks)
{
    return ticks / kTicksPerSecond * kTicksPerSecond + kTicksPerSecond - 1;
}

}  // namespace

MedalTimes medalTimesOf(const SeaFigures &f)
{
    if (f.wins == 0 || f.winShare() < kProvedShare)
        return {};
    return keptMedalTimes({atEndOfSecond(roundHalfEven(f.medianTicks * kSilverShare)), atEndOfSecond(f.medianTicks)});
}
