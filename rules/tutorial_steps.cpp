/*
 * Leads a new player through a fixed row of steps and gives the line of text for each. Progress
 * comes in two ways: look() compares the world with what was noted earlier, and heard() takes the
 * sounds of acts that the ship's state does not show. Both move on through next(), which also
 * clears what was measured for the step before. The heading noted at the first look under way
 * serves as the mark for steering.
 */
#include "rules/tutorial_steps.h"

#include "rules/voyage.h"
#include "sea/round.h"
#include "sea/world.h"

#include <QCoreApplication>

// Built from constants alone, so each call gives the same start. The values are matched by
// position.
VoyageStart tutorialStart()
{
    return VoyageStart{0, kTutorialSeed, kTutorialHeadStart, kStartSpeed, 0};
}

namespace {

int averageOf(const Ship &ship)
{
    // The starting average and the later one both pass through here, so a rise is measured between
    // equally rounded numbers.
    return roundHalfEven(ship.average());
}

bool underACloud(const World &world, const Ship &ship)
{
    for (const auto &o : world.objects)
        if (o->kind == SeaObject::Kind::Cloud && o->covers(ship.x, ship.y))
            return true;
    return false;
}

}  // namespace

bool TutorialSteps::look(const World &world, bool underWay)
{
    const Ship *ship = world.ship;
    // Nothing is noted before a game is under way, so the first heading kept is that of a sailing
    // game.
    if (!ship || !underWay)
        return false;
    if (!headingKnown_) {
        heading_ = ship->heading;
        headingKnown_ = true;
    }
    // One tick is counted once, however often the sea is looked at.
    if (step_ == TutorialStep::KeepOutOfClouds && ship->ticksSailed != lastTick_) {
        lastTick_ = ship->ticksSailed;
        // The ticks must be clear in a row: a port or a cloud sets the count back to 0.
        clearTicks_ = !ship->inPort && !underACloud(world, *ship) ? clearTicks_ + 1 : 0;
    }
    // An act done before its step (a docking without a turn) completes it too.
    const TutorialStep before = step_;
    for (;;) {
        // Taken inside the loop, so a step entered in this same look starts from the average of
        // now.
        if (step_ == TutorialStep::WatchAverage && !averageFrom_)
            averageFrom_ = averageOf(*ship);
        if (!isDone(world))
            break;
        next();
    }
    return step_ != before;
}

bool TutorialSteps::isDone(const World &world) const
{
    const Ship &ship = *world.ship;
    switch (step_) {
    case TutorialStep::SetSail:
        // A ship that left and docked again between two looks is back in port; its docking still
        // shows that it sailed.
        return !ship.inPort || ship.portsDocked > 0;
    case TutorialStep::Steer:
        return ship.heading != heading_ || ship.portsDocked > 0;
    case TutorialStep::Dock:
        return ship.portsDocked > 0;
    case TutorialStep::WatchAverage:
        return averageFrom_ && averageOf(ship) >= *averageFrom_ + kTutorialAverageRise;
    case TutorialStep::KeepOutOfClouds:
        return clearTicks_ >= kTutorialClearTicks;
    case TutorialStep::BuyFuel:
    case TutorialStep::Repair:
    case TutorialStep::Win:
    case TutorialStep::Done:
        return false;  // heard, not seen
    }
    return false;
}

// True when the step changed. A purchase or repair heard before its own step is not remembered.
bool TutorialSteps::heard(Sound sound)
{
    const bool done = (step_ == TutorialStep::BuyFuel && sound == Sound::BuyFuel) ||
                      (step_ == TutorialStep::Repair && sound == Sound::Repair) ||
                      // A win ends the tutorial whichever step stands.
                      (step_ != TutorialStep::Done && sound == Sound::Won);
    if (!done)
        return false;
    if (sound == Sound::Won)
        step_ = TutorialStep::Done;
    else
        next();
    return true;
}

void TutorialSteps::next()
{
    // Follows the enumerators' order, with no check at the end: neither caller gets here from
    // Done.
    step_ = TutorialStep(int(step_) + 1);
    averageFrom_.reset();  // the next look takes the average the step begins with
    clearTicks_ = 0;
}

QString tutorialText(TutorialStep step)
{
    // Short: the line shares the status bar with the sea's name at 1x.
    const auto translated = [](const char *text) { return QCoreApplication::translate("Tutorial", text); };
    switch (step) {
    case TutorialStep::SetSail:
        return translated(QT_TRANSLATE_NOOP("Tutorial", "G sets sail. Escape leaves the tutorial at any moment."));
    case TutorialStep::Steer:
        return translated(
            QT_TRANSLATE_NOOP("Tutorial", "Tap D once or twice to steer for the island ahead on the right."));
    case TutorialStep::Dock:
        // The same constant the docking pays out, so the sentence follows the rule.
        return translated(QT_TRANSLATE_NOOP("Tutorial", "Sail onto the island to dock: each new port pays %1."))
            .arg(kPortReward);
    case TutorialStep::BuyFuel:
        return translated(
            QT_TRANSLATE_NOOP("Tutorial", "Docked. The dotted circle is your fuel's reach: F buys fuel."));
    case TutorialStep::Repair:
        return translated(QT_TRANSLATE_NOOP("Tutorial", "Rocks and clouds cost hull: R repairs the ship."));
    case TutorialStep::WatchAverage:
        return translated(
            QT_TRANSLATE_NOOP("Tutorial", "Set sail at full speed and watch the needle: your average rises."));
    case TutorialStep::KeepOutOfClouds:
        return translated(
            QT_TRANSLATE_NOOP("Tutorial", "Keep out of the clouds: under one you lose hull and reputation."));
    case TutorialStep::Win:
        return translated(QT_TRANSLATE_NOOP("Tutorial", "Dock at a new port with an average of %1 or more to win."))
            .arg(kWinningAverage);
    case TutorialStep::Done:
        return translated(QT_TRANSLATE_NOOP("Tutorial", "Tutorial done: you won. The seas are yours."));
    }
    return {};
}
