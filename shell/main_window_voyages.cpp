// Voyages kept between runs: each game written as it goes, the one left
// under way resumed at the next start, and recorded ones watched again.
#include "shell/main_window.h"

#include "base/errors.h"
#include "base/game_name.h"
#include "base/isolated.h"
#include "rules/resail.h"
#include "shell/board.h"
#include "shell/player_at_helm.h"
#include "shell/replay.h"
#include "shell/replay_at_helm.h"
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

QString MainWindow::voyageFile() const
{
    return hasPlayersCommand() ? writer_->currentFile() : QString();
}

void MainWindow::keepResumable(const QString &fileName)
{
    if (fileName.isEmpty())
        return;
    settings_->setValue(kResumableKey, fileName);
    resumable_ = fileName;
}

void MainWindow::forgetResumable()
{
    settings_->remove(kResumableKey);
    resumable_.clear();
}

void MainWindow::offerResumable()
{
    if (!std::exchange(offerDue_, false) || resumable_.isEmpty())
        return;
    // Said, not asked: the player may just as well sail the sea before them.
    QString sea;
    try {
        sea = seaDisplayName(readVoyageFile(QDir(voyagesFolder()).filePath(resumable_)).sea.name, 0);
    } catch (const VoyageFileError &) {
        return;  // told when the player tries it
    }
    offer_ = tr("Your voyage on %1 can be resumed: Game > Resume Voyage").arg(isolated(sea));
    statusBar()->showMessage(offer_);
}

void MainWindow::flushVoyage()
{
    const bool wasFailing = !writer_->lastError().isEmpty();
    if (!writer_->flush() && !wasFailing)
        statusBar()->showMessage(tr("The voyage cannot be written: %1").arg(writer_->lastError()), 10000);
    if (const QString notice = writer_->takeNotice(); !notice.isEmpty())
        statusBar()->showMessage(notice, 10000);
}

void MainWindow::resumeVoyage()
{
    const QString name = resumableFile();
    if (name.isEmpty() || name == writer_->currentFile())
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
    if (!mayLeaveVoyage(LeaveFor::Resume))
        return;
    bool claimLost = false;
    QString whyItStopped;
    handTheHelmTo(std::make_unique<PlayerAtHelm>(deck(), *records_), [&] {
        // Claimed before it sails: a voyage another copy writes is not taken.
        if (!writer_->resume(name, log)) {
            claimLost = true;
            return;
        }
        {
            // The past sails again in silence: no box, no sound, until the ship is handed back.
            ++hushed_;
            struct Unhush {
                int &count;
                ~Unhush() { --count; }
            } unhush{hushed_};
            Resail resail(*voyage_, log, *voyage_);
            resail.begin();
            if (resail.sailTo(log.lastTick()) == Resail::Status::Desync) {
                whyItStopped = Replay::whyItStopped(resail);
                writer_->stop();
                return;
            }
        }
        // The re-sail has let go of the voyage's recorder: the pause is the
        // writer's, so the file says the ship was handed back paused.
        voyage_->setPaused(true);  // the player takes the helm when ready
    });
    if (claimLost) {
        tell(writer_->lastError(), QMessageBox::Information);
        handBackToPlayer();
    } else if (!whyItStopped.isEmpty()) {
        // It can never be sailed on: a new voyage in its place.
        forgetResumable();
        tell(whyItStopped, QMessageBox::Warning);
        handBackToPlayer();
    }
}

void MainWindow::chooseVoyageToWatch()
{
    WatchVoyageDialog dialog(voyagesFolder(), ListCache(options_.cacheFolder), this);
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
    if (!mayLeaveVoyage(LeaveFor::Replay))
        return;
    watchLog(std::move(log));
}

void MainWindow::watchLog(VoyageLog log)
{
    handTheHelmTo(std::make_unique<ReplayAtHelm>(deck(), std::move(log)));
    if (!voyage_->hasSea())
        handBackToPlayer();  // its sea could not be built: told, and the player sails on
}
