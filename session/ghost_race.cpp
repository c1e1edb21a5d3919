/*
 * Turns tick counts and outcomes into the translated sentences a race shows, and maps each ghost
 * kind to and from the word a voyage file keeps. Both comparisons subtract the player's tick from
 * the ghost's, so a positive lead means the player came first; the sign picks the sentence and
 * raceTime prints the size. No state is kept between calls.
 */
#include "session/ghost_race.h"

#include "rules/pace.h"
#include "session/time_sailed.h"

#include <QCoreApplication>
#include <QLocale>
#include <cstdlib>

namespace {

// The race's sentences.
struct GhostRace {
    Q_DECLARE_TR_FUNCTIONS(GhostRace)
};

struct KindName {
    GhostKind kind;
    const char *name;
};
// Both lookups read this one table, so a word written for a kind reads back as that kind. Changing
// a word here leaves files that hold the old one with no known kind.
constexpr KindName kKindNames[] = {{GhostKind::Best, "best"},
                                   {GhostKind::Captain, "captain"},
                                   {GhostKind::File, "file"}};

}  // namespace

const char *ghostKindName(GhostKind kind)
{
    for (const KindName &k : kKindNames)
        if (k.kind == kind)
            return k.name;
    return "";
}

std::optional<GhostKind> ghostKindNamed(const QString &name)
{
    for (const KindName &k : kKindNames)
        if (name == QLatin1String(k.name))
            return k.kind;
    return std::nullopt;
}

QString ghostWords(GhostKind kind)
{
    switch (kind) {
    case GhostKind::Best:
        return GhostRace::tr("your best");
    case GhostKind::Captain:
        return GhostRace::tr("the captain");
    case GhostKind::File:
        break;
    }
    return GhostRace::tr("the ghost");
}

QString raceTime(int ticks)
{
    return timeSailed(std::abs(ticks), QLocale());
}

QString splitLine(GhostKind kind, const GhostTrack &ghost, int port, int tick)
{
    const QString who = ghostWords(kind);
    const std::optional<int> docked = ghost.dockedAt(port);
    if (!docked)
        return GhostRace::tr("Port %1 · %2 never docked here").arg(port).arg(who);
    const int lead = *docked - tick;  // ticks the player came before the ghost
    // Integer division truncates towards zero, so less than a second either way is level. The sign
    // is tested only after this, so a tiny lead is never called ahead or behind.
    if (lead / kTicksPerSecond == 0)
        return GhostRace::tr("Port %1 · level with %2").arg(port).arg(who);
    if (lead > 0)
        return GhostRace::tr("Port %1 · %2 ahead of %3").arg(port).arg(raceTime(lead), who);
    return GhostRace::tr("Port %1 · %2 behind %3").arg(port).arg(raceTime(lead), who);
}

QString raceEndLine(GhostKind kind, const GhostTrack &ghost, Outcome outcome, int tick)
{
    const QString who = ghostWords(kind);
    const bool won = outcome == Outcome::Won;
    if (won && ghost.won()) {
        // Both games were won, so the ghost's last tick is its winning tick: 900 against the
        // player's 960 gives -60, behind.
        const int lead = ghost.lastTick() - tick;
        if (lead / kTicksPerSecond == 0)
            return GhostRace::tr("You finished level with %1.").arg(who);
        if (lead > 0)
            return GhostRace::tr("You finished %1 ahead of %2.").arg(raceTime(lead), who);
        return GhostRace::tr("You finished %1 behind %2.").arg(raceTime(lead), who);
    }
    if (won)
        return GhostRace::tr("You won the race: %1 did not win.").arg(who);
    if (ghost.won())
        return GhostRace::tr("You lost the race: %1 won in %2.").arg(who, raceTime(ghost.lastTick()));
    return GhostRace::tr("Neither you nor %1 won.").arg(who);
}

QString cannotWinLine(const GhostTrack &ghost)
{
    // An empty track has no outcome, so it counts as not winning too.
    if (ghost.won())
        return {};
    return GhostRace::tr("The captain cannot win this sea from this start: its ghost will not finish.");
}
