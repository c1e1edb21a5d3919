// Races: the player's voyage against a ghost ship, each through the one
// hand-over; a resumed race races its ghost again.
#include "session/voyage_session.h"

#include "charts/sea_description.h"
#include "rules/voyage.h"
#include "session/race_at_helm.h"
#include "session/session_view.h"
#include "storage/voyage_writer.h"

void VoyageSession::raceCaptain()
{
    // The ghost is the captain's from the voyage's own start, sailed ahead
    // once the sea is set (RaceAtHelm::take).
    offerTheHelmTo(std::make_unique<RaceAtHelm>(*deck_, records_, nullptr), [this] {
        writer_->raceNextGame(QLatin1String(ghostKindName(GhostKind::Captain)), {});
        view_.sailChosenSea();
    });
}

void VoyageSession::raceLog(GhostKind kind, const QString &path, const VoyageLog &log)
{
    auto ghost = std::make_unique<Ghost>(kind, path, log, voyage_->world().pictures);
    // The player sails the ghost's sea from the ghost's start: the same clouds, the same drift.
    const bool taken =
        offerTheHelmTo(std::make_unique<RaceAtHelm>(*deck_, records_, std::move(ghost)), [this, kind, path, log] {
            writer_->raceNextGame(QLatin1String(ghostKindName(kind)), path);
            voyage_->loadChartBytes(chartOf(log.sea));
            VoyageStart start = log.start;
            start.map = 0;  // the log's sea is the one map of its chart
            voyage_->begin(start);
        });
    if (taken && !voyage_->hasSea())
        handBackToPlayer();  // told, and the player sails on
}

std::unique_ptr<Helmsman> VoyageSession::playerFor(const VoyageLog &log)
{
    if (std::unique_ptr<Ghost> ghost = ghostNamedBy(log, voyage_->world().pictures))
        return std::make_unique<RaceAtHelm>(*deck_, records_, std::move(ghost), PlayerAtHelm::Start::Resume);
    return std::make_unique<PlayerAtHelm>(*deck_, records_, PlayerAtHelm::Start::Resume);
}

std::optional<GhostMark> VoyageSession::ghostMark(bool withWake)
{
    Ghost *ghost = helm_->ghost();
    if (!ghost || !voyage_->hasSea())
        return std::nullopt;
    return ghost->markBeside(*voyage_, withWake);
}

QString VoyageSession::raceEnd(const VoyageEnd &end) const
{
    const Ghost *ghost = helm_->ghost();
    if (!ghost || !ghost->isReady() || !ghost->races(*voyage_))
        return {};
    return raceEndLine(ghost->kind(), ghost->track(), end.outcome, voyage_->world().ship->ticksSailed);
}
