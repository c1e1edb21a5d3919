// What the rules tell the window (GameView): the board's figures, the
// boxes and the question, the outcome and what the hall keeps of it, the
// sounds, the timers and the helm loop's needs. Whoever holds the helm says
// who answers and whether a box or the status bar tells it.
#include "shell/main_window.h"

#include "base/game_name.h"
#include "editor/plain_text.h"
#include "rules/voyage_news.h"
#include "shell/board.h"
#include "shell/frame_timer.h"
#include "shell/message_box.h"
#include "shell/panel.h"
#include "sound/sound_player.h"
#include "storage/record_store.h"
#include "storage/voyage_writer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QSettings>
#include <QStatusBar>
#include <algorithm>
#include <cmath>

void MainWindow::showMoney(int money)
{
    board_->showMoney(money);
}

void MainWindow::enablePortPanel(bool enabled)
{
    if (!enabled && board_->portPanel()->isEnabled() && session_->voyage().isUnderWay())
        tellListener(settingSailNews());
    board_->portPanel()->setEnabled(enabled);
}

void MainWindow::showReputation(int average)
{
    board_->showReputation(average);
    // The true average to one decimal, as the end box and the hall show it:
    // a whole 100 would stand for a 99.6 that does not win.
    const Ship *ship = session_->voyage().hasSea() ? session_->voyage().world().ship : nullptr;
    averageLabel_->setText(tr("Average %1 of %2")
                               .arg(ship ? shownAverage(ship->average()) : QString::number(average))
                               .arg(kWinningAverage));
}

void MainWindow::showHull(int hull)
{
    board_->showHull(hull);
}

void MainWindow::showRepairPrice(int price)
{
    board_->showRepairPrice(price);
}

void MainWindow::showMessage(const QString &text)
{
    showBox(text, {});
}

void MainWindow::showBox(const QString &text, const QString &detail)
{
    if (session_->isHushed())
        return;  // the past of a resumed voyage is not told again
    if (!session_->helm().answersBoxes()) {
        statusBar()->showMessage(text, 5000);  // a replay or a demo is watched, not answered
        return;
    }
    // The ports' refusals: the tick goes on behind them, as it always has.
    QMessageBox box(QMessageBox::NoIcon, kGameName, text, QMessageBox::Ok, this);
    // The detail stands on a line of its own under the text, which stays as it is.
    box.setInformativeText(detail);
    showAsPlainText(box);
    fitTitle(box);
    const bool before = std::exchange(sailsOnBehindBox_, true);
    box.exec();
    sailsOnBehindBox_ = before;
    updateWaiting();
}

bool MainWindow::askYesNo(const QString &question)
{
    // Only the rules ask, and only "Play new game?", when the holder has no
    // answer of its own. A replay the hall asked for meanwhile starts once
    // it is answered: after the new game on Yes, and not at all on No,
    // which closes the window.
    QMessageBox box(QMessageBox::Question, tr("Confirm"), question, QMessageBox::Yes | QMessageBox::No, this);
    showAsPlainText(box);
    fitTitle(box);
    // Escape is no answer here: No leaves the game, so it takes a click or a key of its own.
    struct EscapeEater : QObject {
        bool eventFilter(QObject *, QEvent *event) override
        {
            return (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
                   static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape;
        }
    } escapeEater;
    box.installEventFilter(&escapeEater);
    for (QAbstractButton *button : box.buttons())
        button->installEventFilter(&escapeEater);
    const bool yes = box.exec() == QMessageBox::Yes;
    if (const QString path = std::exchange(watchAfterQuestion_, {}); yes && !path.isEmpty())
        watchSoon(path);
    if (const QString path = std::exchange(raceAfterQuestion_, {}); yes && !path.isEmpty())
        raceSoon(path);
    return yes;
}

void MainWindow::showOutcome(const VoyageEnd &end)
{
    updateActions();  // no voyage under way while the boxes are open
    if (const QString &resumable = session_->resumable();
        resumable == session_->writer().currentFile() && !resumable.isEmpty())
        session_->forgetResumable();  // it ended: nothing to resume
    if (!session_->helm().keepsVoyage()) {
        // Not recorded: watched (a demo, a replay) in the status bar, steered
        // by the player (a trial) in its box.
        showBox(end.sentence, endDetail(end));
        return;
    }
    flushVoyage();  // the replay the hall points to is whole
    keepLastVoyage(session_->writer().currentFile());
    // The sea by its chart name: the hall keeps no translated words.
    const QDateTime when = QDateTime::currentDateTimeUtc();
    const AddedResult added = records_->add(session_->voyage().seaKey(), session_->voyage().sea().name, end,
                                            playerName(), when, session_->writer().currentFile());
    keepSummary(end, when, added.entryId);
    keepCareerMedal(end);
    if (end.outcome == Outcome::Won) {
        settings_->setValue("hints/won", true);  // no more hints after the player's first win
        hasWon_ = true;
    }
    hints_.reset();  // what follows is another voyage
    showBox(end.sentence, endDetail(end));
    showRecordNotices();
    if (end.outcome == Outcome::Won && added.rank > 0)
        openHallOfFame(added.entryId);
}

void MainWindow::play(Sound sound, double x)
{
    if (session_->isHushed())
        return;
    tellListener(sound);
    if (wantsHints())
        giveHint(hints_.heard(sound));
    // Placed by where it happens: the left edge of the sea is -1, the right +1.
    const double pan = std::clamp(x / kSeaSize.width() * 2 - 1, -1.0, 1.0);
    sounds_->play(sound, std::isfinite(pan) ? float(pan) : 0.0f);
}

void MainWindow::runGameTimer(bool)
{
    // The game timer is the session's: the rules' word stops there.
}

void MainWindow::runFrameTimer(bool on)
{
    frameTimer_->setEnabled(on);
}

void MainWindow::closeWindow()
{
    // No new game follows, and the holder says the window goes.
    close();
}

bool MainWindow::isClosing() const
{
    return closing_ || QCoreApplication::closingDown();
}

void MainWindow::processEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}
