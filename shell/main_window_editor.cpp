// The sea editor's side of the window: Game > Make a Sea…, opening the
// editor on a sea, and the editor asked first when the game quits.
#include "shell/main_window.h"

#include "editor/sea_draft.h"
#include "editor/sea_editor.h"
#include "shell/board.h"

#include <QCloseEvent>
#include <QMenu>
#include <QScreen>
#include <algorithm>

void MainWindow::createEditorActions(QMenu *game, QAction *before)
{
    makeSeaAction_ = new QAction(tr("&Make a Sea\u2026"), this);
    makeSeaAction_->setObjectName("makeSeaAction");
    game->insertAction(before, makeSeaAction_);
    connect(makeSeaAction_, &QAction::triggered, this, &MainWindow::makeSea);
}

void MainWindow::makeSea()
{
    openSeaEditor(SeaDraft::newSea());
}

void MainWindow::openSeaEditor(const SeaDescription &sea, const QString &path)
{
    if (editor_) {
        // One editor at a time: the one open comes forward.
        editor_->show();
        editor_->raise();
        editor_->activateWindow();
        return;
    }
    const std::optional<SeaDescription> restored = SeaEditor::offerDraft(this, options_.dataFolder);
    editor_ = new SeaEditor(restored.value_or(sea), restored ? QString() : path, options_.dataFolder, this);
    if (restored)
        editor_->takeOverDraft();
    editor_->setTrialSailor(
        [this](const SeaDescription &trial, std::function<void()> back) { sailTrial(trial, std::move(back)); });
    // The sea at the board's zoom, the editor over the window and whole on its screen.
    editor_->setZoom(board_->zoom());
    const QRect screen = screenOfWindow()->availableGeometry();
    QRect place({}, editor_->size());
    place.moveCenter(frameGeometry().center());
    place.moveLeft(std::clamp(place.left(), screen.left(), std::max(screen.left(), screen.right() - place.width())));
    place.moveTop(std::clamp(place.top(), screen.top(), std::max(screen.top(), screen.bottom() - place.height())));
    editor_->move(place.topLeft());
    editor_->show();
}

SeaEditor *MainWindow::seaEditor() const
{
    return editor_;
}

void MainWindow::closeAtSessionEnd()
{
    if (editor_)
        editor_->closeKeepingDraft();
    close();
}

bool MainWindow::mayCloseSeaEditor()
{
    // The editor asks about its unsaved changes; Cancel keeps both windows.
    return !editor_ || editor_->close();
}
