// The hall of fame in the window: opened from the menu or on a win that
// enters it, the player's name for new entries, and what went wrong with
// the records, told once.
#include "shell/main_window.h"
#include "shell/message_box.h"

#include "base/game_name.h"
#include "editor/plain_text.h"
#include "shell/hall_of_fame_dialog.h"
#include "storage/career_store.h"
#include "storage/player_name.h"
#include "storage/record_store.h"
#include "storage/sailed_store.h"

#include <QDir>
#include <QMessageBox>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>

void MainWindow::showHallOfFame()
{
    openHallOfFame({});
}

void MainWindow::openHallOfFame(const QString &newEntryId)
{
    QString toWatch;
    QStringList seasInTheHall;
    for (const auto &[key, sea] : records_->hall().seas())
        seasInTheHall << key;
    HallOfFameDialog hall(records_->hall(), knownSeaMedals(seasInTheHall), session_->voyage().seaKey(), this);
    if (!newEntryId.isEmpty())
        hall.editName(newEntryId);
    connect(&hall, &HallOfFameDialog::watchRequested, &hall, [&](const QString &replay) {
        toWatch = replay;
        hall.accept();
    });
    QString toRace;
    connect(&hall, &HallOfFameDialog::raceRequested, &hall, [&](const QString &replay) {
        toRace = replay;
        hall.accept();
    });
    connect(&hall, &HallOfFameDialog::logbookRequested, &hall,
            [this](const QString &replay) { openLogbook(QDir(voyagesFolder()).filePath(replay)); });
    hall.exec();
    if (!newEntryId.isEmpty() && !hall.editedName().isEmpty() && hall.editedName() != playerName()) {
        settings_->setValue("player/name", hall.editedName());  // the next entries take it too
        records_->rename(newEntryId, hall.editedName());
        showRecordNotices();
    }
    if (!toRace.isEmpty()) {
        // Once the hall's handler is done; after a win, once "Play new game?" is answered.
        const QString path = QDir(voyagesFolder()).filePath(toRace);
        if (!newEntryId.isEmpty())
            raceAfterQuestion_ = path;
        else
            raceSoon(path);
        return;
    }
    if (toWatch.isEmpty())
        return;
    const QString path = QDir(voyagesFolder()).filePath(toWatch);
    // After a win the rules still ask "Play new game?": the replay waits for
    // the answer (askYesNo), or it would start under the question.
    if (!newEntryId.isEmpty())
        watchAfterQuestion_ = path;
    else
        watchSoon(path);
}

void MainWindow::watchSoon(const QString &path)
{
    // Once the handler that asked for it (a dialog's, the tick's) is done.
    QTimer::singleShot(0, this, [this, path] {
        if (!closing_)
            watchVoyage(path);
    });
}

void MainWindow::showRecordNotices()
{
    QStringList told;
    // The summaries and the career, kept beside the records, say theirs as
    // the records do: a full disk is told once.
    for (const RecordNotice &notice : records_->takeNotices() + sailed_->takeNotices() + career_->takeNotices()) {
        if (notice.kind == RecordNotice::Kind::SavedAgain)
            statusBar()->showMessage(notice.text(), 10000);
        else if (!told.contains(notice.text()))
            told << notice.text();
    }
    updateActions();
    if (told.isEmpty())
        return;
    // These name a cause and a file, far longer than the status bar shows, and
    // concern the player's records: a box, read with the sea waiting.
    QMessageBox box(QMessageBox::Warning, kGameName, told.join("\n\n"), QMessageBox::Ok, this);
    showAsPlainText(box);
    fitTitle(box);
    box.setObjectName("recordsBox");
    box.exec();
}

QString MainWindow::playerName() const
{
    return settings_->value("player/name", defaultPlayerName()).toString();
}
