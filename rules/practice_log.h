#pragma once
// A practice voyage's log: it takes over a logged game at one of its ticks.
// It is that game's log up to the tick (its header, its commands and
// checks, never its end), and the practice's own events follow. Sailing it
// again leads, hash for hash, to the game's state at that tick and then on
// through the practice: the rules know nothing of practice.
#include "rules/voyage_log.h"

// The log of a practice from `tick` of `log` (kept within its ticks): every
// event at or before it but the end and its answer.
VoyageLog practiceLog(const VoyageLog &log, int tick);
