// The end of a game and the new game.
#include "charts/level.h"
#include "rules/voyage.h"

void Voyage::endGame(const QString &outcome)
{
    view_.runGameTimer(false);
    // A helm held while the game ends lets go once the dialogs close.
    world.steering = false;
    view_.showMessage(outcome);
    askNewGame();
}

void Voyage::loseGame()
{
    endGame("You lost this game!");
}

void Voyage::winGame()
{
    endGame("You are winner!");
}

void Voyage::askNewGame()
{
    if (view_.askYesNo("Play new game?"))
        newGame();
    else
        view_.closeWindow();
}

void Voyage::newGame()
{
    clearSea();
    loadMap(chart, world, map_);  // the chart held in memory, not the file
    resetShip(*world.ship, kNewGameHeadStart);
    world.steering = false;
    paused_ = false;
    view_.enablePortPanel(true);
    showMoney();
    view_.runGameTimer(true);
}
