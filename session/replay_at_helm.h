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
#include "session/ghost.h"
#include "session/helm.h"

#include <QObject>
#include <memory>

class Replay;

class ReplayAtHelm : public QObject, public Helmsman, private HelmTimeline {
public:
    ReplayAtHelm(HelmDeck &deck, VoyageLog log);
    ~ReplayAtHelm() override;

    // Begins the log's game; throws ChartError when its sea cannot be built.
    void take() override;
    const char *name() const override { return "replay"; }
    QString abandonQuestion() const override;
    std::optional<bool> answerToNewGame() const override { return false; }  // the replay ends with its game
    bool usesGameTimer() const override { return false; }
    void setWaiting(bool waiting) override;
    std::optional<HelmMenu> menu() override;
    void escape() override;
    std::function<void()> comeBack() const override;
    bool canPause() const override;
    bool isPaused() const override;
    void togglePause() override;
    QStringList statusWords() const override;
    HelmTimeline *timeline() override;
    bool canTakeTheHelmHere() const override;
    std::optional<PracticeStart> practiceFromHere() const override;
    // How far Left and Right seek.
    static constexpr int kSeekSeconds = 10;
    // Its words in How to Play: the Replay menu's keys.
    static QList<HelmKeyRow> keyRows(const std::function<QString(const QList<QKeySequence> &)> &keysOf);
    // A race watched shows the ghost it raced.
    Ghost *ghost() const override { return ghost_.get(); }

private:
    // The window's actions and the status follow the replay.
    void changed();
    // HelmTimeline
    int lastTick() const override;
    int tick() const override;
    const std::vector<int> &dockings() const override { return dockings_; }
    bool canSeek() const override;
    void seek(int tick) override;

    HelmDeck &deck_;
    VoyageLog log_;      // until it is taken
    VoyageLog watched_;  // the whole log, to watch again from its start
    std::unique_ptr<Replay> replay_;
    std::unique_ptr<Ghost> ghost_;
    std::vector<int> dockings_;  // found once, as it is taken
};
