#pragma once
// The voyage: the game's state and every rule of it, driven by the window's
// handlers and talking back through GameView.
#include "charts/chart.h"
#include "charts/sea_description.h"
#include "rules/game_view.h"
#include "rules/pace.h"
#include "rules/player_commands.h"
#include "rules/sound_cues.h"
#include "rules/voyage_end.h"
#include "rules/voyage_log.h"
#include "sea/world.h"

#include <QString>
#include <cstdint>
#include <memory>

// The start headings a voyage can hold: a new game keeps the heading the
// last one ended with, which only the helm changes from 0, by whole steps,
// and which wraps to 0 above 360 but not below 0.
constexpr double kLowestStartHeading = -1e9;
constexpr double kHighestStartHeading = 360;
// What a port pays, and what it sells.
constexpr int kPortReward = 500;    // money for docking at a new port
constexpr int kFuelPortion = 50;    // fuel of one purchase
constexpr int kFuelPrice = 50;      // its price; the player needs more than this
constexpr double kRepairRate = 15;  // money a hull point
// A stay in port pays full reputation for this many ticks, and costs after.
constexpr int kShortStayTicks = 60;
// Docking with a reputation sum below this loses; with an average at or
// above this wins.
constexpr double kLosingReputation = -50;
constexpr double kWinningAverage = 100;

// Rocks and clouds cost hull and stop the tick's gain; so does kind 3,
// which no chart builds.
bool isHazard(SeaObject::Kind kind);

class Voyage : public PlayerCommands {
public:
    Voyage(GameView &view, std::shared_ptr<const ImageList> pictures);

    // The chart, from a file or from bytes; it replaces any chart held
    // before and throws ChartError when it cannot be read.
    void loadChart(const QString &path);
    void loadChartBytes(const QByteArray &bytes);
    void setChart(Chart &&chart);
    bool isChartLoaded() const { return chart_.isLoaded(); }
    int mapCount() { return chart_.mapCount(); }
    QString mapName(int map) { return chart_.mapName(map); }

    // The first voyage of a run, on the given map: the generator seeded, the
    // start-up head start, the ship fresh. A failing step throws and leaves
    // the steps after it undone (no ship, no timers).
    void start(int map, std::uint32_t seed);
    // A new game on any map of the chart, at any time (a held helm lets go):
    // the generator goes on, the ship keeps its speed and heading, and the
    // new game's head start applies. When the map cannot be built the error
    // is thrown and no sea is left to sail.
    void startOn(int map);
    // Begins a game exactly as described; what start and startOn call.
    void begin(const VoyageStart &start);
    void clearSea();

    // What callers may read.
    const World &world() const { return world_; }
    bool hasSea() const { return world_.ship != nullptr; }
    bool isHelmHeld() const { return world_.helmHeld; }
    // A game runs: from its start until it is won or lost.
    bool isUnderWay() const { return underWay_; }
    int map() const { return map_; }
    // How the game on the sea now began, as begin() was given it.
    const VoyageStart &lastStart() const { return lastStart_; }
    // The header of the game now on the sea, as its recorder was given it
    // when it began (no events).
    VoyageLog logHeader() const;
    // The sea now sailed, and the hash of its content (its records' key).
    const SeaDescription &sea() const { return sea_; }
    const QString &seaKey() const { return seaKey_; }

    // One game tick.
    void tick();

    // Asks "Play new game?"; Yes starts one on the same sea, No closes.
    void askNewGame();
    // A new game on the same sea; without a sea (a failed start) nothing.
    void newGame();

    // The player's commands. Without a ship (a failed start) they do nothing.
    // turnStep: degrees per step, counter-clockwise. Holding the helm turns
    // it step by step at the helm's pace until it is let go; a press gives
    // at least one step, taken in the next tick when this one holds all it
    // may. A press that comes while the helm still turns (or pauses after a
    // step) joins it: it steers that way from the next step on and returns
    // at once, so quick presses never step faster than a held helm.
    void holdHelm(int turnStep);
    void releaseHelm();
    // Whether holdHelm's loop runs: the helm is held, or still owes a press
    // its step, or pauses after one.
    bool isHelmTurning() const { return helmTurning_; }
    // One step of the helm: the heading turns and wraps above 360 to 0. It
    // is not taken when the tick already holds the most steps it may.
    void turnHelm(int turnStep) override;
    void setSpeed(int position) override;
    void setSail() override;
    void buyFuel() override;
    void repairShip() override;

    // A paused game does not tick, and the helm and the port commands do
    // nothing; the lever still sets the speed. Resuming restarts the tick
    // with a full interval. Without a ship there is nothing to pause.
    // A pause or its end is logged only while the game is under way.
    void setPaused(bool paused);
    bool isPaused() const { return paused_; }
    // Whether the player could give this command (or pause, or go on) now,
    // exactly as the window lets them: GO, Buy fuel and Repair only in port
    // with the port panel lit; the helm and the port's buttons not while
    // paused, and the helm no more often in a tick than its pace allows;
    // nothing once the game has ended but the lever.
    bool takesCommand(VoyageEvent::Kind kind) const;

    // The most helm steps a tick takes: kMostHelmStepsATick, but what the
    // file allows while an older voyage file is sailed again.
    int mostHelmStepsATick() const { return helmTally_.most(); }
    void setMostHelmStepsATick(int most);

    // Fifteen money a hull point, rounded half to even.
    static int repairPrice(double hull);

    // Whoever keeps the log of each game from its beginning on (none: no
    // log); not owned.
    void setRecorder(VoyageRecorder *recorder) { recorder_ = recorder; }
    VoyageRecorder *recorder() const { return recorder_; }
    // The state's hash now, in the log: the window closes on a game that a
    // later start resumes.
    void recordStop();
    // The hull on the window's bar, as a tick or a repair shows it.
    void showHull();

private:
    friend struct VoyageTestAccess;  // tests set up situations directly

    void loseGame(Outcome why);
    void winGame();
    void endGame(Outcome outcome);
    void record(VoyageEvent::Kind kind, int value = 0, std::uint64_t hash = 0);
    // What the window shows of the ship, each from one place.
    void showMoney();
    void showReputationAndPrice();

    GameView &view_;
    VoyageRecorder *recorder_ = nullptr;
    SoundCues cues_{view_};
    World world_;
    Chart chart_;
    VoyageStart lastStart_;
    SeaDescription sea_;
    QString seaKey_;
    int map_ = 0;
    bool paused_ = false;
    bool underWay_ = false;
    HelmTally helmTally_;        // the helm's steps in the tick now
    bool helmTurning_ = false;   // holdHelm's loop runs
    bool helmStepOwed_ = false;  // a press has not had its step yet
    int helmTurnStep_ = 0;       // the way the helm turns, from the last press
};
