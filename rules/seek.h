#pragma once
// A logged game sailed again and moved to any tick of it: forward it sails
// on from where it stands, back it begins again and sails to the tick (ten
// minutes of play sail again in a few milliseconds, so no state is kept on
// the way). A seek to a tick leaves the voyage exactly as sailing the log to
// that tick from its start does, hash for hash.
#include "rules/resail.h"

#include <memory>
#include <vector>

class ImageList;

class SeekingResail {
public:
    // The log must outlive this; hands give its commands (and show them).
    SeekingResail(Voyage &voyage, const VoyageLog &log, PlayerCommands &hands);
    ~SeekingResail();

    // The log's game begins; throws ChartError when its sea cannot be built.
    void begin();
    // To `tick` (kept within the log's ticks): every event up to it given.
    Resail::Status seek(int tick);
    Resail &resail() { return *resail_; }
    const Resail &resail() const { return *resail_; }

private:
    Voyage &voyage_;
    const VoyageLog &log_;
    PlayerCommands &hands_;
    std::unique_ptr<Resail> resail_;
};

// The ticks at which the logged game docked at a new port, in order, as
// sailing it again on a voyage of its own finds them (up to where it stops).
std::vector<int> dockingTicks(const VoyageLog &log, std::shared_ptr<const ImageList> pictures);
