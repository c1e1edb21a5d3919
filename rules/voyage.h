#pragma once
// The voyage: the game's state and every rule of it, driven by the window's
// handlers and talking back through IGameView.
#include "charts/chart.h"
#include "rules/game_view.h"
#include "sea/world.h"

#include <QString>
#include <cstdint>
#include <memory>

class TVoyage {
public:
    TVoyage(IGameView &view, std::shared_ptr<const TImageList> images);

    TWorld World;
    TChart Chart;

    // Start-up and shut-down.
    void LoadChartFile(const QString &path);
    // Items, the seed, map 0, the ship, and the timers on; a failing step
    // throws and leaves the steps after it undone.
    void Initialize(std::uint32_t seed);
    void FreeItems();

    // One game tick.
    void Tick();

    // The end of a game.
    void GameLost();
    void GameWon();
    void AskNewGame();
    void NewGame();

    // The player's commands. Without a ship (a failed start) they do nothing.
    void HelmDown(int tag);
    void HelmUp();
    void SetSpeed(int position);
    void Go();
    void BuyFuel();
    void Repair();

    // Round((100 - Hull) * 15).
    static int RepairPrice(double hull);

private:
    void EndGame(const QString &outcome);
    void EmptyItems();

    IGameView &view_;
};
