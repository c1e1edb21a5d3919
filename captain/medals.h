#pragma once
// A sea's medal times from the captain's proof of it: gold for a win as
// quick as the captain's median win over the proof's seeds, silver for one
// within kSilverShare of that; a sea the captain does not prove (won on
// fewer than kProvedShare of the seeds) has no times, and gives bronze only.
#include "captain/sea_trial.h"
#include "rules/medal.h"

// Silver's time as a share of gold's. On the shipped seas the captain's
// median win lies 10 to 20 % above the fastest win sailed (1,500 ticks
// clean, plus the stays in port), and a new player's first wins of the home
// waters take 6 to 8 minutes: a quarter more than the captain's median is
// what a player who sails cleanly reaches, the median itself beats the
// captain.
constexpr double kSilverShare = 1.25;

MedalTimes medalTimesOf(const SeaFigures &figures);
