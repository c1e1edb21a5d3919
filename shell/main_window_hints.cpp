// The help a player gets while sailing: the hints of a first voyage (one
// line each in the status bar, never a box, so the sea never waits for
// them), "Where am I?", what assistive technology reads of the sea, and
// Settings > Show Hints and Clear Sea.
#include "shell/main_window.h"

#include "rules/where_am_i.h"
#include "shell/board.h"
#include "shell/helm_note.h"
#include "shell/sea_view.h"
#include "storage/record_store.h"

#include <QMenu>
#include <QSettings>
#include <QStatusBar>

namespace {

// Long enough to read a line twice at sea.
constexpr int kHintShownMs = 12000;

}  // namespace

void MainWindow::createHintActions(QMenu *settings)
{
    hintsAction_ = new QAction(tr("Show &Hints"), this);
    hintsAction_->setObjectName("hintsAction");
    hintsAction_->setCheckable(true);
    // On for a new player: no value kept yet.
    hintsAction_->setChecked(settings_->value("hints/on", true).toBool());
    connect(hintsAction_, &QAction::triggered, this, &MainWindow::setHintsOn);
    settings->addAction(hintsAction_);

    clearSeaAction_ = new QAction(tr("&Clear Sea"), this);
    clearSeaAction_->setObjectName("clearSeaAction");
    clearSeaAction_->setCheckable(true);
    clearSeaAction_->setChecked(settings_->value("sea/clear", false).toBool());
    board_->seaView()->setClearSea(clearSeaAction_->isChecked());
    connect(clearSeaAction_, &QAction::triggered, this, &MainWindow::setClearSea);
    settings->addAction(clearSeaAction_);

    whereAction_ = new QAction(tr("Where am I?"), this);
    whereAction_->setObjectName("whereAction");
    whereAction_->setShortcut(Qt::Key_W);
    connect(whereAction_, &QAction::triggered, this, &MainWindow::sayWhereWeAre);
    addAction(whereAction_);
    helmNote_ = new HelmNote(this, board_->findChild<QWidget *>("helmPanel"), statusBar());
    // The status bar's messages are painted: it reads as its message
    // (main_window_access.cpp), and Qt tells of each new one.
}

void MainWindow::sayWhereWeAre()
{
    if (!session_->voyage().hasSea())
        return;
    const QString text = whereAmI(session_->voyage().world());
    statusBar()->showMessage(text, kHintShownMs);
    helmNote_->showIfCut(text, kHintShownMs);
    tellListener(text);
}

void MainWindow::showSeaToAssistiveTechnology()
{
    if (!session_->voyage().hasSea())
        return;
    board_->showSeaName(seaName());
    board_->showFuel(fuelText(*session_->voyage().world().ship), session_->voyage().world().ship->fuel);
}

void MainWindow::setHintsOn(bool on)
{
    settings_->setValue("hints/on", on);
    hintsAction_->setChecked(on);
    if (!on && !hintShown_.isEmpty() && statusBar()->currentMessage() == hintShown_)
        statusBar()->clearMessage();
}

void MainWindow::setClearSea(bool on)
{
    settings_->setValue("sea/clear", on);
    clearSeaAction_->setChecked(on);
    board_->seaView()->setClearSea(on);
    redrawWhole();
}

bool MainWindow::hasWon() const
{
    if (settings_->value("hints/won", false).toBool())
        return true;
    // A player who won before hints were kept track of: the hall knows.
    const HallOfFame &hall = records_->hall();
    for (const auto &[seaKey, sea] : hall.seas())
        if (hall.everWon(seaKey))
            return true;
    return false;
}

bool MainWindow::wantsHints() const
{
    // Another message (an offer to resume, a notice) is not covered: the
    // hint waits for the bar to be free.
    const QString shown = statusBar()->currentMessage();
    return hintsAction_->isChecked() && session_->helm().givesHints() && !session_->isHushed() &&
           session_->voyage().hasSea() && (shown.isEmpty() || shown == hintShown_) && !hasWon_;
}

void MainWindow::giveHint(std::optional<Hint> hint)
{
    if (!hint)
        return;
    hintShown_ = hintText(*hint, session_->voyage().world());
    statusBar()->showMessage(hintShown_, kHintShownMs);
    // A race's words beside the sea's name leave the hint little room at 1x.
    helmNote_->showIfCut(hintShown_, kHintShownMs);
    tellListener(hintShown_);
}

void MainWindow::lookForHints()
{
    if (wantsHints())
        giveHint(hints_.look(session_->voyage().world(), session_->voyage().isUnderWay()));
}

void MainWindow::startHints()
{
    hints_.reset();
    hintShown_.clear();
    hasWon_ = hasWon();  // read once a voyage, not at every tick
}
