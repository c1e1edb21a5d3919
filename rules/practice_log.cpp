#include "rules/practice_log.h"

#include <algorithm>

VoyageLog practiceLog(const VoyageLog &log, int tick)
{
    VoyageLog practice = log;
    practice.events.clear();
    for (const VoyageEvent &event : log.events) {
        // An end and its answer belong to the game that ended; a practice
        // taken there has no game left to sail.
        if (event.tick > tick || event.kind == VoyageEvent::Kind::End || event.kind == VoyageEvent::Kind::Answer)
            break;
        practice.events.push_back(event);
    }
    return practice;
}

PracticeStart practiceFrom(const VoyageLog &log, int tick)
{
    // A game still sailing (the demo's) may stand past its log's last event.
    return {practiceLog(log, tick), std::max(tick, 0)};
}

Resail::Status sailToPractice(Voyage &voyage, const PracticeStart &start, VoyageRecorder &keeper)
{
    {
        Resail resail(voyage, start.log, voyage);
        resail.begin();
        if (resail.sailTo(start.log.lastTick()) == Resail::Status::Desync)
            return Resail::Status::Desync;
    }
    VoyageLog header = start.log;
    header.events.clear();
    keeper.began(header);
    for (const VoyageEvent &event : start.log.events)
        keeper.recorded(event);
    voyage.setRecorder(&keeper);
    // The ticks after the log's last event hold no command: the voyage
    // sails them itself, its checks kept by the keeper.
    while (voyage.isUnderWay() && !voyage.isPaused() && voyage.world().ship->ticksSailed < start.tick)
        voyage.tick();
    // Handed over paused: the player takes the helm when ready, and the
    // pause, kept, carries the log to the tick.
    voyage.setPaused(true);
    return Resail::Status::Finished;
}
