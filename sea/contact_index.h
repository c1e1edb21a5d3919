#pragma once
// Which sea objects a tick must look at. Islands and rocks that lie still
// in the sea (the still ground) are never changed by their advance, so only
// those whose square may hold the ship need their contact test; the others
// (clouds, and whatever drifts) are advanced and tested every tick. The index follows
// the world on its own: it is made again whenever objects join or leave the
// engine or a still one is changed through it (the engine's version), and a
// tick's own re-rolls of drifting objects, which change nothing still, are
// taken in by followTick.
#include "sea/square_grid.h"

#include <cstdint>
#include <vector>

struct World;

class ContactIndex {
public:
    ContactIndex();

    // The objects a tick visits, in the objects' order: every one that may
    // move, and, when the ship is at sea at (x, y), the still ones whose
    // square may hold that point. Valid until the world changes.
    const std::vector<int> &toVisit(const World &world, bool atSea, double x, double y) const;
    // Every object that is not still ground, in order: all whose advance
    // may change them.
    const std::vector<int> &movers(const World &world) const;
    // After a tick that ran to its end: the engine's version moved only by
    // re-rolls of objects that already moved.
    void followTick(const World &world) const;
    // An object was changed from outside the rules (a test sets its place
    // or speed): the index is made again when next asked.
    void forget() const { built_ = false; }

private:
    void refresh(const World &world) const;

    // A cache of what the objects say; the const world's readers share it.
    mutable std::uint64_t version_ = 0;
    mutable std::size_t count_ = 0;
    mutable const void *objects_ = nullptr;
    mutable bool built_ = false;
    mutable std::vector<int> movers_;
    mutable SquareGrid still_;
    mutable std::vector<int> visit_;
};
