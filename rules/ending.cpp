// The end of a game and the new game.
#include "rules/voyage.h"

#include <QCoreApplication>

void Voyage::endGame(Outcome outcome)
{
    view_.runGameTimer(false);
    underWay_ = false;
    // A helm held while the game ends lets go once the dialogs close.
    world_.helmHeld = false;
    record(VoyageEvent::Kind::End, int(outcome), stateHash(world_));
    const Ship &ship = *world_.ship;
    view_.play(factsOf(outcome).sound, ship.x);
    VoyageEnd end;
    static_cast<VoyageFigures &>(end) = {ship.reputation / ship.ticks,
                                         ship.reputation,
                                         ship.ticksSailed,
                                         ship.money,
                                         ship.portsDocked,
                                         ship.hull,
                                         ship.fuel};
    end.outcome = outcome;
    end.sentence = outcomeSentence(outcome);
    view_.showOutcome(end);
    askNewGame();
}

void Voyage::loseGame(Outcome why)
{
    endGame(why);
}

void Voyage::winGame()
{
    endGame(Outcome::Won);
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
