#include "storage/voyage_trace.h"

#include "display/surface.h"
#include "rules/resail.h"
#include "rules/silent_view.h"
#include "sea/frame.h"
#include "storage/voyage_check.h"
#include "storage/voyage_file.h"

#include <algorithm>

namespace {

// A window that is not there but keeps the end the re-sail reached.
class EndKeeper : public SilentView {
public:
    void showOutcome(const VoyageEnd &reached) override { end = reached; }
    std::optional<VoyageEnd> end;
};

// The islands and rocks that stay where the chart put them: what the
// track is drawn over. What moves (clouds, drifting rocks) and the ship are
// left out of the picture only.
QImage stillSea(const World &world)
{
    std::vector<Sprite *> hidden;
    for (const auto &object : world.objects)
        if (object->visible && !object->isStill())
            hidden.push_back(object.get());
    hidden.push_back(world.ship);
    for (Sprite *s : hidden)
        s->visible = false;
    Surface back(kSeaSize.width(), kSeaSize.height());
    renderFrame(world.engine, back);
    for (Sprite *s : hidden)
        s->visible = true;
    return back.image().copy();
}

TraceSample sampleOf(const Ship &ship)
{
    return {ship.ticksSailed, {ship.x, ship.y}, ship.fuel,       ship.hull,
            ship.money,       ship.average(),   ship.reputation, ship.ticks};
}

// What the ship touched this tick that may cost hull: the tick tests each
// object after it moved, and nothing moves after the test.
void noteHazards(const World &world, TraceHullLoss &loss)
{
    const Ship &ship = *world.ship;
    for (const auto &o : world.objects) {
        if (!isHazard(o->kind) || !o->covers(ship.x, ship.y))
            continue;
        (o->kind == SeaObject::Kind::Cloud ? loss.cloud : loss.rock) = true;
    }
}

void follow(VoyageTrace &trace, const World &world)
{
    const Ship &ship = *world.ship;
    const TraceSample before = trace.samples.back();
    const TraceSample now = sampleOf(ship);
    if (ship.portsDocked > int(trace.dockings.size()))
        trace.dockings.push_back({ship.portsDocked, now.tick, ship.lastPort, now.at});
    // A fall of the hull at sea; a repair only raises it.
    if (now.hull < before.hull) {
        if (trace.hullLosses.empty() || trace.hullLosses.back().lastTick != before.tick)
            trace.hullLosses.push_back({now.tick, now.tick, before.at, 0});
        TraceHullLoss &loss = trace.hullLosses.back();
        loss.lastTick = now.tick;
        loss.lost += before.hull - now.hull;
        noteHazards(world, loss);
    }
    if (now.tick == before.tick)
        trace.samples.back() = now;  // a command in port between two ticks
    else
        trace.samples.push_back(now);
}

// The voyage a race's file names as its ghost (your best, or a file), while
// that file still holds a voyage of the same sea from the same start; none
// for the captain's, which no file holds.
std::optional<VoyageLog> racedLog(const VoyageLog &log)
{
    if (log.ghostFile.isEmpty())
        return std::nullopt;
    try {
        VoyageLog ghost = readVoyageFile(log.ghostFile);
        VoyageStart raced = ghost.start, own = log.start;
        raced.map = own.map = 0;  // a chart's map, or the one map of a voyage file's sea
        if (ghost.seaKey == log.seaKey && raced == own)
            return ghost;
    } catch (const VoyageFileError &) {
        // gone, or no voyage any more: the logbook shows the voyage alone
    }
    return std::nullopt;
}

}  // namespace

const TraceSample &VoyageTrace::sampleAt(int tick) const
{
    static const TraceSample none;
    if (samples.empty())
        return none;
    const auto it =
        std::lower_bound(samples.begin(), samples.end(), tick, [](const TraceSample &s, int t) { return s.tick < t; });
    return it == samples.end() ? samples.back() : *it;
}

VoyageTrace traceVoyage(const VoyageLog &log, std::shared_ptr<const ImageList> pictures)
{
    VoyageTrace trace;
    trace.sea = log.sea;
    try {
        EndKeeper view;
        Voyage voyage(view, std::move(pictures));
        Resail resail(voyage, log, voyage);
        resail.begin();
        trace.stillSea = stillSea(voyage.world());
        trace.samples.push_back(sampleOf(*voyage.world().ship));
        // Each step gives the events before a tick, then sails it; once the
        // game has ended the last events are given without a tick.
        std::size_t still = 0;
        while (resail.status() == Resail::Status::Sailing && still <= log.events.size()) {
            const int before = resail.tick();
            resail.step();
            follow(trace, voyage.world());
            still = resail.tick() == before ? still + 1 : 0;
        }
        trace.end = view.end;
        const VoyageProof proof = proofAfter(log, resail);
        trace.proved = proof.proved;
        trace.why = proof.why;
    } catch (const Error &e) {
        trace.proved = false;
        trace.why = QString::fromStdString(errorBoxText(e.what()));
    }
    return trace;
}

VoyageTrace traceVoyageFile(const QString &path, std::shared_ptr<const ImageList> pictures)
{
    try {
        const VoyageLog log = readVoyageFile(path);
        VoyageTrace trace = traceVoyage(log, pictures);
        if (const std::optional<VoyageLog> ghost = racedLog(log))
            addGhost(trace, *ghost, std::move(pictures));
        return trace;
    } catch (const Error &e) {
        VoyageTrace trace;
        trace.why = QString::fromStdString(errorBoxText(e.what()));
        return trace;
    }
}

void addGhost(VoyageTrace &trace, const VoyageLog &ghost, std::shared_ptr<const ImageList> pictures)
{
    const VoyageTrace other = traceVoyage(ghost, std::move(pictures));
    trace.ghost.clear();
    trace.ghost.reserve(other.samples.size());
    for (const TraceSample &s : other.samples)
        trace.ghost.push_back(s.at);
}
