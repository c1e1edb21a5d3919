#include "rules/seek.h"

#include "rules/silent_view.h"

#include <algorithm>

SeekingResail::SeekingResail(Voyage &voyage, const VoyageLog &log, PlayerCommands &hands)
    : voyage_(voyage), log_(log), hands_(hands), resail_(std::make_unique<Resail>(voyage, log, hands))
{
}

SeekingResail::~SeekingResail() = default;

void SeekingResail::begin()
{
    resail_->begin();
}

Resail::Status SeekingResail::seek(int tick)
{
    tick = std::clamp(tick, 0, log_.lastTick());
    // Sailed past it (or a step's events at it given): the game begins again.
    // A stopped re-sail begins again too, and stops where it stopped.
    if (tick < resail_->tick() || resail_->status() != Resail::Status::Sailing) {
        resail_.reset();  // gives the voyage's recorder back before the next takes it
        resail_ = std::make_unique<Resail>(voyage_, log_, hands_);
        resail_->begin();
    }
    return resail_->sailTo(tick);
}

std::vector<int> dockingTicks(const VoyageLog &log, std::shared_ptr<const ImageList> pictures)
{
    SilentView view;
    Voyage voyage(view, std::move(pictures));
    Resail resail(voyage, log, voyage);
    std::vector<int> ticks;
    try {
        resail.begin();
    } catch (const std::exception &) {
        return ticks;  // no sea: nothing docked
    }
    int docked = 0;
    while (resail.status() == Resail::Status::Sailing) {
        const int before = resail.tick();
        resail.step();
        // A new game (Yes to "Play new game?") counts its ports from none.
        const int now = voyage.hasSea() ? voyage.world().ship->portsDocked : 0;
        if (now > docked)
            ticks.push_back(resail.tick());
        docked = now;
        if (resail.tick() == before && resail.status() == Resail::Status::Sailing && !voyage.isUnderWay())
            break;  // the game ended: nothing more moves
    }
    return ticks;
}
