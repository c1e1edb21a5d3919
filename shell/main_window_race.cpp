// Races against a ghost ship as the window offers them: Game > Race…, a
// hall entry's Race, --race and --race-captain; Settings > Ghost's Wake; the
// ghost drawn and the end box's line. The session holds the race itself.
#include "shell/main_window.h"

#include "editor/make_action.h"
#include "rules/hint_cues.h"
#include "session/voyage_session.h"
#include "shell/race_dialog.h"
#include "storage/record_store.h"
#include "storage/voyage_file.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <QTimer>

namespace {

const char kGhostWakeKey[] = "race/wake";

}  // namespace

void MainWindow::createRaceActions(QMenu *game, QMenu *settings)
{
    raceAction_ = makeAction(this, tr("R&ace\u2026"), {}, "raceAction");
    connect(raceAction_, &QAction::triggered, this, [this] { guard([this] { chooseRace(); }); });
    game->insertAction(demoAction_, raceAction_);
    ghostWakeAction_ = makeAction(this, tr("Ghost's &Wake"), {}, "ghostWakeAction");
    ghostWakeAction_->setCheckable(true);
    ghostWakeAction_->setChecked(settings_->value(kGhostWakeKey, false).toBool());
    connect(ghostWakeAction_, &QAction::triggered, this, &MainWindow::setGhostWakeOn);
    settings->addAction(ghostWakeAction_);
}

void MainWindow::setGhostWakeOn(bool on)
{
    settings_->setValue(kGhostWakeKey, on);
    ghostWakeAction_->setChecked(on);
    redrawWhole();
}

QString MainWindow::bestReplay() const
{
    // The best win first: the first whose voyage is still kept.
    const QDir folder(session_->voyagesFolder());
    if (const SeaRecords *sea = records_->hall().sea(session_->voyage().seaKey()))
        for (const RecordEntry &entry : sea->best)
            if (!entry.replay.isEmpty() && QFileInfo(folder.filePath(entry.replay)).isFile())
                return folder.filePath(entry.replay);
    return {};
}

void MainWindow::chooseRace()
{
    const QString best = bestReplay();
    RaceDialog dialog(!best.isEmpty(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    switch (dialog.choice()) {
    case RaceDialog::Best:
        raceFile(best, true);
        break;
    case RaceDialog::Captain:
        raceCaptain();
        break;
    case RaceDialog::File: {
        const QString path = QFileDialog::getOpenFileName(this, tr("Race a Voyage"), session_->voyagesFolder(),
                                                          tr("Voyages (*%1)").arg(kVoyageSuffix));
        if (!path.isEmpty())
            raceFile(path, false);
        break;
    }
    }
}

void MainWindow::raceCaptain()
{
    session_->raceCaptain();
}

void MainWindow::raceFile(const QString &path, bool best)
{
    VoyageLog log;
    if (!guard([&] { log = readVoyageFile(path); }))
        return;
    session_->raceLog(best ? GhostKind::Best : GhostKind::File, QFileInfo(path).absoluteFilePath(), log);
}

void MainWindow::raceSoon(const QString &path)
{
    // Once the handler that asked for it (the hall's, the question's) is done.
    QTimer::singleShot(0, this, [this, path] {
        if (!closing_)
            raceFile(path, true);
    });
}

std::optional<GhostMark> MainWindow::ghostMark()
{
    return session_->ghostMark(ghostWakeAction_ && ghostWakeAction_->isChecked());
}

QString MainWindow::endDetail(const VoyageEnd &end)
{
    // A medal only for a voyage that counts: never a demo, a replay, a
    // trial, the tutorial or practice.
    QString detail = session_->helm().keepsVoyage() ? outcomeWithMedal(end) : outcomeDetail(end);
    if (const QString race = session_->raceEnd(end); !race.isEmpty())
        detail += QLatin1Char('\n') + race;
    return detail;
}
