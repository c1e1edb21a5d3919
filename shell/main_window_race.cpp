// Races against a ghost ship: Game > Race…, a hall entry's Race, --race and
// --race-captain, the resumed race, Settings > Ghost's Wake, and what the
// window shows of the ghost (the see-through ship, the end box's line).
#include "shell/main_window.h"

#include "base/errors.h"
#include "charts/sea_description.h"
#include "editor/make_action.h"
#include "rules/hint_cues.h"
#include "session/ghost.h"
#include "shell/board.h"
#include "shell/player_at_helm.h"
#include "shell/race_at_helm.h"
#include "shell/race_dialog.h"
#include "shell/sea_view.h"
#include "storage/record_store.h"
#include "storage/voyage_file.h"
#include "storage/voyage_writer.h"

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
    raceAction_ = makeAction(this, tr("&Race\u2026"), {}, "raceAction");
    connect(raceAction_, &QAction::triggered, this, [this] { guard([this] { chooseRace(); }); });
    game->insertAction(demoAction_, raceAction_);
    ghostWakeAction_ = makeAction(this, tr("&Ghost's Wake"), {}, "ghostWakeAction");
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
    if (const SeaRecords *sea = records_->hall().sea(voyage_->seaKey()))
        for (const RecordEntry &entry : sea->best)
            if (!entry.replay.isEmpty() && QFileInfo(QDir(voyagesFolder()).filePath(entry.replay)).isFile())
                return QDir(voyagesFolder()).filePath(entry.replay);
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
        const QString path = QFileDialog::getOpenFileName(this, tr("Race a Voyage"), voyagesFolder(),
                                                          tr("Voyages (*%1)").arg(kVoyageSuffix));
        if (!path.isEmpty())
            raceFile(path, false);
        break;
    }
    }
}

void MainWindow::raceCaptain()
{
    if (!mayLeaveVoyage(LeaveFor::NewVoyage))
        return;
    // The ghost is the captain's from the voyage's own start, sailed ahead
    // once the sea is set (RaceAtHelm::take).
    handTheHelmTo(racer(nullptr), [this] {
        writer_->raceNextGame(QLatin1String(ghostKindName(GhostKind::Captain)), {});
        sailChosenSea();
    });
}

void MainWindow::raceFile(const QString &path, bool best)
{
    VoyageLog log;
    if (!guard([&] { log = readVoyageFile(path); }))
        return;
    if (!mayLeaveVoyage(LeaveFor::NewVoyage))
        return;
    const GhostKind kind = best ? GhostKind::Best : GhostKind::File;
    auto ghost = std::make_unique<Ghost>(kind, QFileInfo(path).absoluteFilePath(), log, ImageList::loadGamePictures());
    const QString file = ghost->file();
    // The player sails the ghost's sea from the ghost's start: the same clouds, the same drift.
    handTheHelmTo(racer(std::move(ghost)), [this, kind, file, log] {
        writer_->raceNextGame(QLatin1String(ghostKindName(kind)), file);
        voyage_->loadChartBytes(chartOf(log.sea));
        VoyageStart start = log.start;
        start.map = 0;  // the log's sea is the one map of its chart
        voyage_->begin(start);
    });
    if (!voyage_->hasSea())
        handBackToPlayer();  // told, and the player sails on
}

void MainWindow::raceSoon(const QString &path)
{
    // Once the handler that asked for it (the hall's, the question's) is done.
    QTimer::singleShot(0, this, [this, path] {
        if (!closing_)
            raceFile(path, true);
    });
}

std::unique_ptr<Helmsman> MainWindow::racer(std::unique_ptr<Ghost> ghost)
{
    auto race = std::make_unique<RaceAtHelm>(deck(), *records_, std::move(ghost));
    race->onGhostReady = [this] { markSceneChanged(); };
    return race;
}

std::unique_ptr<Helmsman> MainWindow::playerFor(const VoyageLog &log)
{
    // A race resumed races the same ghost.
    if (std::unique_ptr<Ghost> ghost = ghostNamedBy(log, ImageList::loadGamePictures()))
        return racer(std::move(ghost));
    return std::make_unique<PlayerAtHelm>(deck(), *records_);
}

std::optional<GhostMark> MainWindow::ghostMark()
{
    Ghost *ghost = helm_->ghost();
    if (!ghost || !voyage_->hasSea())
        return std::nullopt;
    return ghost->markBeside(*voyage_, ghostWakeAction_ && ghostWakeAction_->isChecked());
}

QString MainWindow::endDetail(const VoyageEnd &end)
{
    QString detail = outcomeDetail(end);
    const Ghost *ghost = helm_->ghost();
    if (ghost && ghost->isReady() && ghost->races(*voyage_))
        detail += QLatin1Char('\n') +
                  raceEndLine(ghost->kind(), ghost->track(), end.outcome, voyage_->world().ship->ticksSailed);
    return detail;
}
