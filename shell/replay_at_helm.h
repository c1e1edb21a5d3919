#pragma once
// A recorded voyage being watched: the log's commands are given through the
// board's controls at the replay's own beat (1x to 8x), the player's are
// inert, nothing is written, and the Replay menu (Faster, Slower, ten
// seconds back and on, To the Start, Jump to the End, Stop Watching) and
// the timeline under the sea are there only while it holds the helm. A
// seek sails the past again in silence. Its end leaves the last frame
// shown; Escape or Stop Watching gives the helm back; Take the Helm Here
// hands it to a practice from the tick it stands at.
#include "rules/voyage_log.h"
#include "shell/helm.h"

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <memory>

class Replay;
class Timeline;
class QAction;
class QMenu;
class QToolBar;

class ReplayAtHelm : public QObject, public Helmsman {
public:
    // The Replay menu's entries, for its menu and for How to Play.
    struct ActionText {
        QString text;
        QList<QKeySequence> keys;
        const char *name;
    };
    static QList<ActionText> actionTexts();

    ReplayAtHelm(HelmDeck &deck, VoyageLog log);
    ~ReplayAtHelm() override;

    // Begins the log's game; throws ChartError when its sea cannot be built.
    void take() override;
    const char *name() const override { return "replay"; }
    std::optional<bool> answerToNewGame() const override { return false; }  // the replay ends with its game
    bool usesGameTimer() const override { return false; }
    void setWaiting(bool waiting) override;
    void escape() override;
    std::function<void()> comeBack() const override;
    bool canPause() const override;
    bool isPaused() const override;
    void togglePause() override;
    QStringList statusWords() const override;
    bool canTakeTheHelmHere() const override;
    std::optional<PracticeStart> practiceFromHere() const override;

    // How far the keys seek.
    static constexpr int kSeekSeconds = 10;

private:
    void createMenu();
    void createTimeline();
    // To this tick at once, in silence.
    void seek(int tick);
    void updateActions();
    // Its actions, the window's actions and the status follow the replay.
    void changed();

    HelmDeck &deck_;
    VoyageLog log_;      // until it is taken
    VoyageLog watched_;  // the whole log, to watch again from its start
    std::unique_ptr<Replay> replay_;
    std::unique_ptr<QMenu> menu_;
    std::unique_ptr<QToolBar> bar_;  // the timeline's, under the sea
    Timeline *timeline_ = nullptr;   // on the bar
    QAction *faster_ = nullptr, *slower_ = nullptr, *jump_ = nullptr, *leave_ = nullptr;
    QAction *back_ = nullptr, *on_ = nullptr, *start_ = nullptr, *practise_ = nullptr;
};
