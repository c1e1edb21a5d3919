#pragma once
// The voyage: the game's state and every rule of it, driven by the window's
// handlers and talking back through GameView.
#include "charts/chart.h"
#include "rules/game_view.h"
#include "sea/world.h"

#include <QString>
#include <cstdint>
#include <memory>

// One game tick every 200 ms: the pace of the whole game.
constexpr int kTickIntervalMs = 200;
// Each step of a held helm turns the ship by this many degrees.
constexpr int kHelmStep = 3;
constexpr int kFuelPrice = 50;  // money for one purchase of fuel

class Voyage {
public:
    Voyage(GameView &view, std::shared_ptr<const ImageList> pictures);

    World world;
    Chart chart;

    // Start-up and shut-down.
    void loadChart(const QString &path);
    // The size of the drawing area, before start.
    void setSeaArea(int width, int height);
    // The map of the chart that start and every new game build (0 unless
    // the player asks for another).
    void setMap(int map) { map_ = map; }
    // The sea of the map, the ship, and the timers on; a failing step throws
    // and leaves the steps after it undone.
    void start(std::uint32_t seed);
    void clearSea();

    // One game tick.
    void tick();

    // The end of a game.
    void loseGame();
    void winGame();
    void askNewGame();
    void newGame();

    // The player's commands. Without a ship (a failed start) they do nothing.
    // turnStep: degrees per step, counter-clockwise.
    void holdHelm(int turnStep);
    void releaseHelm();
    void setSpeed(int position);
    void setSail();
    void buyFuel();
    void repairShip();

    // A paused game does not tick, and the helm and the port commands do
    // nothing; the lever still sets the speed. Resuming restarts the tick
    // with a full interval. Without a ship there is nothing to pause.
    void setPaused(bool paused);
    bool isPaused() const { return paused_; }

    // Fifteen money a hull point, rounded half to even.
    static int repairPrice(double hull);

private:
    void endGame(const QString &outcome);
    // What the window shows of the ship, each from one place.
    void showMoney();
    void showHull();
    void showReputationAndPrice();

    GameView &view_;
    int map_ = 0;
    bool paused_ = false;
};
