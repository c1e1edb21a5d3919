// Take the Helm Here: a practice from the tick a replay or the captain's
// demo stands at, through the one hand-over; and the silence a seek and a
// practice's past are sailed in.
#include "shell/main_window.h"

#include "editor/make_action.h"
#include "shell/practice_at_helm.h"

#include <QMenu>

void MainWindow::createPracticeActions(QMenu *game)
{
    takeHelmAction_ = makeAction(this, tr("&Take the Helm Here"), {Qt::Key_H}, "takeHelmAction");
    game->addAction(takeHelmAction_);
    connect(takeHelmAction_, &QAction::triggered, this, &MainWindow::takeTheHelmHere);
}

void MainWindow::takeTheHelmHere()
{
    if (const std::optional<PracticeStart> start = helm_->practiceFromHere())
        practise(*start);
}

void MainWindow::practise(const PracticeStart &start)
{
    // From a replay or the demo: nothing of the player's is left under way.
    handTheHelmTo(std::make_unique<PracticeAtHelm>(deck(), start, voyagesFolder()));
    if (!voyage_->hasSea())
        handBackToPlayer();  // its sea could not be built: told, and the player sails on
}

void MainWindow::runInSilence(const std::function<void()> &work)
{
    // No box, no sound, no news, until the work is done (whatever it throws).
    ++hushed_;
    struct Unhush {
        int &count;
        ~Unhush() { --count; }
    } unhush{hushed_};
    work();
}
