#include "rules/resail.h"

#include <QCoreApplication>

namespace {

using Kind = VoyageEvent::Kind;

bool isCheck(Kind kind)
{
    return kind == Kind::Check || kind == Kind::End;
}

// The file's line of an event: the header is line 1.
int lineOf(std::size_t index)
{
    return int(index) + 2;
}

}  // namespace

Resail::Resail(Voyage &voyage, const VoyageLog &log, PlayerCommands &hands)
    : voyage_(voyage), log_(log), hands_(hands), before_(voyage.recorder()),
      helmPaceBefore_(voyage.mostHelmStepsATick())
{
    voyage_.setRecorder(this);
    // An older file's quick presses sail again as they were sailed.
    voyage_.setMostHelmStepsATick(mostHelmStepsATick(log.format));
}

Resail::~Resail()
{
    voyage_.setRecorder(before_);
    voyage_.setMostHelmStepsATick(helmPaceBefore_);
}

int Resail::tick() const
{
    return voyage_.hasSea() ? voyage_.world().ship->ticksSailed : 0;
}

void Resail::begin()
{
    voyage_.loadChartBytes(chartOf(log_.sea));
    VoyageStart start = log_.start;
    start.map = 0;  // the log's sea is the only map of its chart
    voyage_.begin(start);
    begun_ = true;
    finishIfDone();
}

void Resail::giveDue()
{
    const std::vector<VoyageEvent> &events = log_.events;
    while (next_ < events.size() && events[next_].tick <= tick() && status_ == Status::Sailing)
        give(events[next_++]);
    finishIfDone();
}

Resail::Status Resail::step()
{
    if (status_ != Status::Sailing || !begun_)
        return status_;
    const std::vector<VoyageEvent> &events = log_.events;
    giveDue();
    // A paused game does not tick: a log going on at a later tick was not
    // sailed, and waiting for it would stand still for ever.
    if (status_ == Status::Sailing && voyage_.isPaused() && voyage_.isUnderWay() && next_ < events.size())
        refuse(next_, QCoreApplication::translate("Resail", "Line %1 of the voyage file comes at tick %2, while the "
                                                            "voyage stands paused at tick %3.")
                          .arg(lineOf(next_))
                          .arg(events[next_].tick)
                          .arg(tick()));
    if (status_ == Status::Sailing && voyage_.isUnderWay())
        voyage_.tick();
    finishIfDone();
    return status_;
}

Resail::Status Resail::sailTo(int target)
{
    while (status_ == Status::Sailing && tick() < target) {
        const int before = tick();
        const std::size_t given = next_;
        step();
        if (tick() == before && next_ == given)
            break;  // the game ended: nothing more moves
    }
    // The events at the tick itself, and no tick after them: it stands at
    // the tick, as a game watched to there and stopped would.
    if (status_ == Status::Sailing && begun_)
        giveDue();
    return status_;
}

void Resail::give(const VoyageEvent &event)
{
    const std::size_t index = next_ - 1;
    switch (event.kind) {
    case Kind::Helm:
    case Kind::Lever:
    case Kind::SetSail:
    case Kind::BuyFuel:
    case Kind::Repair:
    case Kind::Pause:
    case Kind::Resume:
        if (!voyage_.takesCommand(event.kind)) {
            refuse(index, QCoreApplication::translate("Resail", "Line %1 of the voyage file gives a command the "
                                                                "player could not give at tick %2.")
                              .arg(lineOf(index))
                              .arg(tick()));
            return;
        }
        break;
    default:
        break;
    }
    switch (event.kind) {
    case Kind::Helm:
        hands_.turnHelm(event.value);
        break;
    case Kind::Lever:
        hands_.setSpeed(event.value);
        break;
    case Kind::SetSail:
        hands_.setSail();
        break;
    case Kind::BuyFuel:
        hands_.buyFuel();
        break;
    case Kind::Repair:
        hands_.repairShip();
        break;
    case Kind::Pause:
        voyage_.setPaused(true);
        break;
    case Kind::Resume:
        voyage_.setPaused(false);
        break;
    case Kind::Stop:
        compare(index, VoyageEvent{tick(), Kind::Stop, 0, stateHash(voyage_.world())});
        break;
    case Kind::Check:
    case Kind::End:
    case Kind::Answer:
        break;  // the voyage logs its own checks and end; the view gives the answer
    }
}

void Resail::recorded(const VoyageEvent &event)
{
    if (!isCheck(event.kind) || status_ != Status::Sailing)
        return;
    const std::vector<VoyageEvent> &events = log_.events;
    while (nextCheck_ < events.size() && !isCheck(events[nextCheck_].kind))
        ++nextCheck_;
    if (nextCheck_ == events.size()) {
        // More than the log holds: it ended (or stopped) sooner than this voyage.
        status_ = Status::Desync;
        desyncTick_ = event.tick;
        got_ = event.hash;
        return;
    }
    compare(nextCheck_++, event);
}

void Resail::compare(std::size_t index, const VoyageEvent &now)
{
    const VoyageEvent &logged = log_.events[index];
    if (logged.tick == now.tick && logged.kind == now.kind && logged.value == now.value && logged.hash == now.hash) {
        // Everything logged before this hash sailed to it.
        proved_ = std::max(proved_, index + 1);
        endReached_ = endReached_ || logged.kind == Kind::End;
        return;
    }
    status_ = Status::Desync;
    desyncTick_ = now.tick;
    expected_ = logged.hash;
    got_ = now.hash;
}

void Resail::refuse(std::size_t index, const QString &sentence)
{
    status_ = Status::Desync;
    desyncTick_ = index < log_.events.size() ? log_.events[index].tick : tick();
    misfit_ = sentence;
}

void Resail::finishIfDone()
{
    if (status_ != Status::Sailing || next_ < log_.events.size())
        return;
    // Every event given; the game sailed to the log's last tick.
    if (tick() >= log_.lastTick() || !voyage_.isUnderWay())
        status_ = Status::Finished;
}
