// The totals in the window: Game > Totals, and the summary each voyage the
// player finished leaves beside the records, so the totals outlive its file.
#include "shell/main_window.h"

#include "editor/make_action.h"
#include "session/voyage_session.h"
#include "shell/totals_dialog.h"
#include "storage/sailed_store.h"
#include "storage/voyage_totals.h"

#include <QMenu>

void MainWindow::createTotalsActions(QMenu *game)
{
    totalsAction_ = makeAction(this, tr("&Totals\u2026"), {}, "totalsAction");
    connect(totalsAction_, &QAction::triggered, this, &MainWindow::showTotals);
    game->addAction(totalsAction_);
}

void MainWindow::keepSummary(const VoyageEnd &end, const QDateTime &when, const QString &entryId)
{
    // Told with the records' notices, which follow the end's box.
    sailed_->add(session_->voyage().seaKey(), session_->voyage().sea().name, end, when, entryId);
}

void MainWindow::showTotals()
{
    sailed_->load();  // with what another running copy added since
    showRecordNotices();
    TotalsDialog dialog(totalsOf(sailed_->voyages()), this);
    dialog.exec();
}
