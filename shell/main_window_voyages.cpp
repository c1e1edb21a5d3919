// Voyages kept between runs: each game written as it goes, the one left
// under way resumed at the next start, and recorded ones watched again.
#include "shell/main_window.h"

#include "base/errors.h"
#include "base/game_name.h"
#include "base/isolated.h"
#include "shell/board.h"
#include "shell/list_filler.h"
#include "shell/sea_names.h"
#include "shell/watch_voyage_dialog.h"
#include "storage/records_json.h"
#include "storage/voyage_claim.h"
#include "storage/voyage_file.h"
#include "storage/voyage_writer.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>

QString MainWindow::voyagesFolder() const
{
    return QDir(options_.dataFolder).filePath("voyages");
}

QString MainWindow::resumableFile() const
{
    return session_->resumableFile();
}

QString MainWindow::voyageFile() const
{
    return session_->voyageFile();
}

void MainWindow::offerResumable()
{
    if (!std::exchange(offerDue_, false) || session_->resumable().isEmpty())
        return;
    // Said, not asked: the player may just as well sail the sea before them.
    QString sea;
    try {
        sea = seaDisplayName(readVoyageFile(QDir(voyagesFolder()).filePath(session_->resumable())).sea.name, 0);
    } catch (const VoyageFileError &) {
        return;  // told when the player tries it
    }
    offer_ = tr("Your voyage on %1 can be resumed: Game > Resume Voyage").arg(isolated(sea));
    statusBar()->showMessage(offer_);
}

void MainWindow::flushVoyage()
{
    const bool wasFailing = !session_->writer().lastError().isEmpty();
    if (!session_->writer().flush() && !wasFailing)
        statusBar()->showMessage(tr("The voyage cannot be written: %1").arg(session_->writer().lastError()), 10000);
    if (const QString notice = session_->writer().takeNotice(); !notice.isEmpty())
        statusBar()->showMessage(notice, 10000);
}

void MainWindow::resumeVoyage()
{
    const QString name = resumableFile();
    if (name.isEmpty() || name == session_->writer().currentFile())
        return;
    VoyageLog log;
    if (!guard([&] {
            log = readVoyageFile(QDir(voyagesFolder()).filePath(name));
            if (log.end())
                throw Error(tr("This voyage has ended: it can be watched, not resumed.").toStdString());
        }))
        return;
    // Another running copy may be sailing it, or the folder may take no lock
    // (full, read-only): told which, and nothing changes.
    if (VoyageClaim probe; !probe.claim(QDir(voyagesFolder()).filePath(name))) {
        if (probe.isHeldElsewhere())
            tell(probe.whyNot(), QMessageBox::Information);
        else
            tell(QString::fromStdString(
                     errorBoxText(tr("The voyage cannot be written: %1").arg(probe.whyNot()).toStdString())),
                 QMessageBox::Warning);
        return;
    }
    QString why;
    switch (session_->resume(name, log, &why)) {
    case VoyageSession::Resumed::Yes:
    case VoyageSession::Resumed::Kept:
        return;
    case VoyageSession::Resumed::ClaimLost:
        tell(why, QMessageBox::Information);
        break;
    case VoyageSession::Resumed::Desynced:
        // It can never be sailed on: a new voyage in its place.
        tell(why, QMessageBox::Warning);
        break;
    }
    handBackToPlayer();
}

void MainWindow::chooseVoyageToWatch()
{
    const ListCache cache(options_.cacheFolder, QDateTime::currentDateTimeUtc());
    pruneListCacheBehind(cache);
    WatchVoyageDialog dialog(voyagesFolder(), cache, this);
    connect(&dialog, &WatchVoyageDialog::logbookRequested, this,
            [this](const QString &fileName) { openLogbook(QDir(voyagesFolder()).filePath(fileName)); });
    if (dialog.exec() == QDialog::Accepted)
        watchVoyage(QDir(voyagesFolder()).filePath(dialog.chosenFile()));
}

void MainWindow::watchVoyage(const QString &path)
{
    VoyageLog log;
    if (!guard([&] { log = readVoyageFile(path); }))
        return;
    session_->watch(std::move(log), true);
}

void MainWindow::watchLog(VoyageLog log)
{
    session_->watch(std::move(log), false);
}
