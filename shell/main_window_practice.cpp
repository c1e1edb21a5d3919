// Take the Helm Here, and the timeline under the sea while a holder has one
// (a replay): a slider with the dockings marked, and the button that takes
// the helm from the tick it shows.
#include "shell/main_window.h"

#include "editor/make_action.h"
#include "shell/timeline.h"

#include <QMenu>
#include <QRegularExpression>
#include <QToolBar>

void MainWindow::createPracticeActions(QMenu *game)
{
    takeHelmAction_ = makeAction(this, takeTheHelmText(), kTakeTheHelmKeys, "takeHelmAction");
    // The timeline's button shows the words without the menu's letter, in
    // the "(&K)" of some languages too: a tool bar's button has no mnemonic.
    QString onTheBar = takeTheHelmText();
    onTheBar.remove(QRegularExpression(QStringLiteral("\\s*\\(&[^)]\\)")));
    takeHelmAction_->setIconText(onTheBar.remove(QLatin1Char('&')));
    game->addAction(takeHelmAction_);
    connect(takeHelmAction_, &QAction::triggered, this, &MainWindow::takeTheHelmHere);
}

void MainWindow::takeTheHelmHere()
{
    guard([this] { session_->takeTheHelmHere(); });
}

void MainWindow::buildTimeline(Helmsman &holder)
{
    helmTimeline_ = holder.timeline();
    if (!helmTimeline_)
        return;
    // Under the sea, above the status bar; the window grows to hold it.
    timelineBar_ = std::make_unique<QToolBar>(tr("Timeline"), this);
    timelineBar_->setObjectName("timelineBar");
    timelineBar_->setMovable(false);
    timelineBar_->setFloatable(false);
    timelineBar_->toggleViewAction()->setVisible(false);  // there while watching, gone after
    timeline_ = new Timeline(helmTimeline_->lastTick(), helmTimeline_->dockings(), timelineBar_.get());
    timelineBar_->addWidget(timeline_);
    timelineBar_->addAction(takeHelmAction_);
    if (QWidget *button = timelineBar_->widgetForAction(takeHelmAction_)) {
        button->setObjectName("takeHelmButton");
        button->setFocusPolicy(Qt::TabFocus);  // a tool bar's buttons take none: Tab reaches it after the timeline
    }
    connect(timeline_, &Timeline::seekRequested, this, [this](int tick) {
        if (helmTimeline_)
            guard([this, tick] { helmTimeline_->seek(tick); });
    });
    addToolBar(Qt::BottomToolBarArea, timelineBar_.get());
    updateTimeline();
    // The window grows by the bar: a zoom the screen can no longer hold comes down.
    followScreen();
    keepOnScreen();
}

void MainWindow::dropTimeline()
{
    helmTimeline_ = nullptr;
    timeline_ = nullptr;
    timelineBar_.reset();
    updateViewActions();  // the room it took is the zoom's again
}

void MainWindow::updateTimeline()
{
    if (!timeline_ || !helmTimeline_)
        return;
    timeline_->setEnabled(helmTimeline_->canSeek());
    timeline_->showTick(helmTimeline_->tick());
}
