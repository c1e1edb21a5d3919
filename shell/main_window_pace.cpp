// Fast sailing: while Space is held, or while Game > Fast Sailing is
// checked, the game timer runs the sea four times as fast, whenever no box
// is open over the window. The voyage is the same voyage, tick for tick:
// only the wall-clock time between ticks and between helm steps shrinks.
#include "shell/main_window.h"

#include "editor/make_action.h"

#include <QMenu>
#include <QThread>
#include <QTimer>

void MainWindow::createPaceActions(QMenu *game)
{
    fastAction_ = makeAction(this, tr("Fast &Sailing"), {Qt::Key_X}, "fastAction");
    fastAction_->setCheckable(true);
    connect(fastAction_, &QAction::toggled, this, [this](bool on) {
        pace_.setChosen(on);
        applyPace();
    });
    game->addAction(fastAction_);
}

void MainWindow::holdFastSailing(bool held)
{
    if (pace_.isHeld() == held)
        return;
    pace_.setHeld(held);
    applyPace();
}

void MainWindow::applyPace()
{
    pace_.setBoxOpen(blocked_);
    const int interval = pace_.tickIntervalMs();
    if (session_->tickInterval() == interval)
        return;
    session_->setTickInterval(interval);
    updateActions();  // the status bar shows the pace
}

QString MainWindow::paceWord() const
{
    // A replay has a beat and a speed of its own.
    if (!session_->helm().usesGameTimer() || pace_.factor() == 1)
        return {};
    return tr("Fast %1\u00d7").arg(pace_.factor());
}

void MainWindow::waitBetweenHelmSteps(int milliseconds)
{
    QThread::usleep(std::chrono::microseconds(pace_.helmPause(milliseconds)).count());
}
