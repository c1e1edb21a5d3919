#include "shell/replay_at_helm.h"

#include "rules/voyage.h"
#include "shell/board.h"
#include "shell/replay.h"
#include "shell/showing_hands.h"

#include <QMainWindow>
#include <QMenu>
#include <QTimer>

ReplayAtHelm::ReplayAtHelm(HelmDeck &deck, VoyageLog log) : deck_(deck), log_(std::move(log)), watched_(log_) {}

std::function<void()> ReplayAtHelm::comeBack() const
{
    return [&deck = deck_, log = watched_] { deck.watch(log); };
}

ReplayAtHelm::~ReplayAtHelm() = default;

void ReplayAtHelm::take()
{
    ghost_ = ghostNamedBy(log_, ImageList::loadGamePictures());
    if (ghost_)
        connect(ghost_.get(), &Ghost::ready, this, [this] { deck_.changed(); });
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
    updateActions();
}

QList<ReplayAtHelm::ActionText> ReplayAtHelm::actionTexts()
{
    // Escape leaves too: the window's Escape asks the holder.
    return {{QCoreApplication::translate("MainWindow", "&Faster"), {Qt::Key_Plus, Qt::Key_Equal}, "fasterAction"},
            {QCoreApplication::translate("MainWindow", "&Slower"), {Qt::Key_Minus}, "slowerAction"},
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
    jump_ = actions[2];
    leave_ = actions[3];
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
    connect(leave_, &QAction::triggered, this, &ReplayAtHelm::escape);
    // A menu of its own while the replay holds the helm.
    deck_.addMenu(menu_.get());
    // The shortcuts work with the menu closed: the window holds them too.
    deck_.window.addActions({faster_, slower_, jump_, leave_});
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
}
