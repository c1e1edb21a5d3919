// The end of a game and the new game.
#include "rules/voyage.h"

#include <QCoreApplication>

void Voyage::endGame(Outcome outcome, const QString &sentence)
{
    view_.runGameTimer(false);
    underWay_ = false;
    // A helm held while the game ends lets go once the dialogs close.
    world_.helmHeld = false;
    record(VoyageEvent::Kind::End, int(outcome), stateHash(world_));
    const Ship &ship = *world_.ship;
    static constexpr Sound kSounds[] = {Sound::Won, Sound::LostReputation, Sound::Wreck, Sound::EmptyTank};
    view_.play(kSounds[int(outcome)], ship.x);
    view_.showOutcome(VoyageEnd{outcome, ship.reputation / ship.ticks, ship.reputation, ship.ticksSailed, ship.money,
                                ship.portsDocked, ship.hull, ship.fuel, sentence});
    askNewGame();
}

void Voyage::loseGame(Outcome why)
{
    endGame(why, QCoreApplication::translate("Voyage", "You lost this game!"));
}

void Voyage::winGame()
{
    endGame(Outcome::Won, QCoreApplication::translate("Voyage", "You are winner!"));
}

void Voyage::askNewGame()
{
    const bool again = view_.askYesNo(QCoreApplication::translate("Voyage", "Play new game?"));
    record(VoyageEvent::Kind::Answer, again);
    if (again)
        newGame();
    else
        view_.closeWindow();
}

void Voyage::newGame()
{
    // The same sea again from the chart held in memory (it built before, so
    // it builds again), the ship back in its home port with the new game's
    // head start, keeping its speed and heading.
    if (!world_.ship)
        return;
    startOn(map_);
}
