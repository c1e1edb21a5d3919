// The helm keys: A or "," to port, D or "." to starboard (and Left and
// Right with Settings > Arrow Keys Steer), held as the panels are; Space,
// held, sails fast. They act only without Ctrl, Alt or Meta, so those stay
// the menus' and the shortcuts'. The other keys are the actions' shortcuts.
#include "shell/main_window.h"

#include "shell/board.h"
#include "shell/panel.h"
#include "shell/plain_key.h"

#include "shell/speed_lever.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QSettings>
#include <QWindow>

void MainWindow::createKeyActions(QMenu *settings)
{
    // Off by default: the arrows are the lever's, as they always were.
    arrowsAction_ = new QAction(tr("&Arrow Keys Steer"), this);
    arrowsAction_->setObjectName("arrowsAction");
    arrowsAction_->setCheckable(true);
    arrowsAction_->setChecked(settings_->value("keys/arrowsSteer", false).toBool());
    connect(arrowsAction_, &QAction::triggered, this, [this](bool on) {
        settings_->setValue("keys/arrowsSteer", on);
        letGoOfHelmKey();  // a held arrow's release may no longer be the helm's
        board_->speedLever()->setSidewaysArrowsPassedOn(on);
    });
    board_->speedLever()->setSidewaysArrowsPassedOn(arrowsAction_->isChecked());
    settings->addAction(arrowsAction_);
    // An arrow that moves the lever at sea was most likely meant to steer.
    connect(board_->speedLever(), &SpeedLever::movedBySidewaysArrow, this, [this] {
        if (wantsHints())
            giveHint(hints_.arrowMovedLever(session_->voyage().world(), session_->voyage().isUnderWay()));
    });
}

bool MainWindow::arrowsSteer() const
{
    return arrowsAction_ && arrowsAction_->isChecked();
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Space && isPlainKey(event)) {
        // Reaches the window only when no button has the focus to press.
        event->accept();
        if (!event->isAutoRepeat())
            holdFastSailing(true);
        return;
    }
    const bool toPort = key == Qt::Key_A || key == Qt::Key_Comma || (key == Qt::Key_Left && arrowsSteer());
    const bool toStarboard = key == Qt::Key_D || key == Qt::Key_Period || (key == Qt::Key_Right && arrowsSteer());
    const bool helmKey = toPort || toStarboard;
    if (!helmKey || !isPlainKey(event)) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    event->accept();
    // A held key repeats its press: only the first one starts the helm, and
    // a second helm key while one is held starts nothing.
    if (!event->isAutoRepeat() && !session_->voyage().isHelmHeld())
        holdHelmByKey(toPort ? board_->helmLeft() : board_->helmRight(), key);
}

void MainWindow::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        holdFastSailing(false);
        event->accept();
        return;
    }
    if (!event->isAutoRepeat() && helmKey_ && event->key() == helmKey_) {
        letGoOfHelmKey();
        event->accept();
        return;
    }
    QMainWindow::keyReleaseEvent(event);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == windowHandle() && (event->type() == QEvent::Expose || event->type() == QEvent::Move))
        placeFrame();  // the window manager has framed the window: its frame goes to its place
    if (watched == windowHandle() && event->type() == QEvent::Expose)
        showHeldFrame();  // before the paint this expose brings: the window knows it is exposed by now
    if (event->type() == QEvent::KeyRelease) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (!key->isAutoRepeat() && helmKey_ && key->key() == helmKey_)
            letGoOfHelmKey();
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::holdHelmByKey(Panel *helm, int key)
{
    if (!session_->helm().takesPlayersCommands())
        return;
    showHelmKey(helm, key);
    holdHelm(helm);  // returns when the helm lets go, or at once when it still turns
}

void MainWindow::showHelmKey(Panel *helm, int key)
{
    if (keyPanel_)
        keyPanel_->setHeld(false);
    keyPanel_ = helm;
    helmKey_ = key;
    if (helm)
        helm->setHeld(true);
}

void MainWindow::letGoOfHelmKey()
{
    if (!helmKey_)
        return;
    showHelmKey(nullptr, 0);
    releaseHelm();
}
