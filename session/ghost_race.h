#pragma once
// A race against a ghost: who the ghost is, and the rule of the splits.
// At each new port the player docks at, the time ahead of or behind the
// ghost's docking at the same port count; at the end, how the race ended.
#include "rules/outcome.h"
#include "session/ghost_track.h"

#include <QString>

// Whom the player races: their own best win on the sea (from the hall), the
// reference captain sailing the same start, or any voyage file.
enum class GhostKind { Best, Captain, File };

// The word a voyage file keeps for it, and back (none: not a kind it knows).
const char *ghostKindName(GhostKind kind);
std::optional<GhostKind> ghostKindNamed(const QString &name);

// "your best", "the captain", "the ghost": the ghost in the sentences below.
QString ghostWords(GhostKind kind);
// The time between two ticks of the game, as m:ss.
QString raceTime(int ticks);

// The status bar's line as the player docks at their `port`-th new port after
// `tick` ticks: "Port 3 · 0:12 ahead of your best".
QString splitLine(GhostKind kind, const GhostTrack &ghost, int port, int tick);
// The end box's line under its sentence: how the race ended, the player's
// game having ended with `outcome` after `tick` ticks.
QString raceEndLine(GhostKind kind, const GhostTrack &ghost, Outcome outcome, int tick);
// What is said before GO when the captain's ghost cannot win from this
// start; empty when it wins.
QString cannotWinLine(const GhostTrack &ghost);
