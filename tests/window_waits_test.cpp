// The sea waits whenever the player cannot watch it: behind each of the
// game's dialogs and boxes, the sea editor, and while a menu is open, for
// every holder of the helm (a trial sail behind those it leaves open), the
// voyage's tick and a replay's position stand still and nothing is written
// (waiting is no pause); they move again once it closes. A won
// voyage whose hall opened after the win is whole: it verifies and can be
// watched from the hall.
#include "captain/captain.h"
#include "charts/sea_description.h"
#include "shell/choose_sea_dialog.h"
#include "shell/hall_of_fame_dialog.h"
#include "shell/main_window.h"
#include "shell/watch_voyage_dialog.h"
#include "storage/record_store.h"
#include "storage/voyage_check.h"
#include "storage/voyage_file.h"
#include "testkit.h"
#include "window_kit.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

constexpr char kKept[] = "20261201-000000-000-0001.voyage";

QString keepVoyage(const QTemporaryDir &data, const VoyageLog &log)
{
    QDir(data.path()).mkpath("voyages");
    const QString path = QDir(data.filePath("voyages")).filePath(kKept);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(serializeVoyage(log));
    return path;
}

// What moves while the sea sails: the voyage's ticks (a replay's position too).
int ticksOf(const MainWindow &w)
{
    return w.voyage().world().ship->ticksSailed;
}

// Serves events for a while, as a player looking at a dialog would let time pass.
void letTimePass(int milliseconds)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

struct Wait {
    const char *name;
    std::function<void(MainWindow &)> open;  // returns once it has been closed
    bool inTrial = true;                     // open while a trial sails (the others start something else)
};

// Opens each wait; the check runs inside it, then it is closed.
const std::vector<Wait> &waits()
{
    static const std::vector<Wait> all = {
        {"How to Play", [](MainWindow &w) { part<QAction>(w, "helpAction")->trigger(); }},
        {"About", [](MainWindow &w) { part<QAction>(w, "aboutAction")->trigger(); }},
        {"About Qt", [](MainWindow &w) { part<QAction>(w, "aboutQtAction")->trigger(); }},
        {"the hall", [](MainWindow &w) { part<QAction>(w, "hallAction")->trigger(); }, false},
        {"the chooser", [](MainWindow &w) { part<QAction>(w, "chooseSeaAction")->trigger(); }, false},
        {"the watch list", [](MainWindow &w) { part<QAction>(w, "watchAction")->trigger(); }, false},
        {"the sea editor", [](MainWindow &w) { part<QAction>(w, "makeSeaAction")->trigger(); }, false},
        {"the totals", [](MainWindow &w) { part<QAction>(w, "totalsAction")->trigger(); }, false},
        {"the career", [](MainWindow &w) { part<QAction>(w, "careerAction")->trigger(); }, false},
        {"the race's list", [](MainWindow &w) { part<QAction>(w, "raceAction")->trigger(); }, false},
        {"the logbook's file", [](MainWindow &w) { part<QAction>(w, "logbookAction")->trigger(); }, false},
        {"the Game menu",
         [](MainWindow &w) {
             QMenu *game = w.menuBar()->actions().first()->menu();
             game->popup(QPoint(0, 0));
             QCoreApplication::processEvents();
         }},
    };
    return all;
}

TEST(Waits, TheSeaWaitsBehindEveryDialogAndMenuForEveryHolderAndSailsOnAfter)
{
    RecordedGame recorded(21, 400);
    for (const char *holder : {"player", "demo", "replay", "trial"}) {
        for (const Wait &wait : waits()) {
            if (std::string(holder) == "trial" && !wait.inTrial)
                continue;
            SCOPED_TRACE(std::string(holder) + " × " + wait.name);
            QTemporaryDir data;
            const QString kept = keepVoyage(data, recorded.log());
            MainWindow w(testWindow(data));
            showAndWait(w);
            if (std::string(holder) == "demo")
                part<QAction>(w, "demoAction")->trigger();
            if (std::string(holder) == "replay") {
                w.watchVoyage(kept);
                for (int i = 0; i < 3; ++i)
                    part<QAction>(w, "fasterAction")->trigger();  // 8x: a beat every 25 ms
            } else if (std::string(holder) == "trial") {
                Chart chart;
                chart.loadFile(shippedChartPath());
                w.sailTrial(describeMap(chart, 0), [] {});
                QTest::keyClick(w.focusWidget(), Qt::Key_Up);
            } else if (std::string(holder) == "player") {
                QTest::keyClick(w.focusWidget(), Qt::Key_Up);  // the player's voyage: a command
            }
            ASSERT_TRUE(isHeldBy(w, holder));
            int before = -1, after = -2;
            bool waited = false, paused = true, ticking = true;
            QTimer inside;
            QObject::connect(&inside, &QTimer::timeout, [&] {
                QWidget *open = QApplication::activeModalWidget();
                if (!open)
                    open = QApplication::activePopupWidget();
                if (!open || !open->isVisible() || before >= 0)
                    return;
                before = ticksOf(w);
                waited = w.isWaiting();
                paused = w.voyage().isPaused();
                ticking = part<QTimer>(w, "gameTimer")->isActive();
                letTimePass(300);  // a dozen beats at 8x, a tick or two at 1x
                after = ticksOf(w);
                if (auto *dialog = qobject_cast<QDialog *>(open))
                    dialog->reject();
                else
                    open->close();
            });
            inside.start(5);
            wait.open(w);
            ASSERT_TRUE(waitFor([&] { return after >= 0; }));
            inside.stop();
            EXPECT_TRUE(waited);
            EXPECT_EQ(after, before) << "the sea stood still";
            EXPECT_FALSE(paused) << "waiting is no pause: nothing is written";
            EXPECT_FALSE(ticking);
            // Closed: it sails on as it was.
            QCoreApplication::processEvents();
            EXPECT_FALSE(w.isWaiting());
            EXPECT_TRUE(isHeldBy(w, holder));
            EXPECT_TRUE(waitFor([&] { return ticksOf(w) > after; })) << "and sails on";
        }
    }
}

TEST(Waits, AReplayWithHelpOpenForAWhileReachesItsEndWithEveryHashMatching)
{
    QTemporaryDir data;
    RecordedGame recorded(23, 600);
    MainWindow w(testWindow(data));
    showAndWait(w);
    w.watchVoyage(keepVoyage(data, recorded.log()));
    for (int i = 0; i < 3; ++i)
        part<QAction>(w, "fasterAction")->trigger();
    ASSERT_TRUE(waitFor([&] { return ticksOf(w) > 20; }));
    DialogAnswerer answerer;
    int polls = 0;
    answerer.closeWhen = [&] { return ++polls > 80; };  // about 400 ms: sixteen beats at 8x
    QTest::keyClick(w.focusWidget(), Qt::Key_F1);
    ASSERT_EQ(answerer.seen.size(), 1);
    EXPECT_TRUE(answerer.seen[0].contains("F1"));
    QCoreApplication::processEvents();  // the window active again, as a desktop makes it
    QTest::keyClick(w.focusWidget(), Qt::Key_End);
    EXPECT_EQ(answerer.seen.size(), 1) << answerer.seen.join('|').toStdString();
    EXPECT_EQ(stateHash(w.voyage().world()), stateHash(recorded.f.world));
}

TEST(Waits, AWinWhoseHallOpenedAfterItVerifiesAndIsWatchedFromTheHall)
{
    QTemporaryDir data;
    MainWindow w(testWindow(data, 7));
    showAndWait(w);
    part<QTimer>(w, "gameTimer")->stop();  // the test's own ticks
    auto &voyage = const_cast<Voyage &>(w.voyage());
    Captain captain(voyage, voyage);  // the player's hands, sailing well
    QStringList seen;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget *open = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(open)) {
            seen << box->text();
            box->button(box->standardButtons() & QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::Ok)->click();
        } else if (auto *hall = qobject_cast<HallOfFameDialog *>(open)) {
            seen << hall->windowTitle();
            letTimePass(50);
            hall->accept();
        }
    });
    answer.start(5);
    for (int t = 0; t < 20000 && !seen.contains("Play new game?"); ++t) {
        captain.act();
        w.onGameTick();
    }
    ASSERT_EQ(seen, (QStringList{"You are winner!", "Hall of Fame", "Play new game?"}));
    RecordStore records(data.path());
    records.load();
    const SeaRecords *sea = records.hall().sea(w.voyage().seaKey());
    ASSERT_NE(sea, nullptr);
    ASSERT_EQ(sea->best.size(), 1u);
    const QString file = QDir(data.filePath("voyages")).filePath(sea->best[0].replay);
    const VoyageCheck check = checkVoyageFile(file, ImageList::loadGamePictures());
    EXPECT_TRUE(check.fits) << check.line.toStdString();
    EXPECT_TRUE(check.line.startsWith("ok: won at tick")) << check.line.toStdString();

    // From the hall: watched to its end, every hash the same.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto *hall = qobject_cast<HallOfFameDialog *>(QApplication::activeModalWidget())) {
            part<QTableWidget>(*hall, "table")->setCurrentCell(0, 0);
            part<QPushButton>(*hall, "watchButton")->click();
        }
    });
    watch.start(5);
    QCoreApplication::processEvents();
    QTest::keyClick(w.focusWidget(), Qt::Key_H, Qt::ControlModifier);
    ASSERT_TRUE(waitFor([&] { return isHeldBy(w, "replay"); }));
    watch.stop();
    const int boxes = seen.size();
    QTest::keyClick(w.focusWidget(), Qt::Key_End);
    EXPECT_EQ(seen.size(), boxes) << seen.join('|').toStdString();
    EXPECT_TRUE(part<QLabel>(w, "statusLabel")->text().contains("Replay")) << "it ended where it was won";
}

}  // namespace
