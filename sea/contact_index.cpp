/*
 * Sorts the sea's objects into movers, kept in a list, and still islands and rocks, kept in a grid
 * by place. Both accessors call refresh first, which rebuilds the two when the world no longer
 * matches what was noted at the last build.
 */
#include "sea/contact_index.h"

#include "sea/world.h"

#include <algorithm>
#include <iterator>

ContactIndex::ContactIndex() : still_(kSeaSize.width(), kSeaSize.height()) {}

void ContactIndex::refresh(const World &world) const
{
    const std::uint64_t version = world.engine.version();
    if (built_ && version == version_ && world.objects.size() == count_ && world.objects.data() == objects_)
        return;
    built_ = true;
    version_ = version;
    count_ = world.objects.size();
    objects_ = world.objects.data();
    movers_.clear();
    still_.clear();
    for (std::size_t i = 0; i < count_; ++i) {
        const SeaObject &o = *world.objects[i];
        const bool ground = o.kind == SeaObject::Kind::Island || o.kind == SeaObject::Kind::Rock;
        if (ground && o.staysPut())
            still_.add(int(i), o.x, o.y, o.side / 2.0);
        else
            movers_.push_back(int(i));
    }
}

const std::vector<int> &ContactIndex::movers(const World &world) const
{
    refresh(world);
    return movers_;
}

const std::vector<int> &ContactIndex::toVisit(const World &world, bool atSea, double x, double y) const
{
    refresh(world);
    visit_.clear();
    if (!atSea) {
        // Off the sea no still object needs a contact test, so the grid is not asked.
        visit_ = movers_;
        return visit_;
    }
    const std::vector<int> &near = still_.near(x, y);
    // std::merge needs both lists ascending; refresh files the indices in that order, and no index
    // is in both.
    std::merge(movers_.begin(), movers_.end(), near.begin(), near.end(), std::back_inserter(visit_));
    return visit_;
}

void ContactIndex::followTick(const World &world) const
{
    // If the objects were replaced or their number changed, the old version stays and the next
    // refresh rebuilds.
    if (built_ && world.objects.size() == count_ && world.objects.data() == objects_)
        version_ = world.engine.version();
}
