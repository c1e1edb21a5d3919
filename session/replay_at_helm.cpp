#include "session/replay_at_helm.h"

#include "rules/pace.h"
#include "rules/voyage.h"
#include "session/replay.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

// The Replay menu's entries, for its menu and for How to Play.
struct ActionText {
    QString text;
    QList<QKeySequence> keys;
    const char *name;
};

QList<ActionText> actionTexts()
{
    // Escape leaves too: the window's Escape asks the holder. Left and
    // Right seek: nothing steers while a replay holds the helm.
    return {{QCoreApplication::translate("MainWindow", "&Faster"), {Qt::Key_Plus, Qt::Key_Equal}, "fasterAction"},
            {QCoreApplication::translate("MainWindow", "&Slower"), {Qt::Key_Minus}, "slowerAction"},
            {QCoreApplication::translate("MainWindow", "&Back %1 Seconds").arg(ReplayAtHelm::kSeekSeconds),
             {Qt::Key_Left},
             "backAction"},
            {QCoreApplication::translate("MainWindow", "&On %1 Seconds").arg(ReplayAtHelm::kSeekSeconds),
             {Qt::Key_Right},
             "onAction"},
            {QCoreApplication::translate("MainWindow", "To the S&tart"), {Qt::Key_Home}, "startAction"},
            {QCoreApplication::translate("MainWindow", "&Jump to the End"), {Qt::Key_End}, "jumpAction"},
            {QCoreApplication::translate("MainWindow", "Stop &Watching"), {}, "leaveAction"}};
}

}  // namespace

ReplayAtHelm::ReplayAtHelm(HelmDeck &deck, VoyageLog log) : deck_(deck), log_(std::move(log)), watched_(log_) {}

std::function<void()> ReplayAtHelm::comeBack() const
{
    return [&deck = deck_, log = watched_] { deck.watch(log); };
}

ReplayAtHelm::~ReplayAtHelm() = default;

void ReplayAtHelm::take()
{
    ghost_ = ghostNamedBy(log_, deck_.voyage.world().pictures);
    if (ghost_)
        connect(ghost_.get(), &Ghost::ready, this, [this] { deck_.changed(); });
    // Made only now: the replay is the voyage's recorder from here on.
    replay_ = std::make_unique<Replay>(deck_.voyage, deck_.hands, std::move(log_));
    connect(replay_.get(), &Replay::stepped, this, [this] {
        changed();
        deck_.stepped();
    });
    connect(replay_.get(), &Replay::ended, this, &ReplayAtHelm::changed);
    connect(replay_.get(), &Replay::desynced, this, [this] {
        changed();
        // Told in a box even while watching: the replay stops here for good.
        deck_.tell(Replay::whyItStopped(replay_->resail()));
    });
    replay_->start();
    dockings_ = dockingTicks(replay_->log(), deck_.voyage.world().pictures);
}

QString ReplayAtHelm::abandonQuestion() const
{
    return QCoreApplication::translate("MainWindow", "Abandon this voyage and watch the recorded one?");
}

std::optional<HelmMenu> ReplayAtHelm::menu()
{
    if (!replay_)
        return std::nullopt;
    const QList<ActionText> texts = actionTexts();
    HelmMenu menu{QCoreApplication::translate("MainWindow", "&Replay"), "replayMenu", {}};
    const std::function<void()> runs[] = {[this] {
                                              replay_->faster();
                                              changed();
                                          },
                                          [this] {
                                              replay_->slower();
                                              changed();
                                          },
                                          [this] { seek(tick() - kSeekSeconds * kTicksPerSecond); },
                                          [this] { seek(tick() + kSeekSeconds * kTicksPerSecond); },
                                          [this] { seek(0); },
                                          [this] { replay_->jumpToEnd(); },
                                          [this] { escape(); }};
    const std::function<bool()> enabled[] = {[this] { return replay_->canGoFaster(); },
                                             [this] { return replay_->canGoSlower(); },
                                             [this] { return canSeek(); },
                                             [this] { return canSeek(); },
                                             [this] { return canSeek(); },
                                             [this] { return !replay_->isOver(); },
                                             {}};
    for (int i = 0; i < texts.size(); ++i)
        menu.actions << HelmAction{texts[i].text, texts[i].keys, texts[i].name, runs[i], enabled[i]};
    // The window's Escape leaves (it asks the holder); the menu says so
    // beside the entry without taking the key from the window.
    menu.actions.back().text += '\t' + QKeySequence(Qt::Key_Escape).toString(QKeySequence::NativeText);
    return menu;
}

QList<HelmKeyRow> ReplayAtHelm::keyRows(const std::function<QString(const QList<QKeySequence> &)> &keysOf)
{
    const auto watching = [](const QStringList &texts) {
        return QCoreApplication::translate("MainWindow", "while watching a voyage: %1").arg(texts.join(", "));
    };
    // The pace in one row, the moves in time and Take the Helm Here (from
    // the demo too) in another: the table stands whole on a small screen.
    QStringList paceKeys, paces, moveKeys, moves;
    for (const ActionText &replay : actionTexts()) {
        if (replay.keys.isEmpty())
            continue;
        const bool pace =
            replay.keys.contains(QKeySequence(Qt::Key_Plus)) || replay.keys.contains(QKeySequence(Qt::Key_Minus));
        (pace ? paceKeys : moveKeys) << keysOf(replay.keys);
        (pace ? paces : moves) << QString(replay.text).remove('&');
    }
    return {{paceKeys.join(", "), watching(paces)},
            {(moveKeys << keysOf(kTakeTheHelmKeys)).join(", "), watching(moves << takeTheHelmText().remove('&'))}};
}

void ReplayAtHelm::setWaiting(bool waiting)
{
    if (replay_)
        replay_->setWaiting(waiting);
}

void ReplayAtHelm::escape()
{
    // Later, never inside the holder's own call: handing over destroys it.
    QTimer::singleShot(0, this, [this] { deck_.handBackToPlayer(); });
}

bool ReplayAtHelm::canPause() const
{
    return replay_ && !replay_->isOver();
}

bool ReplayAtHelm::isPaused() const
{
    return replay_ && replay_->isPaused();
}

void ReplayAtHelm::togglePause()
{
    if (replay_)
        replay_->setPaused(!replay_->isPaused());
}

QStringList ReplayAtHelm::statusWords() const
{
    if (!replay_)
        return {};
    QStringList words{replay_->statusText()};
    if (!replay_->unproved().isEmpty())
        words << replay_->unproved();
    return words;
}

void ReplayAtHelm::changed()
{
    deck_.changed();
}

HelmTimeline *ReplayAtHelm::timeline()
{
    return replay_ ? this : nullptr;
}

int ReplayAtHelm::lastTick() const
{
    return replay_->lastTick();
}

int ReplayAtHelm::tick() const
{
    return replay_->resail().tick();
}

bool ReplayAtHelm::canSeek() const
{
    // A stopped replay (a hash that differs) seeks no more: it would stop there again.
    return replay_ && replay_->resail().status() != Resail::Status::Desync;
}

void ReplayAtHelm::seek(int tick)
{
    if (!canSeek())
        return;
    deck_.inSilence([&] { replay_->seekTo(tick); });
    changed();
}

bool ReplayAtHelm::canTakeTheHelmHere() const
{
    // A game under way, sailed as logged (to its last line too, when it was
    // left under way): an ended one, or one whose hash differs, has nothing to take.
    return replay_ && replay_->resail().status() != Resail::Status::Desync && deck_.voyage.isUnderWay();
}

std::optional<PracticeStart> ReplayAtHelm::practiceFromHere() const
{
    if (!canTakeTheHelmHere())
        return std::nullopt;
    return practiceFrom(replay_->log(), replay_->resail().tick());
}
