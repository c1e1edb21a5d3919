#pragma once
// The main window: a desktop game's window (menus, actions, status bar)
// around the board, wired to the voyage. Each handler is named for the act
// and forwards to the rules in one guarded line.
#include "rules/game_view.h"
#include "rules/voyage.h"

#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>

class Board;
class Captain;
class FrameTimer;
class Playback;
class ShowingHands;
class SoundPlayer;
class VoyageWriter;
class Panel;
class QAction;
class QMenu;
class QSettings;
class QLabel;
class QTimer;
class RecordStore;
class Surface;

// What the command line (or a test) asks of the window.
struct WindowOptions {
    QString chart;  // the chart to read; by default beside the program or installed
    int map = 0;    // the map of it to sail
    std::optional<std::uint32_t> seed;  // the generator's seed; by default the clock
    QString dataFolder;  // what is kept between runs; by default the user's data folder
    QString replay;      // a voyage file to watch at start instead of sailing
    QString settings;    // a settings file of its own; by default the user's settings
};

class MainWindow : public QMainWindow, public GameView {
    Q_OBJECT
public:
    explicit MainWindow(WindowOptions options = {});
    ~MainWindow() override;

    const Voyage &voyage() const { return *voyage_; }
    Board &board() const { return *board_; }
    // The sea has been set up (successfully or not) after the first showing.
    bool isSeaReady() const { return seaReady_; }
    const Surface *backSurface() const;
    // Frames drawn and shown since start-up.
    int framesPresented() const;

    // Handlers; each control's objectName is its member's name without the "_".
    void onGameTick();
    // The frame timer's tick: a frame only when the scene changed.
    void onFrameDue();
    void holdHelm(Panel *helm);
    void releaseHelm();
    void onSpeedLeverMoved();
    void setSail();
    void buyFuel();
    void repairShip();
    // The menus.
    void newVoyage();
    void togglePause();
    void showHelp();
    void showAbout();
    void showHallOfFame();
    // Settings > Play Sounds (and M): remembered between runs.
    void setSoundsOn(bool on);
    // Voyages kept between runs: the one left under way, and any to watch.
    void resumeVoyage();
    void chooseVoyageToWatch();
    void watchVoyage(const QString &path);
    void leaveReplay();
    bool isWatching() const { return playback_ != nullptr; }
    // The seas of the chart, to choose one; the captain's demo.
    void chooseSea();
    void startDemo();
    void endDemo();
    bool isDemo() const { return captain_ != nullptr; }

    // GameView
    void showMoney(int money) override;
    void enablePortPanel(bool enabled) override;
    void showReputation(int average) override;
    void showHull(int hull) override;
    void showRepairPrice(int price) override;
    void showMessage(const QString &text) override;
    bool askYesNo(const QString &question) override;
    void showOutcome(const VoyageEnd &end) override;
    void play(Sound sound, double x) override;
    void runGameTimer(bool on) override;
    void runFrameTimer(bool on) override;
    void closeWindow() override;
    bool isClosing() const override;
    void drawFrame() override;
    void processEvents() override;
    void waitBetweenHelmSteps(int milliseconds) override;

signals:
    // A frame was shown.
    void presented();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // The helm keys, held, wherever the focus is in the window (the lever
    // passes on what it does not use); the rest of the keys are actions.
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    // While a helm key is held: its release anywhere, even in a menu.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createActions();
    void connectEvents();
    void setUpSea();
    void startVoyage();
    bool guard(const std::function<void()> &handler);
    void holdHelmByKey(Panel *helm, int key);
    void letGoOfHelmKey();
    // What the sea shows may have changed: a frame at the next refresh.
    void markSceneChanged();
    // The sea must be shown again whole (it was exposed, or the window active again).
    void redrawWhole();
    // The actions' state and the status bar follow the voyage.
    void updateActions();
    QString seaName();
    // The hall of fame: opened on the sea sailed, with a new entry's name to
    // edit (after a win that entered its table); its notices in the status bar.
    void openHallOfFame(const QString &newEntryId);
    void showRecordNotices();
    // Shows what must be read with the sea paused, and lets it sail on as it was
    // unless show() returns false: another voyage took its place.
    void whileTheSeaWaits(const std::function<bool()> &show);
    QString playerName() const;
    // The player's own commands reach the voyage only while nobody else has
    // the helm (a recorded voyage being watched).
    bool playerHasTheHelm() const { return !playback_ && !captain_; }
    // Starts a voyage on the chart's map in place of the one sailed now,
    // asking first when one is under way; false when the player keeps it.
    // A voyage not recorded (the demo's) is kept nowhere.
    bool sailOn(int map, bool recorded = true);
    // Whoever sailed in the player's place, the demo's captain or a replay, lets go.
    void handBackTheHelm();
    QString voyagesFolder() const;
    // The file of the voyage left under way when the game last closed, if
    // it is there to resume.
    QString resumableFile() const;
    // The voyage to resume is none now; at closing, the player's voyage under way.
    void forgetResumable();
    void keepResumable();
    void flushVoyage();
    // The replay's shortcuts while one is watched, the game's otherwise.
    void setReplayKeys(bool watching);
    void onPlaybackDesynced(int tick);

    WindowOptions options_;
    std::unique_ptr<Voyage> voyage_;
    std::unique_ptr<QSettings> settings_;
    std::unique_ptr<RecordStore> records_;
    std::unique_ptr<VoyageWriter> writer_;
    std::unique_ptr<ShowingHands> hands_;
    std::unique_ptr<Playback> playback_;  // while a recorded voyage is watched
    std::unique_ptr<Captain> captain_;    // while the captain sails the demo
    SoundPlayer *sounds_;
    Board *board_;
    QTimer *gameTimer_, *flushTimer_;
    FrameTimer *frameTimer_;
    QLabel *statusLabel_;
    QAction *newVoyageAction_, *hallAction_, *pauseAction_, *quitAction_, *helpAction_, *aboutAction_, *aboutQtAction_;
    QAction *setSailAction_, *buyFuelAction_, *repairAction_;
    QAction *chooseSeaAction_, *demoAction_, *soundAction_, *resumeAction_, *watchAction_, *fasterAction_, *slowerAction_, *jumpAction_, *leaveAction_;
    QMenu *replayMenu_;
    int chosenMap_ = 0;  // the chart's map the player sails (a replay or a resume may sail another sea)
    bool launching_ = true;  // the voyage begun at start-up keeps the one to resume
    bool resumable_ = false;  // resumableFile() is there, as last looked
    bool sceneChanged_ = false;
    bool shown_ = false, seaReady_ = false, closing_ = false;
    int helmKey_ = 0;  // the key that holds the helm, if one does
};
