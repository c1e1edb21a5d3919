#pragma once
// The voyage's session: the voyage, its writer, the holder of the helm and
// the one hand-over, the game timer and the sea waiting behind the window's
// dialogs and menus, and the voyage left under way kept to resume. It knows
// no widget: what the rules ask of a window passes through it to a
// SessionView, and it keeps for itself what a holder answers (the game
// timer, "Play new game?", what the end of a voyage does).
#include "rules/game_view.h"
#include "sea/ghost_mark.h"
#include "session/ghost_race.h"
#include "session/helm.h"

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

class ImageList;
class QSettings;
class RecordStore;
class SessionView;
class Voyage;
class VoyageWriter;
struct VoyageLog;

class VoyageSession : public QObject, private GameView {
    Q_OBJECT
public:
    // records: read for the player's best and for the replays the writer
    // keeps; settings: where the voyage to resume is remembered.
    VoyageSession(SessionView &view, std::shared_ptr<const ImageList> pictures, const RecordStore &records,
                  QSettings &settings, const QString &voyagesFolder, QObject *parent = nullptr);
    ~VoyageSession() override;

    Voyage &voyage() { return *voyage_; }
    const Voyage &voyage() const { return *voyage_; }
    VoyageWriter &writer() { return *writer_; }
    const VoyageWriter &writer() const { return *writer_; }
    Helmsman &helm() { return *helm_; }
    const Helmsman &helm() const { return *helm_; }
    HelmDeck &deck() { return *deck_; }

    // The one hand-over of the helm: the voyage under way is left (kept to
    // resume when it holds a player's command), the old holder lets go,
    // setSea() sets the new voyage's sea, and the new holder takes over.
    void handTheHelmTo(std::unique_ptr<Helmsman> next, const std::function<void()> &setSea = {});
    // The same, once the player agreed to leave a voyage holding their
    // command (asked next's abandonQuestion()); false when they keep it.
    bool offerTheHelmTo(std::unique_ptr<Helmsman> next, const std::function<void()> &setSea = {});
    // Whether the voyage under way may be left for `next`: asked only when
    // it holds a player's command.
    bool mayLeaveFor(const Helmsman &next);
    bool mayLeaveForNewVoyage();
    // The entry points, each through the one hand-over. A sea that cannot be
    // built is told, and the player sails on.
    void handBackToPlayer();
    void newVoyage();
    void startDemo();
    // The holder before the trial says what comes back after it; `back` runs
    // once when the trial lets go (at once when the player keeps their voyage).
    void sailTrial(const QByteArray &chart, std::function<void()> back);
    void sailTutorial();
    // A recorded voyage watched; asked first when `ask`.
    void watch(VoyageLog log, bool ask);
    // The voyage left under way, sailed again to where it was left in
    // silence and handed to the player paused. When it cannot be (another
    // copy claimed it, or it no longer sails as it did: then it is
    // forgotten), `why` says so; the caller tells it, then hands the helm back.
    enum class Resumed { Yes, Kept, ClaimLost, Desynced };
    Resumed resume(const QString &fileName, const VoyageLog &log, QString *why);
    // Races (voyage_session_race.cpp): the player's voyage against a ghost
    // ship. The captain's ghost on the chosen sea, sailed ahead from the
    // voyage's start; a recorded voyage's ship (your best, or any file), on
    // its sea from its start. The race's file names its ghost.
    void raceCaptain();
    void raceLog(GhostKind kind, const QString &path, const VoyageLog &log);
    // What a frame draws of the ghost the voyage races (or a watched race
    // shows) now, its wake when asked; none: no ghost to show.
    std::optional<GhostMark> ghostMark(bool withWake);
    // The end box's line under its sentence: how the race ended; empty: no race.
    QString raceEnd(const VoyageEnd &end) const;
    // Take the Helm Here (voyage_session_practice.cpp): the player practises
    // from where the replay or the demo stands, written apart, never counted.
    void takeTheHelmHere();
    void practise(const PracticeStart &start);
    // Work done in silence: no box, no sound, no hint (a seek, a past sailed again).
    void runInSilence(const std::function<void()> &work);
    // The voyage under way, left: kept to resume when it holds a player's command.
    void leaveVoyage();
    bool hasPlayersCommand() const;
    // The holder lets go and the sea is cleared: the window is going.
    void end();

    // The file of the voyage left under way to resume, if there is one to
    // offer (read from the settings), and as last looked.
    QString resumableFile() const;
    const QString &resumable() const { return resumable_; }
    void keepResumable(const QString &fileName);
    void forgetResumable();
    // The file the voyage under way is written to, once it holds a command.
    QString voyageFile() const;
    QString voyagesFolder() const { return voyagesFolder_; }

    // A resume re-sails the past: no box, no sound, no hint.
    bool isHushed() const { return hushed_ > 0; }

    // The sea waits (a dialog or a menu of the window's is open), or sails on.
    void setWaiting(bool waiting);
    bool isWaiting() const { return waiting_; }
    // The game timer's interval (fast sailing shrinks it).
    void setTickInterval(int milliseconds);
    int tickInterval() const { return gameTimer_->interval(); }
    bool isGameTimerRunning() const { return gameTimer_->isActive(); }
    void stopGameTimer() { gameTimer_->stop(); }
    // A tick of the game timer, with the holder's before and after.
    void tick();

private:
    // GameView: what the rules ask, passed on to the window but for what the
    // holder answers.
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

    void applyTimers();
    // The holder a resumed voyage gets: a race when its file names a ghost.
    std::unique_ptr<Helmsman> playerFor(const VoyageLog &log);

    class HandsRelay;

    SessionView &view_;
    std::unique_ptr<HandsRelay> hands_;  // the window's hands, asked for when a holder gives a command
    const RecordStore &records_;
    QSettings &settings_;
    QString voyagesFolder_;
    std::unique_ptr<Voyage> voyage_;
    std::unique_ptr<VoyageWriter> writer_;
    std::unique_ptr<HelmDeck> deck_;
    std::unique_ptr<Helmsman> helm_;  // who holds the helm: never none
    QTimer *gameTimer_;               // a child: it goes with the session
    QString resumable_;               // resumableFile() as last looked
    bool gameTimerWanted_ = false;    // the rules' word; the sea may still wait
    bool waiting_ = false;
    bool newGameBegun_ = false;  // "Play new game?" was answered Yes during the tick
    int hushed_ = 0;
};
