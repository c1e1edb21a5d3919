#pragma once
// The main window: a desktop game's window (menus, actions, status bar)
// around the board, wired to the voyage's session (session/), which owns the
// voyage, its writer and the helm. One holder of the helm (the player, the
// demo, a replay, a trial sail or the tutorial: session/helm.h) says what
// the window's input and events do; it changes hands only in the session's
// handTheHelmTo. Each handler is named for the act and runs guarded.
#include "charts/chart_seas.h"
#include "rules/hint_cues.h"
#include "rules/voyage.h"
#include "session/helm.h"
#include "session/session_view.h"
#include "session/voyage_session.h"
#include "shell/sea_pace.h"

#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

struct SeaDescription;
struct GhostMark;
struct SeaChoice;
class SeaMedals;
class ImageList;
class ListCache;
class Board;
class SeaEditor;
class BoardStage;
class QScreen;
class FrameTimer;
class ShowingHands;
class SoundPlayer;
class VoyageWriter;
class WindowSlot;
class HelmNote;
class Panel;
class QAction;
class QMenu;
class QSettings;
class QLabel;
class QToolBar;
class Timeline;
class QTimer;
class RecordStore;
class SailedStore;
class CareerStore;
class Surface;
class SpokenNews;
class Gamepad;
enum class PadButton;

// What the command line (or a test) asks of the window.
struct WindowOptions {
    QString chart;                      // the chart to read; by default beside the program or installed
    int map = 0;                        // the map of it to sail
    std::optional<std::uint32_t> seed;  // the generator's seed; by default the clock
    QString dataFolder;                 // what is kept between runs; by default the user's data folder
    QString replay;                     // a voyage file to watch at start instead of sailing
    QString settings;                   // a settings file of its own; by default the user's settings
    QString open;                       // a file to open at start, as Game > Open… does
    bool resume = false;                // resume the voyage left under way at start, if there is one
    bool chooseSea = false;             // open Choose Sea at start
    QString cacheFolder;                // what the lists keep of the files they read; by default the desktop's
    QString race;                       // a voyage file whose ship to race at start
    bool raceCaptain = false;           // race the captain's ghost on the chosen sea at start
};

class MainWindow : public QMainWindow, public SessionView {
    Q_OBJECT
public:
    explicit MainWindow(WindowOptions options = {});
    ~MainWindow() override;

    const Voyage &voyage() const { return session_->voyage(); }
    // The voyage's session: the voyage, its writer, the helm and the game timer.
    const VoyageSession &session() const { return *session_; }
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
    // Game > Totals: the totals of every voyage the player finished.
    void showTotals();
    // View: the board's zoom (whole steps, 1 to the largest the screen holds)
    // and full screen, remembered with the window's place.
    void setZoom(int zoom);
    int zoom() const;
    void setFullScreen(bool on);
    int largestZoom() const;
    // Settings > Play Sounds (and M): remembered between runs.
    void setSoundsOn(bool on);
    // Settings > Show Hints: a first voyage's hints in the status bar, remembered.
    void setHintsOn(bool on);
    // Settings > Clear Sea: dangers outlined so they stand out, remembered.
    void setClearSea(bool on);
    // W: where the ship is, in the status bar and to assistive technology.
    void sayWhereWeAre();
    // Voyages kept between runs: the one left under way, and any to watch.
    void resumeVoyage();
    void chooseVoyageToWatch();
    void watchVoyage(const QString &path);
    // The helm to a replay of this log, asking nothing.
    void watchLog(VoyageLog log);
    void stopWatching();
    // The logbook of a voyage: Game > Logbook… asks for the file; Watch
    // Voyage and the hall open it for theirs; Game > Logbook of the Last
    // Voyage for the one that ended last in this window.
    void chooseLogbook();
    void openLogbook(const QString &path);
    void openLastLogbook();
    QString lastVoyageFile() const { return lastVoyageFile_; }
    // The seas of the chart and your seas, to choose one; the captain's demo.
    void chooseSea();
    // One of your seas as Choose Sea lists it, without its best; safe from any thread.
    static SeaChoice yourSeaChoice(const QString &path, const std::shared_ptr<const ImageList> &pictures,
                                   const ListCache *cache);
    void startDemo();
    // Game > Open…: a voyage file is watched; a sea file is offered to sail
    // now or to add to your seas; anything else is told, and nothing happens.
    void chooseFileToOpen();
    void openFile(const QString &path);
    // Opens the editor window on this sea; path: the your-sea file it edits,
    // or empty for a new sea or a copy.
    void openSeaEditor(const SeaDescription &sea, const QString &path = {});
    // Game > Make a Sea…: a new sea with one home island.
    void makeSea();
    // The editor open over the window, if one is.
    SeaEditor *seaEditor() const;
    // The session ends (a logout, a signal): the window closes as Quit does,
    // but asks nothing; the editor's unsaved sea is kept as its draft.
    void closeAtSessionEnd();
    // A trial voyage of this sea in the window, the player at the helm; when
    // it ends (won, lost, Escape, or anything that takes the helm) `back`
    // runs once, and the window goes back to the player's voyage on the
    // chosen sea. Never written, never in the hall, never the voyage to resume.
    void sailTrial(const SeaDescription &sea, std::function<void()> back);
    // Help > Tutorial: a short sea of its own sailed step by step, each step's
    // line in the status bar; left by Escape, its end or anything that takes
    // the helm. Never written, never in the hall, never the voyage to resume.
    void sailTutorial();
    // What a screen reader is told of the voyage.
    SpokenNews &spokenNews() const;
    // Take the Helm Here (main_window_practice.cpp): the player practises
    // from where the replay or the demo stands, written apart, never counted.
    void takeTheHelmHere();
    // Who holds the helm now ("player", "demo", "replay", "trial", "tutorial", "practice"), for tests.
    const Helmsman &helm() const { return session_->helm(); }
    // The sea waits: a dialog or a menu of the game's is open.
    bool isWaiting() const;
    // How fast the sea runs now (fast sailing), and the helm's pause at that pace.
    const SeaPace &seaPace() const { return pace_; }
    // The file of the voyage left under way to resume, if there is one to offer.
    QString resumableFile() const;
    // The file the voyage under way is written to, once it holds a command.
    QString voyageFile() const;
    // The gamepad, looked for once the window is shown (or now, when asked).
    Gamepad &gamepad();
    // Races (main_window_race.cpp), each a player's voyage against a ghost
    // ship: Game > Race…, your best win on the chosen sea or any voyage
    // file (on its sea, from its start), the captain's ghost on the chosen sea.
    void chooseRace();
    void raceFile(const QString &path, bool best);
    void raceCaptain();
    // Settings > Ghost's Wake: the ghost's route drawn as a faint trail, remembered.
    void setGhostWakeOn(bool on);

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

    // SessionView
    bool guard(const std::function<void()> &handler) override;
    PlayerCommands &hands() override;
    bool confirm(const QString &question) override;
    void warn(const QString &text) override;
    void say(const QString &text) override;
    void unsay(const QString &text, int keepMs) override;
    void sailChosenSea() override;
    void helmChanged() override;
    void helmLetGo(const Helmsman &next) override;
    void helmTaken(Helmsman &holder) override;
    void ticked() override;

signals:
    // A frame was shown.
    void presented();

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // Minimised or shown again: a frame held meanwhile is shown.
    void changeEvent(QEvent *event) override;
    // The helm keys, held, wherever the focus is in the window (the lever
    // passes on what it does not use); the rest of the keys are actions.
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    // While a helm key is held: its release anywhere, even in a menu; and
    // the window framed by the window manager.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createActions();
    void createEditorActions(QMenu *game, QAction *before);
    // The editor, if open, may close (asked about unsaved changes).
    bool mayCloseSeaEditor();
    void createViewActions();
    void updateViewActions();
    // The zoom, full screen and place the settings remember, or a first start's.
    void restoreView();
    void saveView();
    int firstStartZoom() const;
    void keepOnScreen();
    void followScreen();
    // What the window adds around the board: its frame, menu and status bars.
    QSize windowChrome() const;
    QScreen *screenOfWindow() const;
    // The window's frame put there: now, and as the frame's place when it is shown.
    void placeFrameAt(QPoint at);
    void placeFrame();
    void connectEvents();
    void setUpSea();
    void holdHelmByKey(Panel *helm, int key);
    // Settings > Arrow Keys Steer: Left and Right to the helm, remembered.
    void createKeyActions(QMenu *settings);
    bool arrowsSteer() const;
    void letGoOfHelmKey();
    // The helm key that holds the helm now, and its panel shown sunken (none: 0, nullptr).
    void showHelmKey(Panel *helm, int key);
    // The gamepad (main_window_pad.cpp): its buttons to the board's commands,
    // or to the keys of the box, dialog or menu open; Settings > Gamepad.
    void startGamepad();
    void createGamepadMenu(QMenu *settings);
    void showPadFound();
    void onPadPressed(PadButton button);
    void onPadReleased(PadButton button);
    void holdHelmByPad(PadButton direction);
    // What the sea shows may have changed: a frame at the next refresh.
    void markSceneChanged();
    // The sea must be shown again whole (it was exposed, or the window active again).
    void redrawWhole();
    // Whether a frame would reach anybody's eyes: the window shown, not
    // minimised, and exposed.
    bool isSeaSeen() const;
    // The sea shows again: the frames held meanwhile come as one, whole.
    void showHeldFrame();
    // The actions' state and the status bar follow the voyage and its holder.
    void updateActions();
    QString seaName();
    // How to Play's table of keys, from the actions themselves.
    QString keyTable() const;
    // The hall of fame: opened on the sea sailed, with a new entry's name to
    // edit (after a win that entered its table); its notices in the status bar.
    void openHallOfFame(const QString &newEntryId);
    void watchSoon(const QString &path);
    void showRecordNotices();
    QString playerName() const;

    // Medals (main_window_medals.cpp): the times of the seas the game knows
    // (the chart's, the one chosen, and your seas as far as it takes to find
    // the wanted keys), and the end box's line of a voyage kept: its figures,
    // then the medal it earned.
    SeaMedals knownSeaMedals(const QStringList &wanted) const;
    // The game chart's seas, read on first use and kept: the chart does not
    // change while the game runs. Medals and the career read them here.
    const ChartSeas &gameChartSeas() const;
    QString outcomeWithMedal(const VoyageEnd &end) const;

    // Hints: given while Show Hints is on, to the holder that gives them, until
    // the player's first win; never over another message in the status bar.
    void createHintActions(QMenu *settings);
    bool wantsHints() const;
    bool hasWon() const;  // the player won a voyage, ever
    void giveHint(std::optional<Hint> hint);
    void lookForHints();
    void startHints();
    // What assistive technology reads of the sea follows the voyage.
    void showSeaToAssistiveTechnology();
    // A listener's news of the voyage (not while a resume re-sails the past),
    // and Tab to every control while a screen reader listens or the player asks.
    void createAccessActions(QMenu *settings);
    void updateKeyboardReach();
    void tellListener(const QString &text, const QString &topic = {});
    void tellListener(Sound sound);
    // A box the player must read, with a second line of detail under its text.
    void showBox(const QString &text, const QString &detail);

    // The player's new voyage on the chosen sea, after the demo or a replay.
    void handBackToPlayer();
    // The chosen sea becomes this sea file's, and the player's new voyage sails it.
    void sailSeaFile(const QString &path);
    // A box the player must read: the sea waits behind it.
    void tell(const QString &text, QMessageBox::Icon icon = QMessageBox::NoIcon);

    // Waiting: the sea stops behind the game's dialogs and menus, and sails
    // on exactly as it was when they close; the timers follow.
    void updateWaiting();
    void watchMenu(QMenu *menu);
    // A holder's own menu (the replay's), built from what it says and shown
    // while it holds the helm; its entries follow the holder.
    void addHoldersMenu(const HelmMenu &menu);
    void updateHoldersMenu();
    void giveFocusToLever();
    // Fast sailing: Space held (let go when a box or a menu takes the
    // keyboard, or the window is left), or Game > Fast Sailing; the game
    // timer's interval follows, and the status bar's word for it.
    void createPaceActions(QMenu *game);
    // The logbook's entries of the Game menu, and the voyage just ended.
    void createLogbookActions(QMenu *game);
    void updateLogbookActions(bool free);
    void keepLastVoyage(const QString &fileName);
    QAction *logbookAction_ = nullptr, *lastLogbookAction_ = nullptr;
    QString lastVoyageFile_;  // the voyage file of the last voyage that ended here
    void holdFastSailing(bool held);
    void applyPace();
    QString paceWord() const;

    // The totals: their menu entry, and the summary each finished voyage leaves.
    void createTotalsActions(QMenu *game);
    void keepSummary(const VoyageEnd &end, const QDateTime &when, const QString &entryId);
    // Races: the actions, your best's voyage file, what a frame draws of
    // the ghost, the end box's lines.
    void createRaceActions(QMenu *game, QMenu *settings);
    QString bestReplay() const;
    std::optional<GhostMark> ghostMark();
    QString endDetail(const VoyageEnd &end);
    void raceSoon(const QString &path);
    QAction *raceAction_ = nullptr, *ghostWakeAction_ = nullptr;
    QString raceAfterQuestion_;  // the race the hall asked for after a win, once "Play new game?" is answered
    // Take the Helm Here's action in the Game menu, and the holder's
    // timeline under the sea (a replay's): built as it takes the helm,
    // following it, gone as it lets go.
    void createPracticeActions(QMenu *game);
    void buildTimeline(Helmsman &holder);
    void dropTimeline();
    void updateTimeline();

    QString voyagesFolder() const;
    void offerResumable();
    void flushVoyage();

    // The career (Game > Career), kept in its own file beside the records;
    // a won voyage of the player's on one of its seas keeps its medal.
    void createCareerActions(QMenu *game, QAction *before);
    void openCareer();
    void keepCareerMedal(const VoyageEnd &end);
    std::unique_ptr<CareerStore> career_;
    QAction *careerAction_ = nullptr;

    WindowOptions options_;
    std::unique_ptr<QSettings> settings_;
    std::unique_ptr<RecordStore> records_;
    std::unique_ptr<SailedStore> sailed_;  // the summaries the totals are made of, kept beside the records
    QAction *totalsAction_ = nullptr;
    HelmNote *helmNote_ = nullptr;      // a status line the bar cuts, shown whole in the helm panel
    std::unique_ptr<WindowSlot> slot_;  // this copy's among those running: where its window opens
    std::unique_ptr<ShowingHands> hands_;
    std::unique_ptr<VoyageSession> session_;  // the voyage, its writer and the helm: after what it reads
    std::unique_ptr<QMenu> holdersMenu_;      // the holder's own menu, while it holds the helm
    std::unique_ptr<QObject> anyKeyFilter_;   // while the holder yields the helm to any key
    QList<std::pair<QAction *, std::function<bool()>>> holdersActions_;  // its entries, and when each is on
    SoundPlayer *sounds_;
    Board *board_;
    BoardStage *stage_;
    QTimer *flushTimer_;
    FrameTimer *frameTimer_;
    QLabel *statusLabel_, *averageLabel_;
    QAction *newVoyageAction_, *hallAction_, *pauseAction_, *quitAction_, *helpAction_, *aboutAction_, *aboutQtAction_;
    QAction *setSailAction_, *buyFuelAction_, *repairAction_;
    QAction *chooseSeaAction_, *demoAction_, *soundAction_, *resumeAction_, *watchAction_, *escapeAction_;
    QAction *hintsAction_, *clearSeaAction_, *whereAction_;
    QAction *fastAction_ = nullptr, *arrowsAction_ = nullptr;
    QAction *openAction_, *reachAction_ = nullptr, *tutorialAction_ = nullptr;
    SpokenNews *news_ = nullptr;  // a child of the window
    QAction *makeSeaAction_ = nullptr;
    QAction *takeHelmAction_ = nullptr;
    std::unique_ptr<QToolBar> timelineBar_;  // while the holder has a timeline
    Timeline *timeline_ = nullptr;           // on the bar
    HelmTimeline *helmTimeline_ = nullptr;   // the holder's, while it holds the helm
    QPointer<SeaEditor> editor_;             // a child window: it goes with the window

    mutable std::optional<ChartSeas> gameChartSeas_;  // gameChartSeas(), once read

    QAction *zoomInAction_, *zoomOutAction_, *actualSizeAction_, *fullScreenAction_;
    int windowedZoom_ = 1;              // the zoom full screen returns to
    QByteArray windowedGeometry_;       // ... and the window's place
    std::optional<QPoint> framePlace_;  // where the frame goes once the window manager framed it
    HintCues hints_;
    QString hintShown_;              // the hint the status bar shows, if it still does
    bool hasWon_ = false;            // hasWon() as the voyage began; a win sets it
    QString chosenChart_;            // the chart the player sails: the game's, or a sea file (one of your seas)
    int chosenMap_ = 0;              // its map (a replay or a resume may sail another sea)
    QString offer_;                  // the status bar's offer to resume, while it stands
    bool offerDue_ = false;          // the offer comes after the first frame, unless something started
    QString watchAfterQuestion_;     // the replay the hall asked for after a win, once "Play new game?" is answered
    bool blocked_ = false;           // a modal dialog is open over the window
    bool sailsOnBehindBox_ = false;  // ... but it is a port's box: the tick goes on behind it
    int menusOpen_ = 0;
    SeaPace pace_;
    bool sceneChanged_ = false;
    bool frameHeld_ = false;  // a frame was due while nobody saw the sea
    bool shown_ = false, seaReady_ = false, closing_ = false;
    int helmKey_ = 0;                    // the key that holds the helm, if one does
    Panel *keyPanel_ = nullptr;          // the panel it holds, shown sunken
    Gamepad *gamepad_ = nullptr;         // a child: it goes with the window
    QAction *padFoundAction_ = nullptr;  // Settings > Gamepad's line: the pad found
    std::optional<PadButton> padHelm_;   // the pad's direction that holds the helm, if one does
};
