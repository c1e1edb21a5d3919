// Voyages kept between runs: each game written as it goes, the one left
// under way resumed at the next start, and recorded ones watched again.
#include "shell/main_window.h"

#include "base/game_name.h"
#include "shell/board.h"
#include "shell/hall_of_fame_dialog.h"
#include "shell/playback.h"
#include "shell/showing_hands.h"
#include "shell/speed_lever.h"
#include "shell/watch_voyage_dialog.h"
#include "storage/records_json.h"
#include "storage/voyage_file.h"
#include "storage/voyage_writer.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>

namespace {

const char kResumableKey[] = "voyage/resumable";

}  // namespace

QString MainWindow::voyagesFolder() const
{
    return QDir(options_.dataFolder).filePath("voyages");
}

QString MainWindow::resumableFile() const
{
    const QString name = settings_->value(kResumableKey).toString();
    if (name.isEmpty() || !isPlainFileName(name) || !QFileInfo(QDir(voyagesFolder()).filePath(name)).isFile())
        return {};
    return name;
}

void MainWindow::forgetResumable()
{
    settings_->remove(kResumableKey);
    resumable_ = false;
}

void MainWindow::keepResumable()
{
    // A game of the player's under way is kept to resume at the next start.
    if (playerHasTheHelm() && voyage_->isUnderWay() && !writer_->currentFile().isEmpty()) {
        voyage_->recordStop();
        settings_->setValue(kResumableKey, writer_->currentFile());
    } else if (playerHasTheHelm()) {
        forgetResumable();
    }
}

void MainWindow::flushVoyage()
{
    const bool wasFailing = !writer_->lastError().isEmpty();
    if (!writer_->flush() && !wasFailing)
        statusBar()->showMessage(tr("The voyage cannot be written: %1").arg(writer_->lastError()), 10000);
}

void MainWindow::resumeVoyage()
{
    const QString name = resumableFile();
    if (name.isEmpty())
        return;
    if (playback_)
        leaveReplay();
    guard([&] {
        const VoyageLog log = readVoyageFile(QDir(voyagesFolder()).filePath(name));
        if (log.end())
            throw Error(tr("This voyage has ended: it can be watched, not resumed.").toStdString());
        Resail resail(*voyage_, log, *voyage_);
        resail.begin();
        if (resail.sailTo(log.lastTick()) == Resail::Status::Desync) {
            forgetResumable();
            onPlaybackDesynced(resail.desyncTick());
            voyage_->loadChart(options_.chart);
            voyage_->startOn(chosenMap_);
            return;
        }
        writer_->discardIfIdle();
        writer_->resume(name, log);
        forgetResumable();  // it is under way again
        voyage_->setPaused(true);  // the player takes the helm when ready
        board_->showSpeed(int(voyage_->world().ship->speed));
    });
    drawFrame();
}

void MainWindow::chooseVoyageToWatch()
{
    const bool wasPaused = voyage_->isPaused();
    if (playerHasTheHelm())
        guard([this] { voyage_->setPaused(true); });
    drawFrame();
    WatchVoyageDialog dialog(VoyageWriter::list(voyagesFolder()), this);
    const bool chosen = dialog.exec() == QDialog::Accepted;
    if (chosen) {
        watchVoyage(QDir(voyagesFolder()).filePath(dialog.chosenFile()));
        return;
    }
    if (playerHasTheHelm() && !wasPaused)
        guard([this] { voyage_->setPaused(false); });
    drawFrame();
}

void MainWindow::watchVoyage(const QString &path)
{
    guard([&] {
        VoyageLog log = readVoyageFile(path);
        playback_.reset();
        flushVoyage();
        voyage_->setRecorder(nullptr);  // the game sailed before is left as it was written
        gameTimer_->stop();
        playback_ = std::make_unique<Playback>(*voyage_, *hands_, std::move(log), this);
        connect(playback_.get(), &Playback::stepped, this, [this] {
            markSceneChanged();
            updateActions();
        });
        connect(playback_.get(), &Playback::ended, this, &MainWindow::updateActions);
        connect(playback_.get(), &Playback::desynced, this, &MainWindow::onPlaybackDesynced);
        board_->setInputBlocked(true);
        setReplayKeys(true);
        playback_->start();
        board_->showSpeed(int(voyage_->world().ship->speed));
    });
    if (!playback_ || !voyage_->hasSea())
        leaveReplay();
}

void MainWindow::leaveReplay()
{
    if (playback_)
        sailOn(chosenMap_);  // a new voyage on the sea the player chose
}

void MainWindow::onPlaybackDesynced(int tick)
{
    // Told in a box even while watching: the replay stops here for good.
    QMessageBox box(QMessageBox::Warning, kGameName,
                    tr("This voyage no longer fits this Sorvane at %1 (tick %2).")
                        .arg(HallOfFameDialog::timeSailed(tick, QLocale()))
                        .arg(tick),
                    QMessageBox::Ok, this);
    box.exec();
    updateActions();
}

void MainWindow::setReplayKeys(bool watching)
{
    // Escape leaves a replay; otherwise it pauses, as P does.
    QList<QKeySequence> pause{Qt::Key_P, Qt::Key_Pause};
    if (!watching)
        pause << Qt::Key_Escape;
    pauseAction_->setShortcuts(pause);
    leaveAction_->setShortcuts(watching ? QList<QKeySequence>{Qt::Key_Escape} : QList<QKeySequence>{});
}
