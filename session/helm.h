#pragma once
// Who holds the helm of the session's voyage: the player, the captain's
// demo, a recorded voyage being watched, the trial sail of a sea being made
// or the tutorial. The window and the session ask the holder what to do
// (whose commands reach the voyage, whether it is written, who answers "Play
// new game?", what drives the ticks, what the status bar says, what Escape
// does) and never which kind it is. VoyageSession::handTheHelmTo is the one
// place the helm changes hands: the old holder is destroyed (its timers go
// with it, and the window takes down the menu and filter built for it)
// before the new one takes over. No holder knows a widget: what it needs of
// the window (a menu, every key) it describes, and the window builds.
#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "rules/practice_log.h"
#include "rules/sound.h"

class Ghost;
struct VoyageLog;
class PlayerCommands;
class Voyage;

// What a holder may use of the session, and how it gives the helm back.
struct HelmDeck {
    Voyage &voyage;
    PlayerCommands &hands;  // commands given as if by hand, shown on the board
    // The player takes the helm again, on a new voyage of the chosen sea.
    std::function<void()> handBackToPlayer;
    // The actions and the status bar must follow (a replay's speed changed).
    std::function<void()> changed;
    // Tells the player something that must be read (a box; the sea waits).
    std::function<void(const QString &)> tell;
    // A line in the status bar that never stops the sea, told to a listener too.
    std::function<void(const QString &)> say;
    // That line goes, unless another took its place: at once, or after keepMs.
    std::function<void(const QString &, int keepMs)> unsay;
    // The captain's demo on the chosen sea, and a recorded voyage watched,
    // each from its start: what comes back after the window was lent.
    std::function<void()> sailDemo;
    std::function<void(const VoyageLog &)> watch;
    // Runs work in silence: no sound, no box, no news (a seek sails the past again).
    std::function<void(const std::function<void()> &)> inSilence;
    // The player takes the helm of a practice from where this log leads.
    std::function<void(const PracticeStart &)> practise;
    // A beat of the holder's own moved the sea (a replay's step): its frame
    // comes at once, as a tick's does, whether or not the window is active.
    std::function<void()> stepped;
};

// An entry of a holder's own menu, which the window builds while the holder
// holds the helm; its keys work with the menu closed.
struct HelmAction {
    QString text;
    QList<QKeySequence> keys;
    const char *name;  // the action's objectName
    std::function<void()> run;
    std::function<bool()> enabled;  // none: always
};
struct HelmMenu {
    QString title;
    const char *name;  // the menu's objectName
    QList<HelmAction> actions;
};

// A holder's timeline (a replay's): the window shows it under the sea while
// the holder holds the helm, and the player seeks through it.
class HelmTimeline {
public:
    virtual ~HelmTimeline() = default;
    virtual int lastTick() const = 0;
    virtual int tick() const = 0;
    // The ticks the voyage docks at a new port, marked on it.
    virtual const std::vector<int> &dockings() const = 0;
    virtual bool canSeek() const = 0;
    // To this tick at once, in silence.
    virtual void seek(int tick) = 0;
};

// Take the Helm Here: the window's action, and How to Play's words for it.
inline const QList<QKeySequence> kTakeTheHelmKeys{Qt::Key_H};
QString takeTheHelmText();

// A row of How to Play's table of keys: the keys, and what they do.
struct HelmKeyRow {
    QString keys;
    QString what;
};

class Helmsman {
public:
    virtual ~Helmsman() = default;

    // Takes over the voyage once its sea is set; may throw (the window guards it).
    virtual void take() {}

    // For tests and the window's title only: "player", "race", "demo", "replay", "trial", "tutorial", "practice".
    virtual const char *name() const = 0;
    // The player's own commands (the helm panels and keys, the lever, the
    // port buttons) reach the voyage.
    virtual bool takesPlayersCommands() const { return false; }
    // The rules' boxes (a port's refusal, the outcome) are shown to be
    // answered; otherwise they are watched, a line in the status bar.
    virtual bool answersBoxes() const { return takesPlayersCommands(); }
    // A No to "Play new game?" closes the window (when the holder gives
    // the helm back instead, that comes first).
    virtual bool closesTheWindowAtEnd() const { return takesPlayersCommands(); }
    // The voyage is written to the voyages folder, counted in the hall of
    // fame, and kept to resume when it is left under way.
    virtual bool keepsVoyage() const { return false; }
    // The player's hints for a first voyage may be shown (Settings > Show Hints).
    virtual bool givesHints() const { return false; }
    // The window is lent to this holder for a while (a trial sail): what would
    // start something else (another voyage, sea, demo or replay) is off, and
    // when its voyage is over it gives the helm back instead of closing the window.
    virtual bool borrowsTheWindow() const { return false; }
    // When its voyage is over it gives the helm back to the player's sea
    // instead of closing the window (a trial sail, the tutorial).
    virtual bool givesTheHelmBack() const { return borrowsTheWindow(); }
    // Any plain key or click in the game's window takes the helm from it
    // (escape()); the menus, their shortcuts and the dialogs still work.
    virtual bool yieldsToAnyKey() const { return false; }
    // What takes the helm again once a holder that borrowed the window gives
    // it back: this one's kind, from its start (the demo, the voyage watched);
    // none: the player's new voyage on the chosen sea.
    virtual std::function<void()> comeBack() const { return {}; }
    // The question asked before a voyage the player gave a command is left
    // for this holder: "Abandon this voyage and …?".
    virtual QString abandonQuestion() const = 0;
    // Its answer to "Play new game?", or none: the player is asked.
    virtual std::optional<bool> answerToNewGame() const { return std::nullopt; }
    // The game timer drives the ticks; a holder with a beat of its own says no.
    virtual bool usesGameTimer() const { return true; }
    // Before each tick of the game timer (the captain's commands), and after it.
    virtual void beforeTick() {}
    virtual void afterTick() {}
    // A sound the voyage made (not while a resume re-sails the past).
    virtual void heard(Sound) {}
    // The rules began a new game on the same sea ("Play new game?" answered Yes).
    virtual void newGameBegun() {}
    // The sea waits behind a dialog or a menu, or may sail on: a beat of its own stops too.
    virtual void setWaiting(bool) {}
    // A timeline under the sea while it holds the helm, or none.
    virtual HelmTimeline *timeline() { return nullptr; }
    // A menu of its own while it holds the helm, or none.
    virtual std::optional<HelmMenu> menu() { return std::nullopt; }
    // Escape, and the pause the player asks for (P).
    virtual void escape() = 0;
    virtual bool canPause() const = 0;
    virtual bool isPaused() const = 0;
    virtual void togglePause() = 0;
    // What the status bar says after the sea's name.
    virtual QStringList statusWords() const = 0;
    // The ghost ship the voyage races, drawn over the sea; none: no race.
    virtual Ghost *ghost() const { return nullptr; }
    // Take the Helm Here: whether a practice may be taken now, and where it
    // would begin (none when it may not).
    virtual bool canTakeTheHelmHere() const { return false; }
    virtual std::optional<PracticeStart> practiceFromHere() const { return std::nullopt; }
};

// A holder whose voyage pauses itself (the player's, the demo's): P pauses
// the voyage, and the veil and "Paused" show that pause.
class VoyagePausingHelmsman : public Helmsman {
public:
    explicit VoyagePausingHelmsman(HelmDeck &deck) : deck_(deck) {}

    bool canPause() const override;
    bool isPaused() const override;
    void togglePause() override;

protected:
    HelmDeck &deck_;
};
