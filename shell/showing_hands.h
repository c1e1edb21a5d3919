#pragma once
// The commands of a player without hands (a recorded voyage watched, the
// captain's demo) given to the voyage and shown on the board as they come:
// the helm panel sinks for a moment, the lever moves, the port button is
// pressed. The board's own signals stay quiet, so nothing is given twice.
#include "rules/player_commands.h"

class Board;
class Voyage;

class ShowingHands : public PlayerCommands {
public:
    ShowingHands(Board &board, Voyage &voyage) : board_(board), voyage_(voyage) {}

    void turnHelm(int turnStep) override;
    void setSpeed(int position) override;
    void setSail() override;
    void buyFuel() override;
    void repairShip() override;

private:
    Board &board_;
    Voyage &voyage_;
};
