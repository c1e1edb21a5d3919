// The hall of fame in the window: a win that enters the table opens the hall
// between the outcome and the question, with the new entry's name to edit;
// the records outlive the window; a replay asked for from the hall after a
// win waits for "Play new game?" to be answered.
#include "shell/hall_of_fame_dialog.h"
#include "shell/main_window.h"
#include "storage/record_store.h"
#include "window_kit.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The window lives in an inner scope, so it is gone before the records are loaded again; what the
// second half finds can only have come from the data folder. The game timer is stopped, which
// leaves the ticks to the test.
TEST(WindowHall, AWinThatEntersTheTableOpensTheHallBeforeTheQuestionAndKeepsTheName)
{
    QTemporaryDir data;
    {
        MainWindow w(testWindow(data));
        showAndWait(w);
        part<QTimer>(w, "gameTimer")->stop();
        QStringList order;
        bool named = false;
        // The boxes and the hall as they open, in order; the hall is given a
        // name and closed with Return, as a player would.
        QTimer poll;
        // The boxes and the hall are modal and hold up the call that opened them, so the test can
        // only act on them from a timer that fires while they are open.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                order << box->text();
                // A box that offers No is a question and gets Yes; one without it gets OK. That
                // ends the outcome box and then starts another game.
                box->button(box->standardButtons() & QMessageBox::No ? QMessageBox::Yes : QMessageBox::Ok)->click();
                return;
            }
            auto *hall = qobject_cast<HallOfFameDialog *>(QApplication::activeModalWidget());
            auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
            if (!hall)
                return;
            // Two Returns are needed: the first ends the name editor, the second closes the hall.
            // While a line edit still has the focus, the second is held back for a later poll.
            if (named) {
                if (!editor)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // and close it
                return;
            }
            if (!editor || editor->objectName() != "nameEditor")
                return;
            // Set once, so the hall's title enters the order a single time however many polls find
            // it open.
            named = true;
            order << hall->windowTitle();
            EXPECT_EQ(hall->currentSeaKey(), w.voyage().seaKey());
            // The table was empty before this win, so the new entry must be the first row.
            EXPECT_EQ(part<QTableWidget>(*hall, "table")->currentRow(), 0);
            editor->setText("Ann Bonny");
            QTest::keyClick(editor, Qt::Key_Return);
        });
        poll.start(5);
        winAtTheSecondPort(w);
        poll.stop();
        // Checked straight after the call, so the outcome, the hall and the question must all have
        // been answered before it returned.
        EXPECT_EQ(order, (QStringList{"You are winner!", "Hall of Fame", "Play new game?"}));
        EXPECT_EQ(QSettings(data.filePath("settings.ini"), QSettings::IniFormat).value("player/name").toString(),
                  "Ann Bonny");
        EXPECT_TRUE(part<QLabel>(w, "statusLabel")->text().startsWith(isolated("Home waters") + "  \u00b7  Best "))
            << "after the win";
    }
    // Quit and start again: the entry is there.
    RecordStore records(data.path());
    records.load();
    MainWindow again(testWindow(data));
    showAndWait(again);
    // The key comes from the new window's voyage, so the lookup also needs both windows to open on
    // the same sea.
    const SeaRecords *sea = records.hall().sea(again.voyage().seaKey());
    ASSERT_NE(sea, nullptr);
    ASSERT_EQ(sea->best.size(), 1u);
    EXPECT_EQ(sea->best[0].player, "Ann Bonny");
    EXPECT_EQ(sea->best[0].portsDocked, 1);
    // Its replay is kept, and can be watched from the hall.
    EXPECT_TRUE(QFile::exists(QDir(data.filePath("voyages")).filePath(sea->best[0].replay)))
        << sea->best[0].replay.toStdString();
    // Yes began a second game in the first window, yet the count stays at one: a voyage that was
    // merely begun is not counted.
    EXPECT_EQ(sea->counts.sailed, 1);
    EXPECT_TRUE(part<QLabel>(again, "statusLabel")->text().contains("Best "));
}

TEST(WindowHall, WatchAfterAWinWaitsForTheQuestionAndComesOnlyAfterYes)
{
    // Both answers run the same steps in a fresh data folder, so the button pressed on the
    // question is the only difference between them.
    for (const QMessageBox::StandardButton answer : {QMessageBox::Yes, QMessageBox::No}) {
        const bool yes = answer == QMessageBox::Yes;
        QTemporaryDir data;
        MainWindow w(testWindow(data));
        showAndWait(w);
        part<QTimer>(w, "gameTimer")->stop();
        QStringList order;
        bool watchedUnderTheQuestion = false;
        // The boxes as they open, and the hall's Watch on the new entry.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                order << box->text();
                if (box->text() == "Play new game?") {
                    // Read before the click, while the question is still open: a replay that
                    // already held the helm here would have started too early.
                    watchedUnderTheQuestion = isHeldBy(w, "replay");
                    box->button(answer)->click();
                } else {
                    box->button(QMessageBox::Ok)->click();
                }
            } else if (auto *hall = qobject_cast<HallOfFameDialog *>(modal)) {
                auto *watch = part<QPushButton>(*hall, "watchButton");
                if (!watch->isVisible())
                    return;
                order << hall->windowTitle();
                watch->click();
            }
        });
        poll.start(5);
        winAtTheSecondPort(w);
        // Whatever the answer let through comes with the events after the tick.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        // Only Yes has something to wait for. After No the replay must stay away, and the two
        // rounds of events above give a wrongly queued one its chance to show.
        if (yes) {
            EXPECT_TRUE(waitFor([&] { return isHeldBy(w, "replay"); })) << "Yes, then the replay";
        }
        poll.stop();
        EXPECT_EQ(order, (QStringList{"You are winner!", "Hall of Fame", "Play new game?"})) << yes;
        EXPECT_FALSE(watchedUnderTheQuestion) << yes;
        EXPECT_EQ(isHeldBy(w, "replay"), yes);
        EXPECT_EQ(w.isVisible(), yes) << "No closes the window, and nothing is watched";
    }
}

TEST(WindowHall, ALossIsCountedAndOpensNoHall)
{
    QTemporaryDir data;
    MainWindow w(testWindow(data));
    showAndWait(w);
    DialogAnswerer answerer;  // OK, then No: the window closes
    setSailDry(w);
    w.onGameTick();
    EXPECT_EQ(answerer.seen, (QStringList{"You lost this game!", "Play new game?"}));
    RecordStore records(data.path());
    records.load();
    // A lost voyage still gives the sea a record, with its count raised and its table of best
    // voyages empty.
    const SeaRecords *sea = records.hall().sea(w.voyage().seaKey());
    ASSERT_NE(sea, nullptr);
    EXPECT_EQ(sea->counts.of(Outcome::LostFuel), 1);
    EXPECT_TRUE(sea->best.empty());
}

TEST(WindowHall, UnreadableRecordsAreMovedAsideAndToldOnceWhileTheSeaWaits)
{
    QTemporaryDir data;
    QFile broken(data.filePath("records.json"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The array and the object are never closed, so this cannot be parsed as JSON.
    broken.write("{\"format\": \"sorvane-records\", \"seas\": [");
    broken.close();
    // Declared outside the first window's scope, so its list covers both windows and a second
    // telling would make its size two.
    DialogAnswerer answerer;
    bool seaWaited = false;
    {
        MainWindow w(testWindow(data));
        answerer.closeWhen = [&] {
            // Waiting and paused are separate states: the box holds the sea back without setting
            // the player's pause, so nothing has to be resumed afterwards.
            seaWaited = w.isWaiting() && !w.voyage().isPaused();
            return true;
        };
        showAndWait(w);
        ASSERT_EQ(answerer.seen.size(), 1);
        EXPECT_TRUE(answerer.seen[0].contains("moved aside to \u2068" + data.filePath("records.json.broken-")))
            << answerer.seen[0].toStdString();
        EXPECT_TRUE(seaWaited);
        EXPECT_FALSE(w.voyage().isPaused());
        EXPECT_EQ(QDir(data.path()).entryList({"records.json.broken-*"}).size(), 1);
        // The callback refers to w, which ends with this scope, so it must be dropped before the
        // second window opens.
        answerer.closeWhen = nullptr;
    }
    MainWindow again(testWindow(data));
    showAndWait(again);
    EXPECT_EQ(answerer.seen.size(), 1) << "told once";
}

TEST(WindowHall, AResultThatCouldNotBeSavedIsToldAndSavedAtClosingOnceItCan)
{
    QTemporaryDir data;
    QFile blocker(data.filePath("blocker"));  // a file where the data folder's parent should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    WindowOptions options = testWindow(data);
    // The path runs through a plain file, so the folder cannot be made and saving fails until that
    // file is removed.
    options.dataFolder = data.filePath("blocker/sorvane");
    DialogAnswerer answerer;
    // OK to the loss, OK to the failed save, then Yes, which keeps the window open so that it can
    // be closed after the blocker is gone.
    answerer.answers = {QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Yes};
    QString seaKey;
    {
        MainWindow w(options);
        showAndWait(w);
        seaKey = w.voyage().seaKey();
        setSailDry(w);
        w.onGameTick();
        ASSERT_EQ(answerer.seen.size(), 3);
        EXPECT_EQ(answerer.seen[0], "You lost this game!");
        EXPECT_TRUE(answerer.seen[1].startsWith("The records could not be saved")) << answerer.seen[1].toStdString();
        EXPECT_EQ(answerer.seen[2], "Play new game?");
        // The removal must come before the close, since closing is what tries the save again.
        ASSERT_TRUE(blocker.remove());
        w.close();
    }
    RecordStore records(options.dataFolder);
    records.load();
    const SeaRecords *sea = records.hall().sea(seaKey);
    ASSERT_NE(sea, nullptr);
    // One and not two: the failed save and the later one record the same loss once.
    EXPECT_EQ(sea->counts.of(Outcome::LostFuel), 1);
}

TEST(WindowHall, AWinsMedalStandsUnderItsSentenceAndBesideItsEntryInTheHall)
{
    // The home waters' medals: gold within 5:45 (tick 1,729), silver within 7:12 (tick 2,164).
    const struct {
        // The winning tick is added to this: 1728 makes 1,729, the last gold tick, and 1729 makes
        // 1,730, the first silver one. At 200 ms a tick those are 345.8 s and 346.0 s, which in
        // whole seconds are 5:45 and 5:46. Likewise 2163 still earns silver and 2164 earns bronze.
        int ticksBefore;  // sailed before the winning tick
        const char *note, *medal;
    } cases[] = {
        {0, "Gold medal \u2014 within 5:45", "Gold"},
        {1728, "Gold medal \u2014 within 5:45", "Gold"},
        {1729, "Silver medal \u2014 gold within 5:45", "Silver"},
        {2163, "Silver medal \u2014 gold within 5:45", "Silver"},
        {2164, "Bronze medal \u2014 silver within 7:12, gold within 5:45", "Bronze"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ticksBefore);
        QTemporaryDir data;
        MainWindow w(testWindow(data));
        showAndWait(w);
        part<QTimer>(w, "gameTimer")->stop();
        QString detail, medal;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                if (box->text() == "You are winner!")
                    detail = box->informativeText();
                box->button(box->standardButtons() & QMessageBox::No ? QMessageBox::Yes : QMessageBox::Ok)->click();
            } else if (auto *hall = qobject_cast<HallOfFameDialog *>(QApplication::activeModalWidget())) {
                auto *table = part<QTableWidget>(*hall, "table");
                // The hall opens with the new entry as its current row, so the medal is read from
                // there.
                medal = table->item(table->currentRow(), HallOfFameDialog::MedalColumn)->text();
                hall->reject();
            }
        });
        poll.start(5);
        part<QToolButton>(w, "goButton")->click();
        // Sets the count directly instead of sailing up to 2,164 ticks; the win then adds its own
        // tick.
        w.voyage().world().ship->ticksSailed = c.ticksBefore;
        winAtTheSecondPort(w);
        poll.stop();
        // The figures' line as it was, and the medal's under it.
        const QStringList lines = detail.split('\n');
        // Stops the test here if the medal's line is missing, before the lines are indexed.
        ASSERT_EQ(lines.size(), 2) << qPrintable(detail);
        EXPECT_TRUE(lines[0].startsWith("Won on reputation.")) << qPrintable(lines[0]);
        EXPECT_EQ(lines[1], QString::fromUtf8(c.note));
        EXPECT_EQ(medal, c.medal);
    }
}

TEST(WindowHall, CtrlHOpensTheHallOnTheSeaSailedAndTheSeaWaitsMeanwhile)
{
    QTemporaryDir data;
    MainWindow w(testWindow(data));
    showAndWait(w);
    bool seen = false;
    // Queued before the key press, because the press does not return until the hall is closed; the
    // timer fires inside the hall's own event loop.
    QTimer::singleShot(0, &w, [&] {
        auto *hall = qobject_cast<HallOfFameDialog *>(QApplication::activeModalWidget());
        // A failed assertion leaves only this lambda, so the check of seen after the key press is
        // what shows whether the hall opened.
        ASSERT_NE(hall, nullptr);
        seen = true;
        EXPECT_TRUE(w.isWaiting());
        EXPECT_FALSE(part<QTimer>(w, "gameTimer")->isActive());
        hall->reject();
    });
    QTest::keyClick(w.focusWidget(), Qt::Key_H, Qt::ControlModifier);
    EXPECT_TRUE(seen);
    EXPECT_FALSE(w.voyage().isPaused());
    // The timer is left running in this test, since its stopping under the hall and starting again
    // afterwards is what is checked.
    EXPECT_TRUE(part<QTimer>(w, "gameTimer")->isActive());
}

}  // namespace
