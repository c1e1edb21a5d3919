/*
 * Starts games on a chart's maps, pauses them and passes their events to the recorder. Both start
 * and startOn fill a VoyageStart and leave the work to begin, which stops the game timer, empties
 * and rebuilds the sea, readies the ship and lets the timer run again. underWay_ stays false until
 * begin is nearly done, and setPaused reads it to decide whether to log and whether to touch the
 * timer.
 */
#include "rules/voyage.h"

#include "charts/level.h"
#include "sea/round.h"

Voyage::Voyage(GameView &view, std::shared_ptr<const ImageList> pictures) : view_(view), world_(std::move(pictures)) {}

void Voyage::loadChart(const QString &path)
{
    chart_.loadFile(path);
}

void Voyage::loadChartBytes(const QByteArray &bytes)
{
    chart_.load(bytes);
}

void Voyage::setChart(Chart &&chart)
{
    chart_ = std::move(chart);
}

void Voyage::start(int map, std::uint32_t seed)
{
    // A fresh ship, as at start-up: the one before (if any) goes.
    delete world_.ship;
    // begin creates a ship when it finds none, so this null is what brings a fresh one; startOn
    // leaves the pointer alone and its ship is reset instead.
    world_.ship = nullptr;
    begin(VoyageStart{map, seed, kStartUpHeadStart, kStartSpeed, 0});
    view_.runFrameTimer(true);
}

void Voyage::startOn(int map)
{
    // The generator's present state serves as the seed, so its draws go on and lastStart_ can
    // still repeat the game.
    VoyageStart next{map, world_.random.state(), kNewGameHeadStart, kStartSpeed, 0};
    if (const Ship *ship = world_.ship) {
        next.speed = ship->speed;
        next.heading = ship->heading;
    }
    begin(next);
    view_.runFrameTimer(true);
}

void Voyage::begin(const VoyageStart &start)
{
    view_.runGameTimer(false);
    underWay_ = false;
    paused_ = false;
    world_.helmHeld = false;  // a helm held now lets go after its step
    helmStepOwed_ = false;
    helmTally_.reset();
    clearSea();
    // Seeded before loadMap, so that whatever the building of the sea draws is the same for the
    // same start.
    world_.random.seed(start.seed);
    map_ = start.map;
    try {
        loadMap(chart_, world_, start.map);
    } catch (...) {
        // No sea to sail: the ship goes too, so nothing ticks or is drawn.
        delete world_.ship;
        world_.ship = nullptr;
        throw;
    }
    sea_ = describeMap(chart_, start.map);
    seaKey_ = seaHash(sea_);
    if (!world_.ship)
        createShip(world_);
    Ship &ship = *world_.ship;
    resetShip(ship, start.headStart);
    ship.speed = start.speed;
    ship.heading = start.heading;
    lastStart_ = start;
    cues_.reset();
    // logHeader reads lastStart_, sea_ and seaKey_, so the recorder is told once all three are
    // set.
    if (recorder_)
        recorder_->began(logHeader());
    view_.enablePortPanel(true);
    showMoney();
    underWay_ = true;
    view_.runGameTimer(true);
}

VoyageLog Voyage::logHeader() const
{
    VoyageLog header;
    header.gameVersion = QStringLiteral(SORVANE_VERSION);
    header.start = lastStart_;
    header.sea = sea_;
    header.seaKey = seaKey_;
    return header;
}

void Voyage::clearSea()
{
    // The last object first, as the sea was built.
    while (!world_.objects.empty())
        world_.objects.pop_back();
}

void Voyage::setPaused(bool paused)
{
    if (!world_.ship || paused == paused_)
        return;
    paused_ = paused;
    if (underWay_)  // after the end the log holds nothing but the answer
        record(paused ? VoyageEvent::Kind::Pause : VoyageEvent::Kind::Resume);
    world_.helmHeld = false;  // a helm held now lets go
    if (underWay_)
        view_.runGameTimer(!paused);
}

void Voyage::record(VoyageEvent::Kind kind, int value, std::uint64_t hash)
{
    if (recorder_ && world_.ship)
        recorder_->recorded(VoyageEvent{world_.ship->ticksSailed, kind, value, hash});
}

void Voyage::recordStop()
{
    record(VoyageEvent::Kind::Stop, 0, stateHash(world_));
}

int Voyage::repairPrice(double hull)
{
    // Half a hull point missing comes to 7.5 and costs 8; one and a half come to 22.5 and cost 22.
    return roundHalfEven((kSoundHull - hull) * kRepairRate);
}

void Voyage::showMoney()
{
    view_.showMoney(world_.ship->money);
}

void Voyage::showHull()
{
    view_.showHull(roundHalfEven(world_.ship->hull));
}

void Voyage::showReputationAndPrice()
{
    const Ship &ship = *world_.ship;
    view_.showReputation(roundHalfEven(ship.reputation / ship.ticks));
    view_.showRepairPrice(repairPrice(ship.hull));
}
