// The window's side of the helm: what it builds for each holder at the
// session's hand-over, the entry points it forwards to the session, and
// the sea waiting behind the game's dialogs and menus.
#include "shell/main_window.h"
#include "shell/message_box.h"

#include "base/game_name.h"
#include "charts/sea_description.h"
#include "editor/plain_text.h"
#include "shell/any_key_takes_helm.h"
#include "shell/board.h"
#include "shell/frame_timer.h"
#include "shell/speed_lever.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QMenu>
#include <QStatusBar>
#include <QTimer>

void MainWindow::helmLetGo(const Helmsman &next)
{
    // What was built for the old holder goes before it does.
    anyKeyFilter_.reset();
    dropTimeline();
    holdersActions_.clear();
    holdersMenu_.reset();
    if (!offer_.isEmpty() && statusBar()->currentMessage() == offer_)
        statusBar()->clearMessage();  // the offer to resume stands until anything starts
    offer_.clear();
    offerDue_ = false;
    board_->setInputBlocked(!next.takesPlayersCommands());
}

void MainWindow::helmTaken(Helmsman &holder)
{
    if (holder.yieldsToAnyKey())
        anyKeyFilter_ = std::make_unique<AnyKeyTakesHelm>(*this, [&holder] { holder.escape(); });
    if (const std::optional<HelmMenu> menu = holder.menu())
        addHoldersMenu(*menu);
    buildTimeline(holder);
    if (session_->voyage().hasSea())
        board_->showSpeed(int(session_->voyage().world().ship->speed));
    startHints();
    redrawWhole();
    updateActions();
}

void MainWindow::helmChanged()
{
    markSceneChanged();
    updateActions();
}

void MainWindow::handBackToPlayer()
{
    session_->handBackToPlayer();
}

void MainWindow::newVoyage()
{
    session_->newVoyage();
}

void MainWindow::startDemo()
{
    session_->startDemo();
}

void MainWindow::sailTrial(const SeaDescription &sea, std::function<void()> back)
{
    // After the hand-over, never inside it (the editor shows itself again),
    // and not at all once the window closes.
    auto backOnce = [this, back = std::move(back)] {
        if (!closing_ && back)
            QTimer::singleShot(0, this, back);
    };
    session_->sailTrial(chartOf(sea), std::move(backOnce));
}

void MainWindow::sailTutorial()
{
    session_->sailTutorial();
}

void MainWindow::stopWatching()
{
    session_->helm().escape();
}

void MainWindow::warn(const QString &text)
{
    tell(text, QMessageBox::Warning);
}

void MainWindow::say(const QString &text)
{
    statusBar()->showMessage(text);
    tellListener(text);
}

void MainWindow::unsay(const QString &text, int keepMs)
{
    QStatusBar *bar = statusBar();
    if (bar->currentMessage() != text)
        return;  // another message took the bar meanwhile
    if (keepMs > 0)
        bar->showMessage(text, keepMs);
    else
        bar->clearMessage();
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
        if (session_->voyage().hasSea() && session_->voyage().world().ship->ticksSailed == 0)
            guard([this] { session_->voyage().showHull(); });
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
    return session_->isWaiting();
}

void MainWindow::updateWaiting()
{
    session_->setWaiting((blocked_ && !sailsOnBehindBox_) || menusOpen_ > 0);
}

void MainWindow::giveFocusToLever()
{
    board_->speedLever()->setFocus(Qt::OtherFocusReason);
}
