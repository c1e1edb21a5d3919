// Who holds the helm, and the voyage's life around it: the one hand-over,
// the entry points that go through it, and the sea waiting behind the
// game's dialogs and menus.
#include "shell/main_window.h"
#include "shell/message_box.h"

#include "base/game_name.h"
#include "charts/sea_description.h"
#include "editor/plain_text.h"
#include "shell/board.h"
#include "shell/demo_at_helm.h"
#include "shell/frame_timer.h"
#include "shell/player_at_helm.h"
#include "shell/speed_lever.h"
#include "shell/trial_at_helm.h"
#include "shell/tutorial_at_helm.h"
#include "storage/voyage_writer.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QMenu>
#include <QStatusBar>
#include <QTimer>

HelmDeck &MainWindow::deck()
{
    return *deck_;
}

void MainWindow::handTheHelmTo(std::unique_ptr<Helmsman> next, const std::function<void()> &setSea)
{
    leaveVoyage();
    writer_->stop();
    // The old holder lets go first: its timers, filters and menu go with it.
    helm_.reset();
    if (!offer_.isEmpty() && statusBar()->currentMessage() == offer_)
        statusBar()->clearMessage();  // the offer to resume stands until anything starts
    offer_.clear();
    offerDue_ = false;
    gameTimerWanted_ = false;
    gameTimer_->stop();
    voyage_->setRecorder(next->keepsVoyage() ? writer_.get() : nullptr);
    board_->setInputBlocked(!next->takesPlayersCommands());
    helm_ = std::move(next);
    if (setSea)
        guard(setSea);
    guard([this] { helm_->take(); });
    applyTimers();
    if (voyage_->hasSea())
        board_->showSpeed(int(voyage_->world().ship->speed));
    startHints();
    redrawWhole();
    updateActions();
}

void MainWindow::handBackToPlayer()
{
    handTheHelmTo(std::make_unique<PlayerAtHelm>(deck(), *records_), [this] { sailChosenSea(); });
}

bool MainWindow::hasPlayersCommand() const
{
    return helm_->keepsVoyage() && voyage_->isUnderWay() && writer_->hasCommand();
}

bool MainWindow::mayLeaveVoyage(LeaveFor next)
{
    if (!hasPlayersCommand())
        return true;
    switch (next) {
    case LeaveFor::NewVoyage:
        return confirm(tr("Abandon this voyage and start a new one?"));
    case LeaveFor::Demo:
        return confirm(tr("Abandon this voyage and let the captain sail a demo?"));
    case LeaveFor::Replay:
        return confirm(tr("Abandon this voyage and watch the recorded one?"));
    case LeaveFor::Resume:
        return confirm(tr("Abandon this voyage and resume the one you left?"));
    case LeaveFor::Trial:
        return confirm(tr("Abandon this voyage and sail a trial of your sea?"));
    case LeaveFor::Tutorial:
        return confirm(tr("Abandon this voyage and sail the tutorial?"));
    }
    return false;
}

void MainWindow::leaveVoyage()
{
    if (!hasPlayersCommand())
        return;  // untouched: it changes nothing
    voyage_->recordStop();
    writer_->flush();
    keepResumable(writer_->currentFile());
}

void MainWindow::newVoyage()
{
    if (!mayLeaveVoyage(LeaveFor::NewVoyage))
        return;
    handBackToPlayer();
}

void MainWindow::startDemo()
{
    // The captain's voyages are shown, never recorded nor counted.
    if (!mayLeaveVoyage(LeaveFor::Demo))
        return;
    handTheHelmTo(std::make_unique<DemoAtHelm>(deck()), [this] { sailChosenSea(); });
}

void MainWindow::sailTrial(const SeaDescription &sea, std::function<void()> back)
{
    // After the hand-over, never inside it (the editor shows itself again),
    // and not at all once the window closes.
    auto backOnce = [this, back = std::move(back)] {
        if (!closing_ && back)
            QTimer::singleShot(0, this, back);
    };
    if (!mayLeaveVoyage(LeaveFor::Trial)) {
        backOnce();
        return;
    }
    // The demo or the voyage watched comes back after it, from its start.
    std::function<void()> comeBack = helm_->comeBack();
    handTheHelmTo(std::make_unique<TrialAtHelm>(deck(), std::move(backOnce), std::move(comeBack)), [this, sea] {
        voyage_->loadChartBytes(chartOf(sea));
        voyage_->startOn(0);
    });
    if (!voyage_->hasSea())
        handBackToPlayer();  // its sea could not be built: told, and the player sails on
}

void MainWindow::sailTutorial()
{
    if (!mayLeaveVoyage(LeaveFor::Tutorial))
        return;
    // Its chart is compiled in (were it missing, the chart's reader says so);
    // the holder begins the voyage on it.
    handTheHelmTo(std::make_unique<TutorialAtHelm>(deck()), [this] {
        QFile chart(QString::fromLatin1(kTutorialChart));
        chart.open(QIODevice::ReadOnly);
        voyage_->loadChartBytes(chart.readAll());
    });
    if (!voyage_->hasSea())
        handBackToPlayer();  // told, and the player sails on
}

void MainWindow::stopWatching()
{
    helm_->escape();
}

bool MainWindow::confirm(const QString &question)
{
    QMessageBox box(QMessageBox::Question, tr("Confirm"), question, QMessageBox::Yes | QMessageBox::No, this);
    showAsPlainText(box);
    fitTitle(box);
    return box.exec() == QMessageBox::Yes;
}

void MainWindow::tell(const QString &text, QMessageBox::Icon icon)
{
    QMessageBox box(icon, kGameName, text, QMessageBox::Ok, this);
    showAsPlainText(box);
    fitTitle(box);
    box.exec();
}

bool MainWindow::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::WindowBlocked:
        blocked_ = true;
        holdFastSailing(false);  // the box takes the keyboard: Space's release would never come
        updateWaiting();
        applyPace();
        // A box at start-up (a file opened, the chooser) holds the sea before
        // its first tick has set the bar: the hull shows, not an empty bar.
        if (voyage_->hasSea() && voyage_->world().ship->ticksSailed == 0)
            guard([this] { voyage_->showHull(); });
        break;
    case QEvent::WindowUnblocked:
        blocked_ = false;
        updateWaiting();
        applyPace();
        // Offscreen and on some desktops a closed dialog gives the activation back to nobody.
        QTimer::singleShot(0, this, [this] {
            if (!blocked_ && !closing_ && isVisible()) {
                activateWindow();
                giveFocusToLever();
            }
        });
        break;
    case QEvent::WindowDeactivate:
        holdFastSailing(false);  // another window has the keyboard now
        break;
    default:
        break;
    }
    return QMainWindow::event(event);
}

bool MainWindow::isWaiting() const
{
    return waiting_;
}

void MainWindow::updateWaiting()
{
    const bool waiting = (blocked_ && !sailsOnBehindBox_) || menusOpen_ > 0;
    if (waiting == waiting_)
        return;
    waiting_ = waiting;
    applyTimers();
}

void MainWindow::applyTimers()
{
    const bool ticking = gameTimerWanted_ && !waiting_ && helm_->usesGameTimer();
    if (ticking && !gameTimer_->isActive())
        gameTimer_->start();
    else if (!ticking)
        gameTimer_->stop();
    helm_->setWaiting(waiting_);
}

void MainWindow::giveFocusToLever()
{
    board_->speedLever()->setFocus(Qt::OtherFocusReason);
}
