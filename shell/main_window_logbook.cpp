// The logbook of a voyage: from a file the player chooses, from Watch
// Voyage's list and the hall, and for the voyage that ended last here.
#include "shell/main_window.h"

#include "charts/sea_description.h"
#include "editor/make_action.h"
#include "session/race_trace.h"
#include "session/voyage_session.h"
#include "shell/logbook_window.h"
#include "storage/sea_medals.h"
#include "storage/voyage_trace.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>

void MainWindow::createLogbookActions(QMenu *game)
{
    logbookAction_ = makeAction(this, tr("&Logbook\u2026"), {QKeySequence(Qt::CTRL | Qt::Key_L)}, "logbookAction");
    lastLogbookAction_ = makeAction(this, tr("Logbook of the Last &Voyage"), {}, "lastLogbookAction");
    lastLogbookAction_->setVisible(false);  // until a voyage has ended here
    game->addAction(logbookAction_);
    game->addAction(lastLogbookAction_);
    connect(logbookAction_, &QAction::triggered, this, &MainWindow::chooseLogbook);
    connect(lastLogbookAction_, &QAction::triggered, this, &MainWindow::openLastLogbook);
}

void MainWindow::updateLogbookActions(bool free)
{
    logbookAction_->setEnabled(free);
    lastLogbookAction_->setVisible(!lastVoyageFile_.isEmpty());
    lastLogbookAction_->setEnabled(free && !lastVoyageFile_.isEmpty());
}

void MainWindow::keepLastVoyage(const QString &fileName)
{
    if (fileName.isEmpty())
        return;  // not written (a full folder): there is no logbook to open
    lastVoyageFile_ = fileName;
    updateLogbookActions(!session_->helm().borrowsTheWindow());
}

void MainWindow::chooseLogbook()
{
    // Qt's own dialog, the same on every desktop, which a test can answer.
    // In the voyages folder, or at home before the first voyage is kept: a
    // folder that is not there would be taken for a file's name.
    const QString start = QDir(voyagesFolder()).exists() ? voyagesFolder() : QDir::homePath();
    QFileDialog dialog(this, tr("Logbook of a Voyage"), start, tr("Voyages (*.voyage);;All files (*)"));
    dialog.setObjectName("logbookFileDialog");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        openLogbook(dialog.selectedFiles().constFirst());
}

void MainWindow::openLastLogbook()
{
    if (!lastVoyageFile_.isEmpty())
        openLogbook(QDir(voyagesFolder()).filePath(lastVoyageFile_));
}

void MainWindow::openLogbook(const QString &path)
{
    flushVoyage();  // the voyage under way, if it is this one, is whole in its file
    VoyageTrace trace = traceRaceFile(path, session_->voyage().world().pictures);
    if (trace.samples.empty()) {
        tell(trace.why, QMessageBox::Warning);  // nothing sails: no picture to show
        return;
    }
    const QString seaKey = seaHash(trace.sea);
    trace.medals = knownSeaMedals({seaKey}).of(seaKey);  // what a win's medal is told by
    LogbookWindow logbook(trace, QFileInfo(path).fileName(), this);
    logbook.exec();
}
