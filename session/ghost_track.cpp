/*
 * Builds a ghost's track by sailing a private, silent voyage to its end, either from a log or
 * under the captain's commands. Both makers set up the voyage and hand follow() a callable that
 * advances it one tick; follow() records the poses and dockings, and the maker then adds the
 * outcome if the game really ended. appendWake later thins the finished poses into points to draw.
 */
#include "session/ghost_track.h"

#include "captain/captain.h"
#include "charts/chart_error.h"
#include "rules/resail.h"
#include "rules/silent_view.h"
#include "sea/round.h"

namespace {

// Sails one game on its own voyage: `before` gives the tick's commands; the
// pose after each tick and each new port are kept.
template <class Before> void follow(const Voyage &voyage, GhostTrack &track, std::stop_token stop, Before &&before)
{
    const auto keep = [&] {
        const Ship &ship = *voyage.world().ship;
        track.poses.push_back({ship.x, ship.y, ship.heading});
        // One entry per new port: if the count rises by two in one tick, both get that tick, and
        // dockings[n - 1] stays port n.
        while (int(track.dockings.size()) < ship.portsDocked)
            track.dockings.push_back(ship.ticksSailed);
    };
    // The start goes in before any tick, so that a pose's index equals the ticks sailed.
    keep();
    while (voyage.isUnderWay() && !stop.stop_requested() && track.lastTick() < kGhostTicks) {
        if (!before())
            return;
        keep();
    }
}

}  // namespace

const GhostPose *GhostTrack::at(int tick) const
{
    if (tick < 0 || tick >= int(poses.size()))
        return nullptr;
    return &poses[std::size_t(tick)];
}

std::optional<int> GhostTrack::dockedAt(int port) const
{
    if (port < 1 || port > int(dockings.size()))
        return std::nullopt;
    return dockings[std::size_t(port - 1)];
}

GhostTrack trackOfLog(const VoyageLog &log, std::shared_ptr<const ImageList> pictures, std::stop_token stop)
{
    SilentView view;
    Voyage voyage(view, std::move(pictures));
    GhostTrack track;
    track.start = log.start;
    track.seaKey = log.seaKey;
    try {
        Resail resail(voyage, log, voyage);
        resail.begin();  // the voyage's recorder is the re-sail while it lives
        follow(voyage, track, stop, [&] {
            const int before = resail.tick();
            const Resail::Status status = resail.step();
            // A step that desyncs or does not advance the tick ends the track without adding a
            // pose, which would shift the later indexes.
            return status != Resail::Status::Desync && resail.tick() > before;
        });
    } catch (const ChartError &) {
        return {};  // no sea to sail: no ghost
    }
    const VoyageEvent *end = log.end();
    // The logged outcome counts only if the re-sailed game ended on the very tick the log says.
    if (!voyage.isUnderWay() && voyage.hasSea() && end && end->tick == track.lastTick())
        track.outcome = Outcome(end->value);
    return track;
}

GhostTrack trackOfCaptain(const SeaDescription &sea, VoyageStart start, std::shared_ptr<const ImageList> pictures,
                          std::stop_token stop)
{
    SilentView view;
    Voyage voyage(view, std::move(pictures));
    LogKeeper keeper;  // the captain's game ends as any: its end event says how
    GhostTrack track;
    track.start = start;
    try {
        voyage.loadChartBytes(chartOf(sea));
        voyage.setRecorder(&keeper);
        // track.start was copied above and keeps the caller's map; only the voyage sails map 0.
        start.map = 0;
        voyage.begin(start);
    } catch (const ChartError &) {
        return {};
    }
    track.seaKey = voyage.seaKey();
    Captain captain(voyage, voyage);
    follow(voyage, track, stop, [&] {
        captain.act();
        voyage.tick();
        return true;
    });
    if (!voyage.isUnderWay() && !keeper.logs.empty())
        if (const VoyageEvent *end = keeper.logs.back().end())
            track.outcome = Outcome(end->value);
    return track;
}

void appendWake(const GhostTrack &track, int tick, std::vector<QPoint> &wake)
{
    if (track.isEmpty())
        return;
    const int last = std::min(tick, track.lastTick());
    // The wake's size tells where to go on: 3 points cover ticks 0, 4 and 8, so the next is 12.
    // The vector must therefore hold only this track's points, and going back in time needs it
    // cleared first.
    for (int t = int(wake.size()) * kWakeEveryTicks; t <= last; t += kWakeEveryTicks) {
        const GhostPose &p = track.poses[std::size_t(t)];
        wake.push_back({roundHalfEven(p.x), roundHalfEven(p.y)});
    }
}
