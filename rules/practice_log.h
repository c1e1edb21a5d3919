#pragma once
// A practice voyage takes over a logged game at one of its ticks. Its log
// is that game's log up to the tick (its header, its commands and checks,
// never its end), and the practice's own events follow. Sailing it again
// leads, hash for hash, to the game's state at that tick and then on
// through the practice: the rules know nothing of practice.
#include "rules/resail.h"
#include "rules/voyage_log.h"

// Where a practice begins: the log that leads there, and the tick.
struct PracticeStart {
    VoyageLog log;
    int tick = 0;
};

// The log of a practice from `tick` of `log`: every event at or before it
// but the end and its answer. The tick may lie past the log's last event
// (a game still sailing): the voyage sails there with no command.
VoyageLog practiceLog(const VoyageLog &log, int tick);
PracticeStart practiceFrom(const VoyageLog &log, int tick);

// Sails the voyage to the practice's tick as its log leads there, then
// hands that log to `keeper` and makes it the voyage's recorder, so that
// the ticks after the log's last event (and all that follows) are kept by
// it; it stands paused there, and the log says so. Desync, and nothing handed, when the log no longer sails; throws
// ChartError when its sea cannot be built. Sounds and boxes are the
// caller's to hush.
Resail::Status sailToPractice(Voyage &voyage, const PracticeStart &start, VoyageRecorder &keeper);

// The log of the game now sailing, for a practice taken from it (the
// captain's demo): each new game's log replaces the last.
class GameKeeper : public VoyageRecorder {
public:
    void began(const VoyageLog &header) override
    {
        log_ = header;
        begun_ = true;
    }
    void recorded(const VoyageEvent &event) override
    {
        if (begun_)
            log_.events.push_back(event);
    }
    bool hasGame() const { return begun_; }
    const VoyageLog &log() const { return log_; }

private:
    VoyageLog log_;
    bool begun_ = false;
};
