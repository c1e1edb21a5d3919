// The end of a game and the new game.
#include "charts/level.h"
#include "rules/voyage.h"

void TVoyage::EndGame(const QString &outcome)
{
    view_.SetGameTimer(false);
    // A helm held while the game ends lets go once the dialogs close.
    World.Steering = false;
    view_.ShowMessage(outcome);
    AskNewGame();
}

void TVoyage::GameLost()
{
    EndGame("You lost this game!");
}

void TVoyage::GameWon()
{
    EndGame("You are winner!");
}

void TVoyage::AskNewGame()
{
    if (view_.AskYesNo("Play new game?"))
        NewGame();
    else
        view_.CloseWindow();
}

void TVoyage::NewGame()
{
    EmptyItems();
    LoadMap(Chart, World, 0);  // the chart held in memory, not the file
    TShip &ship = *World.Ship;
    ship.X = 50.0;
    ship.Y = 50.0;
    ship.Rating = 0;
    ship.Ticks = 800;
    ship.Money = 0;
    ship.InPort = true;
    ship.LastPort = 0;
    ship.PortTicks = 0;
    ship.Hull = 100;
    ship.Fuel = 300;
    World.Steering = false;
    view_.EnablePort(true);
    view_.ShowMoney(ship.Money);
    view_.SetGameTimer(true);
}
