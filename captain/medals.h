#pragma once
// A sea's medal times from the captain's proof of it: gold for a win as
// quick as the captain's median win over the proof's seeds, silver for one
// within kSilverShare of that; a sea the captain does not prove (won on
// fewer than kProvedShare of the seeds) has no times, and gives bronze only.
#include "captain/sea_trial.h"
#include "rules/medal.h"

// Silver's time as a share of gold's: gold asks a player to beat the
// captain on an average seed, silver leaves a quarter's room for a player's
// stays and detours. On the home waters the captain's wins over seeds 1 to
// 20 take 1,613 to 2,322 ticks (a clean win 1,500): gold falls in the middle
// of them, silver above all but the slowest.
constexpr double kSilverShare = 1.25;

MedalTimes medalTimesOf(const SeaFigures &figures);
