#pragma once
// A medal and its times in the player's words: the hall's column, the sea
// chooser's line, the proof's figure and the end box's line.
#include "rules/medal.h"

#include <QString>

// "Gold", "Silver", "Bronze"; empty for none.
QString medalName(Medal medal);
// A medal's time as the end box tells times: m:ss.
QString medalClock(int ticks);
// "Gold 5:45 · silver 7:12"; empty for a sea without a proof.
QString medalTimesLine(const MedalTimes &times);
// What the end box adds under its sentence for a win: the medal, and the
// time that earned it or the one to beat for the next; empty for a loss.
QString medalNote(Medal medal, const MedalTimes &times);
