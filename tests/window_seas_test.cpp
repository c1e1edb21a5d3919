// The seas in the window: Choose Sea lists the chart's seas with their
// pictures, marks and bests and sails the one chosen; the captain's demo
// sails in the window, shown on the controls, counted nowhere, and any key
// returns to a voyage of the player's.
#include "charts/sea_description.h"
#include "shell/choose_sea_dialog.h"
#include "shell/main_window.h"
#include "shell/speed_lever.h"
#include "storage/record_store.h"
#include "storage/voyage_writer.h"
#include "window_kit.h"

#include <QAccessible>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <gtest/gtest.h>

namespace {

// Answers the chooser from inside its loop: records what it shows, then
// keys its way to a sea (or Escape).
struct ChooserAnswer {
    explicit ChooserAnswer(std::vector<Qt::Key> toPress) : keys(std::move(toPress)) {}
    std::vector<Qt::Key> keys;
    // Both keep these values if the queued answer never ran or found no chooser. No test that
    // reads them expects 0 rows or row -1, so a chooser that did not open fails the test instead
    // of passing unnoticed.
    int shown = 0, current = -1;
    QString firstText, character;
    bool pictures = false;
    // Call this before the key or action that opens the chooser. That call does not return until
    // the dialog closes, so the zero timer fires inside the dialog's own event loop and the answer
    // comes from there. The lambda holds this object by pointer, so the object must outlive that
    // call.
    void arm(QWidget &w)
    {
        QTimer::singleShot(0, &w, [this] {
            auto *dialog = qobject_cast<ChooseSeaDialog *>(QApplication::activeModalWidget());
            // A failed assertion here returns from the lambda only. The test itself runs on, with
            // the fields at their starting values.
            ASSERT_NE(dialog, nullptr);
            auto *list = part<QListWidget>(*dialog, "seaList");
            shown = list->count();
            current = list->currentRow();
            firstText = list->item(0)->text();
            pictures = !list->item(11)->icon().isNull();
            for (Qt::Key key : keys) {
                // The description has to be read before Return is sent, because Return ends the
                // choice. By then the arrow keys have moved the selection, so the label speaks of
                // the chosen sea and not of the one the chooser opened on. With Escape alone it
                // stays empty.
                if (key == Qt::Key_Return)
                    character = part<QLabel>(*dialog, "characterLabel")->text();
                QTest::keyClick(list, key);
            }
        });
    }
};

// Two boxes follow one another within a single key click: the chooser, answered by ChooserAnswer,
// then the question about the voyage, answered by DialogAnswerer. Right pressed twice moves from
// row 0 to row 2, Coral Ring.
TEST(WindowSeas, ChooseSeaListsEverySeaAndSailsTheChosenOneAfterAsking)
{
    QTemporaryDir data;
    MainWindow w(testWindow(data));
    showAndWait(w);
    ChooserAnswer answer({Qt::Key_Right, Qt::Key_Right, Qt::Key_Return});
    answer.arm(w);
    DialogAnswerer question;
    question.answers = {QMessageBox::Yes};
    QTest::keyClick(w.focusWidget(), Qt::Key_Up);  // a command: the voyage is worth asking about
    QTest::keyClick(w.focusWidget(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(answer.shown, 12);
    EXPECT_EQ(answer.current, 0);
    EXPECT_TRUE(answer.pictures);
    // The lines are the name, the difficulty marks (one of five filled) and the medal times. There
    // is no fourth line, since nothing has been won in this fresh data folder.
    EXPECT_EQ(answer.firstText, isolated("Home waters") + QString::fromUtf8("\n\u25cf\u25cb\u25cb\u25cb\u25cb"
                                                                            "\nGold 5:45 \u00b7 silver 7:12"));
    EXPECT_EQ(answer.character, "a ring of islands round a reef") << "what the chosen sea is like";
    EXPECT_EQ(question.seen, QStringList{"Abandon this voyage and start a new one?"});
    EXPECT_EQ(w.voyage().sea().name, "Coral Ring");
    EXPECT_EQ(part<QLabel>(w, "statusLabel")->text(), isolated("Coral Ring"));
    EXPECT_FALSE(w.voyage().isPaused());
    // A new game sails the same sea.
    setSailDry(w);
    // The first answer closes the box that tells the loss, the second accepts the new game.
    question.answers = {QMessageBox::Ok, QMessageBox::Yes};
    w.onGameTick();
    EXPECT_EQ(w.voyage().sea().name, "Coral Ring");
}

TEST(WindowSeas, ChooseSeaShowsEachSeasMedalTimesAndTheBestMedalWonOnIt)
{
    QTemporaryDir data;
    Chart chart;
    chart.loadFile(chartFileName());
    {
        // Two wins of the home waters kept in the hall: a bronze and a silver.
        RecordStore records(data.path());
        records.load();
        // Wins are filed under a hash of the sea's description, not under its name. The key is
        // therefore worked out from the same chart that the window will load.
        const QString home = seaHash(describeMap(chart, 0));
        // At the timer's 200 ms a tick, 4000 ticks are 800 s or 13:20, past the silver time of
        // 7:12, so a bronze. 2000 ticks are 400 s or 6:40, between 5:45 and 7:12, so a silver. The
        // better one is added last, and the row must show that one alone.
        for (const int ticks : {4000, 2000}) {
            VoyageEnd end;
            end.outcome = Outcome::Won;
            end.average = 101;
            end.ticksSailed = ticks;
            records.add(home, "Home waters", end, "Ana", QDateTime(QDate(2026, 12, 31), QTime(12, 0), Qt::UTC));
        }
    }
    MainWindow w(testWindow(data));
    showAndWait(w);
    QString home, reach, homeTip, homeSpoken;
    // The texts are copied out while the dialog is open, as its list is only reached through the
    // active modal widget. Rejecting it then lets the key click below return.
    QTimer::singleShot(0, &w, [&] {
        auto *dialog = qobject_cast<ChooseSeaDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto *list = part<QListWidget>(*dialog, "seaList");
        home = list->item(0)->text();
        reach = list->item(1)->text();
        homeTip = list->item(0)->toolTip();
        QAccessibleInterface *access = QAccessible::queryAccessibleInterface(list);
        // Without an accessible interface homeSpoken stays empty, and the last expectation fails
        // and prints it.
        if (access && access->childCount() > 0)
            homeSpoken = access->child(0)->text(QAccessible::Name);
        dialog->reject();
    });
    QTest::keyClick(w.focusWidget(), Qt::Key_O, Qt::ControlModifier);
    // mid(2) drops the name and the marks. What is left must match in full, so the single line
    // left for the second sea also shows that a sea never won has no medal line.
    EXPECT_EQ(home.split('\n').mid(2), (QStringList{QString::fromUtf8("Gold 5:45 \u00b7 silver 7:12"),
                                                    QString::fromUtf8("Silver \u2713  best 101.0")}));
    EXPECT_EQ(reach.split('\n').mid(2), QStringList{QString::fromUtf8("Gold 5:49 \u00b7 silver 7:17")});
    EXPECT_EQ(homeTip, "Difficulty 1 of 5\nGold: a win within 5:45. Silver: within 7:12. Bronze: any win.");
    // A screen reader hears the medal won.
    EXPECT_TRUE(homeSpoken.contains(QString::fromUtf8("Silver \u2713"))) << qPrintable(homeSpoken);
}

// The map number is also the row in the chooser: map 3 is row 3. Equal hashes before and after
// show that opening and leaving the chooser changed nothing in the world.
TEST(WindowSeas, EscapeKeepsTheVoyageAndTheMapAskedForIsPreselected)
{
    QTemporaryDir data;
    WindowOptions options = testWindow(data);
    options.map = 3;
    MainWindow w(options);
    showAndWait(w);
    EXPECT_EQ(w.voyage().sea().name, "Long Passage");
    const std::uint64_t before = stateHash(w.voyage().world());
    ChooserAnswer answer({Qt::Key_Escape});
    answer.arm(w);
    QTest::keyClick(w.focusWidget(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(answer.current, 3);
    EXPECT_EQ(stateHash(w.voyage().world()), before);
    EXPECT_FALSE(w.voyage().isPaused());
}

TEST(WindowSeas, TheDemoSailsShownOnTheControlsCountedNowhereAndAKeyEndsIt)
{
    QTemporaryDir data;
    MainWindow w(testWindow(data));
    showAndWait(w);
    part<QTimer>(w, "gameTimer")->stop();  // the test's own ticks
    DialogAnswerer question;
    question.answers = {QMessageBox::Yes};
    part<QAction>(w, "demoAction")->trigger();
    ASSERT_TRUE(isHeldBy(w, "demo"));
    EXPECT_EQ(part<QLabel>(w, "statusLabel")->text(),
              isolated("Home waters") + QString::fromUtf8("  \u00b7  Demo \u2014 press any key to take the helm"));
    // The captain sails until a game of its ends, and on into the next.
    int endedAt = -1;
    // ticksSailed grows within a game and starts again with the next, so a fall from one tick to
    // the next marks a game's end. The ship is looked up anew each time because a new game may
    // bring a new world. The limit of 8000 keeps a captain who never finishes from hanging the
    // test.
    for (int t = 0; t < 8000 && endedAt < 0; ++t) {
        const int sailed = w.voyage().world().ship->ticksSailed;
        w.onGameTick();
        if (w.voyage().world().ship->ticksSailed < sailed)
            endedAt = t;
    }
    ASSERT_GE(endedAt, 0) << "the captain's game ended";
    EXPECT_EQ(part<SpeedLever>(w, "speedLever")->value(), int(w.voyage().world().ship->speed));
    EXPECT_TRUE(isHeldBy(w, "demo"));
    // A second store on the same folder reads what is on disk, whatever the window holds in
    // memory.
    RecordStore records(data.path());
    records.load();
    EXPECT_TRUE(records.hall().isEmpty()) << "the demo's games are not the player's";
    EXPECT_TRUE(VoyageWriter::list(QDir(data.path()).filePath("voyages")).empty());
    // A key: the player's own new voyage.
    QTest::keyClick(w.focusWidget(), Qt::Key_Space);
    QCoreApplication::processEvents();
    EXPECT_FALSE(isHeldBy(w, "demo"));
    EXPECT_TRUE(w.voyage().isUnderWay());
    EXPECT_EQ(part<QLabel>(w, "statusLabel")->text(), isolated("Home waters"));
}

TEST(WindowSeas, ASeaChosenDuringTheDemoStartsOneVoyageOnIt)
{
    QTemporaryDir data;
    {
        // The window lives in a block of its own so that it is closed and destroyed before the
        // voyages folder is read.
        MainWindow w(testWindow(data));
        showAndWait(w);
        part<QTimer>(w, "gameTimer")->stop();
        DialogAnswerer question;
        question.answers = {QMessageBox::Yes};
        part<QAction>(w, "demoAction")->trigger();
        ASSERT_TRUE(isHeldBy(w, "demo"));
        // One step right from row 0 is row 1, Open Reach.
        ChooserAnswer answer({Qt::Key_Right, Qt::Key_Return});
        answer.arm(w);
        part<QAction>(w, "chooseSeaAction")->trigger();  // the menus work during the demo
        EXPECT_FALSE(isHeldBy(w, "demo"));
        EXPECT_EQ(w.voyage().sea().name, "Open Reach");
        part<QAction>(w, "setSailAction")->trigger();  // a command: the voyage is kept
        w.onGameTick();
        w.close();
    }
    QStringList seas;
    for (const VoyageSummary &kept : VoyageWriter::list(QDir(data.path()).filePath("voyages")))
        seas << kept.seaName;
    // Comparing the whole list checks the count as well as the name: a voyage kept on the demo's
    // sea would add a second entry.
    EXPECT_EQ(seas, QStringList{"Open Reach"}) << "no voyage begun and dropped on the demo's sea";
}

}  // namespace
