#include "rules/practice_log.h"

#include <algorithm>

VoyageLog practiceLog(const VoyageLog &log, int tick)
{
    tick = std::clamp(tick, 0, log.lastTick());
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
