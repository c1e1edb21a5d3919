// The helm keys: A or "," to port, D or "." to starboard, held as the
// panels are; Space, held, sails fast. They act only without Ctrl, Alt or
// Meta, so those stay the menus' and the shortcuts'. The other keys are the
// actions' shortcuts.
#include "shell/main_window.h"

#include "shell/board.h"
#include "shell/panel.h"
#include "shell/plain_key.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWindow>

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
    const bool helmKey = key == Qt::Key_A || key == Qt::Key_Comma || key == Qt::Key_D || key == Qt::Key_Period;
    if (!helmKey || !isPlainKey(event)) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    event->accept();
    // A held key repeats its press: only the first one starts the helm, and
    // a second helm key while one is held starts nothing.
    if (!event->isAutoRepeat() && !voyage_->isHelmHeld())
        holdHelmByKey(key == Qt::Key_A || key == Qt::Key_Comma ? board_->helmLeft() : board_->helmRight(), key);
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
    if (event->type() == QEvent::KeyRelease) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (!key->isAutoRepeat() && helmKey_ && key->key() == helmKey_)
            letGoOfHelmKey();
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::holdHelmByKey(Panel *helm, int key)
{
    if (!helm_->takesPlayersCommands())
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
