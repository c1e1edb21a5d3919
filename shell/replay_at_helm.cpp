#include "shell/replay_at_helm.h"

#include "display/image_list.h"
#include "rules/voyage.h"
#include "shell/board.h"
#include "shell/replay.h"
#include "shell/showing_hands.h"
#include "shell/timeline.h"

#include <QMainWindow>
#include <QMenu>
#include <QTimer>
#include <QToolBar>

ReplayAtHelm::ReplayAtHelm(HelmDeck &deck, VoyageLog log) : deck_(deck), log_(std::move(log)), watched_(log_) {}

std::function<void()> ReplayAtHelm::comeBack() const
{
    return [&deck = deck_, log = watched_] { deck.watch(log); };
}

ReplayAtHelm::~ReplayAtHelm() = default;

void ReplayAtHelm::take()
{
    // Made only now: the replay is the voyage's recorder from here on.
    replay_ = std::make_unique<Replay>(deck_.voyage, deck_.hands, std::move(log_));
    connect(replay_.get(), &Replay::stepped, this, &ReplayAtHelm::changed);
    connect(replay_.get(), &Replay::ended, this, &ReplayAtHelm::changed);
    connect(replay_.get(), &Replay::desynced, this, [this] {
        changed();
        // Told in a box even while watching: the replay stops here for good.
        deck_.tell(Replay::whyItStopped(replay_->resail()));
    });
    createMenu();
    replay_->start();
    createTimeline();
    updateActions();
}

QList<ReplayAtHelm::ActionText> ReplayAtHelm::actionTexts()
{
    // Escape leaves too: the window's Escape asks the holder.
    // Left and Right seek: nothing steers while a replay holds the helm.
    return {{QCoreApplication::translate("MainWindow", "&Faster"), {Qt::Key_Plus, Qt::Key_Equal}, "fasterAction"},
            {QCoreApplication::translate("MainWindow", "&Slower"), {Qt::Key_Minus}, "slowerAction"},
            {QCoreApplication::translate("MainWindow", "&Back %n Seconds", nullptr, kSeekSeconds),
             {Qt::Key_Left},
             "backAction"},
            {QCoreApplication::translate("MainWindow", "&On %n Seconds", nullptr, kSeekSeconds),
             {Qt::Key_Right},
             "onAction"},
            {QCoreApplication::translate("MainWindow", "To the S&tart"), {Qt::Key_Home}, "startAction"},
            {QCoreApplication::translate("MainWindow", "&Jump to the End"), {Qt::Key_End}, "jumpAction"},
            {QCoreApplication::translate("MainWindow", "Stop &Watching"), {}, "leaveAction"}};
}

void ReplayAtHelm::createMenu()
{
    menu_ = std::make_unique<QMenu>(QCoreApplication::translate("MainWindow", "&Replay"), &deck_.window);
    menu_->setObjectName("replayMenu");
    QList<QAction *> actions;
    for (const ActionText &entry : actionTexts()) {
        if (entry.keys.isEmpty())
            menu_->addSeparator();
        QAction *a = menu_->addAction(entry.text);
        a->setShortcuts(entry.keys);
        a->setObjectName(entry.name);
        actions << a;
    }
    faster_ = actions[0];
    slower_ = actions[1];
    back_ = actions[2];
    on_ = actions[3];
    start_ = actions[4];
    jump_ = actions[5];
    leave_ = actions[6];
    // The window's Escape leaves (it asks the holder); the menu says so
    // beside the entry without taking the key from the window.
    leave_->setText(leave_->text() + '\t' + QKeySequence(Qt::Key_Escape).toString(QKeySequence::NativeText));
    connect(faster_, &QAction::triggered, this, [this] {
        replay_->faster();
        changed();
    });
    connect(slower_, &QAction::triggered, this, [this] {
        replay_->slower();
        changed();
    });
    connect(jump_, &QAction::triggered, this, [this] { replay_->jumpToEnd(); });
    connect(back_, &QAction::triggered, this,
            [this] { seek(replay_->resail().tick() - kSeekSeconds * kTicksPerSecond); });
    connect(on_, &QAction::triggered, this,
            [this] { seek(replay_->resail().tick() + kSeekSeconds * kTicksPerSecond); });
    connect(start_, &QAction::triggered, this, [this] { seek(0); });
    connect(leave_, &QAction::triggered, this, &ReplayAtHelm::escape);
    // A menu of its own while the replay holds the helm.
    deck_.addMenu(menu_.get());
    // The shortcuts work with the menu closed: the window holds them too.
    deck_.window.addActions({faster_, slower_, back_, on_, start_, jump_, leave_});
}

void ReplayAtHelm::createTimeline()
{
    bar_ = std::make_unique<QToolBar>(QCoreApplication::translate("MainWindow", "Timeline"), &deck_.window);
    bar_->setObjectName("timelineBar");
    bar_->setMovable(false);
    bar_->setFloatable(false);
    bar_->toggleViewAction()->setVisible(false);  // there while watching, gone after
    timeline_ = new Timeline(replay_->lastTick(), dockingTicks(replay_->log(), ImageList::loadGamePictures()));
    bar_->addWidget(timeline_);
    practise_ = bar_->addAction(QCoreApplication::translate("MainWindow", "Take the &Helm Here"));
    practise_->setObjectName("practiseButton");
    connect(practise_, &QAction::triggered, this, [this] {
        if (const std::optional<PracticeStart> start = practiceFromHere())
            deck_.practise(*start);
    });
    connect(timeline_, &Timeline::seekRequested, this, &ReplayAtHelm::seek);
    deck_.window.addToolBar(Qt::BottomToolBarArea, bar_.get());
    timeline_->showTick(replay_->resail().tick());
}

void ReplayAtHelm::seek(int tick)
{
    deck_.inSilence([&] { replay_->seekTo(tick); });
    changed();
}

bool ReplayAtHelm::canTakeTheHelmHere() const
{
    // Only a game under way, sailed as logged: an ended or stopped one has nothing to take.
    return replay_ && !replay_->isOver() && deck_.voyage.isUnderWay();
}

std::optional<PracticeStart> ReplayAtHelm::practiceFromHere() const
{
    if (!canTakeTheHelmHere())
        return std::nullopt;
    return practiceFrom(replay_->log(), replay_->resail().tick());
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
    updateActions();
    deck_.changed();
}

void ReplayAtHelm::updateActions()
{
    faster_->setEnabled(replay_->canGoFaster());
    slower_->setEnabled(replay_->canGoSlower());
    jump_->setEnabled(!replay_->isOver());
    // A stopped replay (a hash that differs) seeks no more: it would stop there again.
    const bool seeks = replay_->resail().status() != Resail::Status::Desync;
    for (QAction *a : {back_, on_, start_})
        a->setEnabled(seeks);
    if (timeline_) {
        timeline_->setEnabled(seeks);
        timeline_->showTick(replay_->resail().tick());
        practise_->setEnabled(canTakeTheHelmHere());
    }
}
