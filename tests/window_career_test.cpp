// The career in the window: a won voyage of the player's on a career sea
// keeps its medal, which opens the next sea in Game > Career; Sail there
// starts the player's voyage on it. Only the player's own voyages count.
#include "shell/career_dialog.h"
#include "shell/hall_of_fame_dialog.h"
#include "shell/main_window.h"
#include "storage/career_store.h"
#include "window_kit.h"

#include <QAction>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// What Game > Career showed: each row's sea and medal column.
struct CareerShown {
    QStringList seas, medals;
    bool stayedOpen = false;  // Sail left the dialog open: it was closed then
};

// Opens Game > Career, reads it, and presses Sail on the row given (or closes it, with -1).
CareerShown openCareerAndSail(MainWindow &w, int row)
{
    CareerShown shown;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<CareerDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll.stop();
        auto *list = part<QTreeWidget>(*dialog, "careerList");
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            shown.seas << list->topLevelItem(i)->text(0);
            shown.medals << list->topLevelItem(i)->text(2);
        }
        if (row < 0) {
            dialog->reject();
            return;
        }
        list->setCurrentItem(list->topLevelItem(row));
        part<QPushButton>(*dialog, "careerSail")->click();
        QTest::keyClick(list, Qt::Key_Return);
        shown.stayedOpen = dialog->isVisible();
        if (shown.stayedOpen)
            dialog->reject();
    });
    poll.start(5);
    part<QAction>(w, "careerAction")->trigger();
    return shown;
}

TEST(WindowCareer, AWinOnACareerSeaKeepsItsMedalAndOpensTheNextSeaToSail)
{
    QTemporaryDir data;
    MainWindow w(testWindow(data));
    DialogAnswerer answerer;
    answerer.answers = {QMessageBox::Ok, QMessageBox::Yes};  // the win, then "Play new game?"
    QTimer hallCloser;                                       // the win enters the hall, which opens on it
    QObject::connect(&hallCloser, &QTimer::timeout, [] {
        if (auto *hall = qobject_cast<HallOfFameDialog *>(QApplication::activeModalWidget()))
            hall->reject();
    });
    hallCloser.start(5);
    showAndWait(w);
    part<QTimer>(w, "gameTimer")->stop();

    const CareerShown before = openCareerAndSail(w, -1);
    ASSERT_EQ(before.seas.size(), 12);
    EXPECT_TRUE(before.seas[0].contains("Home waters"));
    EXPECT_TRUE(before.seas[2].contains("Long Passage")) << "marks first, then the chart's order";
    EXPECT_EQ(before.medals.mid(2, 2), (QStringList{"No medal yet", "Locked"}));

    winAtTheSecondPort(w);
    ASSERT_TRUE(waitFor([&] { return answerer.seen.contains("Play new game?"); }));
    CareerStore kept(data.path());
    kept.load();
    // A win at the second port comes well within the captain's median: gold.
    EXPECT_EQ(kept.medalOn(w.voyage().seaKey()), Medal::Gold) << "on disk, for the next start";

    const CareerShown after = openCareerAndSail(w, 3);
    EXPECT_EQ(after.medals.mid(0, 5), (QStringList{"Gold", "No medal yet", "No medal yet", "No medal yet", "Locked"}));
    EXPECT_TRUE(after.seas[3].contains("Coral Ring"));
    EXPECT_FALSE(after.stayedOpen);
    EXPECT_EQ(w.voyage().map(), 2) << "Coral Ring, the fourth in the career";
    EXPECT_TRUE(w.helm().keepsVoyage());
}

TEST(WindowCareer, ALockedSeaIsNeverSailedFromTheCareer)
{
    QTemporaryDir data;
    MainWindow w(testWindow(data));
    showAndWait(w);
    EXPECT_TRUE(openCareerAndSail(w, 11).stayedOpen);
    EXPECT_EQ(w.voyage().map(), 0) << "Sail is off on a locked sea";
}

}  // namespace
