// The hall of fame dialog, offscreen: the sea it opens on, its rows in rank
// order in the player's locale, the keyboard, the Watch button and the new
// entry's name.
#include "base/isolated.h"
#include "records_kit.h"
#include "shell/hall_of_fame_dialog.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A won voyage turned into a record with a fixed id, which editName can then be given. The money
// is 1250 plus the minute, which ties a cell to its record: minute 2 gives 1252. With no replay
// name there is nothing to watch.
RecordEntry entry(const char *id, const char *player, double average, int ticks, int minute, const char *replay = "")
{
    RecordEntry e = RecordEntry::fromVoyage(win(average, ticks), player, at(minute), replay);
    e.id = id;
    e.money = 1250 + minute;
    return e;
}

// Bay's wins go in as Rui, Ines, Ana and must come out by average: Ana 130.5, Rui 120, Ines
// 104.25, so Ines is row 2. Its two losses are counted but take no row. Atoll has a loss and
// nothing else, so it shows a count above an empty table. The tests below rest on these numbers.
HallOfFame sampleHall()
{
    HallOfFame hall;
    hall.add("bay", "Bay", entry("rui", "Rui", 120, 900, 0));
    hall.add("bay", "Bay", entry("ines", "Ines", 104.25, 375, 1, "voyage-1.svr"));
    hall.add("bay", "Bay", entry("ana", "Ana", 130.5, 1000, 2));
    hall.add("bay", "Bay", RecordEntry::fromVoyage(loss(Outcome::LostWreck), "Ines", at(3)));
    hall.add("bay", "Bay", RecordEntry::fromVoyage(loss(Outcome::LostFuel), "Ines", at(4)));
    hall.add("reef", "Reef", entry("solo", "Solo", 101, 600, 5));
    hall.add("atoll", "Atoll", RecordEntry::fromVoyage(loss(Outcome::LostReputation), "Ines", at(6)));
    return hall;
}

// Finds a child by type and object name. A missing part ends the whole run with its name, so
// callers use the pointer without a check; renaming a widget in the dialog means renaming it here
// too.
template <class T> T *part(QWidget &dialog, const char *name)
{
    T *found = dialog.findChild<T *>(name);
    if (!found)
        qFatal("no part %s", name);
    return found;
}

QStringList column(QTableWidget *table, int column)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << table->item(row, column)->text();
    return texts;
}

// The dialog shown and active, as the window opens it.
void showActive(HallOfFameDialog &dialog)
{
    dialog.show();
    // Keyboard focus needs an active window, so the focus checks depend on this wait. ASSERT_TRUE
    // leaves just this function; the calling test goes on after a failure.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
}

TEST(HallOfFameDialog, OpensOnTheGivenSeaWithItsRowsInRankOrderInThePlayersLocale)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    // The default is German only while the dialog is built and C again before anything is read, so
    // the German texts below show that the dialog took its locale at construction.
    QLocale::setDefault(german);
    HallOfFameDialog dialog(sampleHall(), "bay");
    QLocale::setDefault(QLocale::c());

    auto *seas = part<QListWidget>(dialog, "seaList");
    auto *table = part<QTableWidget>(dialog, "table");
    EXPECT_EQ(seas->currentItem()->text(), isolated("Bay"));
    EXPECT_EQ(dialog.currentSeaKey(), "bay");
    EXPECT_EQ(seas->item(0)->text(), isolated("Atoll"));
    EXPECT_EQ(column(table, HallOfFameDialog::RankColumn), QStringList({"1", "2", "3"}));
    EXPECT_EQ(column(table, HallOfFameDialog::NameColumn),
              QStringList({isolated("Ana"), isolated("Rui"), isolated("Ines")}));
    // One decimal, rounded: 104.25 becomes 104,3 and 120 keeps its zero.
    EXPECT_EQ(column(table, HallOfFameDialog::AverageColumn), QStringList({"130,5", "120,0", "104,3"}));
    // Five ticks make a second: Ana's 1000 ticks are 200 s, so 3:20; Ines's 375 are 75 s, so 1:15.
    EXPECT_EQ(column(table, HallOfFameDialog::TimeColumn), QStringList({"3:20", "3:00", "1:15"}));
    EXPECT_EQ(column(table, HallOfFameDialog::MoneyColumn), QStringList({"1.252", "1.250", "1.251"}));
    // Row 0 is Ana, recorded at minute 2. The expected text goes through local time, so the check
    // holds in any time zone.
    EXPECT_EQ(table->item(0, HallOfFameDialog::DateColumn)->text(),
              german.toString(at(2).toLocalTime(), QLocale::ShortFormat));
    EXPECT_EQ(part<QLabel>(dialog, "sailedCount")->text(), "5");
    EXPECT_EQ(part<QLabel>(dialog, "wonCount")->text(), "3");
    EXPECT_EQ(part<QLabel>(dialog, "lostReputationCount")->text(), "0");
    EXPECT_EQ(part<QLabel>(dialog, "lostWreckCount")->text(), "1");
    EXPECT_EQ(part<QLabel>(dialog, "lostFuelCount")->text(), "1");
    // The dialog is never shown here, so isVisible() would be false for any label; isVisibleTo()
    // tells whether it would appear with the dialog.
    EXPECT_FALSE(part<QLabel>(dialog, "emptyLabel")->isVisibleTo(&dialog));
}

TEST(HallOfFameDialog, OpensOnTheFirstSeaWhenTheGivenOneHasNoRecordsAndShowsZeroCountsWhenNoSeaHas)
{
    HallOfFameDialog some(sampleHall(), "never sailed");
    // An unknown key falls back to the top of the list, Atoll, whose lone loss gives a count of 1
    // and no rows.
    EXPECT_EQ(some.currentSeaKey(), "atoll");
    EXPECT_EQ(part<QTableWidget>(some, "table")->rowCount(), 0);
    EXPECT_EQ(part<QLabel>(some, "sailedCount")->text(), "1");

    HallOfFameDialog none(HallOfFame{}, "bay");
    EXPECT_EQ(none.currentSeaKey(), "");
    EXPECT_TRUE(part<QLabel>(none, "emptyLabel")->isVisibleTo(&none));
    for (const char *count : {"sailedCount", "wonCount", "lostReputationCount", "lostWreckCount", "lostFuelCount"})
        EXPECT_EQ(part<QLabel>(none, count)->text(), "0") << count;
}

TEST(HallOfFameDialog, IsUsableFromTheKeyboard)
{
    HallOfFameDialog dialog(sampleHall(), "bay");
    QSignalSpy watched(&dialog, &HallOfFameDialog::watchRequested);
    showActive(dialog);
    auto *table = part<QTableWidget>(dialog, "table");
    auto *seas = part<QListWidget>(dialog, "seaList");
    auto *watch = part<QPushButton>(dialog, "watchButton");
    ASSERT_EQ(QApplication::focusWidget(), table);
    EXPECT_FALSE(watch->isVisible());  // Ana's win has no replay

    QTest::keyClick(table, Qt::Key_Down);
    QTest::keyClick(table, Qt::Key_Down);
    EXPECT_EQ(table->currentRow(), 2);
    EXPECT_TRUE(watch->isVisible());  // Ines's has
    // Tab has to leave the table instead of stepping through its cells, and it reaches the button
    // only while that is visible: a hidden widget is passed over.
    QTest::keyClick(table, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), watch);
    QTest::keyClick(watch, Qt::Key_Space);
    EXPECT_EQ(watched.count(), 1);
    // The signal's first argument is the replay name of the chosen row; value() yields an empty
    // default if no signal came.
    EXPECT_EQ(watched.value(0).value(0).toString(), "voyage-1.svr");

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), seas);
    QTest::keyClick(seas, Qt::Key_Down);
    EXPECT_EQ(dialog.currentSeaKey(), "reef");
    EXPECT_EQ(column(table, HallOfFameDialog::NameColumn), QStringList{isolated("Solo")});
    EXPECT_FALSE(watch->isVisible());

    QTest::keyClick(seas, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

// Types text as keys that carry it, whatever its letters.
void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// A key, then the events it posted (the editor commits a name a moment
// after Return), as between two keys of a player.
void pressAndServe(QWidget *widget, Qt::Key key)
{
    QTest::keyClick(widget, key);
    QCoreApplication::processEvents();
}

// Keys typed into the new entry's name, and how the dialog is left.
struct NameEdit {
    const char *name;
    QString typed;
    // Runs inside the dialog's modal loop and must close the dialog, or exec() goes on until the
    // fallback timer.
    std::function<void(HallOfFameDialog &, QLineEdit *)> leave;
    QString expected;
};

// Each case types over the name "Ines" and then leaves in its own way. Rejecting the dialog in
// mid-edit still keeps the typed name, with its trailing spaces cut; Escape in the editor and a
// blank name both keep "Ines".
const NameEdit kNameEdits[] = {
    {"Return enters it, Escape then closes", "Marta",
     [](HallOfFameDialog &d, QLineEdit *editor) {
         pressAndServe(editor, Qt::Key_Return);
         EXPECT_TRUE(d.isVisible());  // the first Return only ends the edit
         pressAndServe(QApplication::focusWidget(), Qt::Key_Escape);
     },
     "Marta"},
    {"Escape cancels the edit", "Marta",
     [](HallOfFameDialog &d, QLineEdit *editor) {
         pressAndServe(editor, Qt::Key_Escape);
         EXPECT_TRUE(d.isVisible());  // the first Escape only ends the edit
         pressAndServe(QApplication::focusWidget(), Qt::Key_Escape);
     },
     "Ines"},
    {"closed while typing", QString::fromUtf8("Zé Ørsted  "), [](HallOfFameDialog &d, QLineEdit *) { d.reject(); },
     QString::fromUtf8("Zé Ørsted")},
    {"left blank, Return twice", "   ",
     [](HallOfFameDialog &, QLineEdit *editor) {
         pressAndServe(editor, Qt::Key_Return);
         pressAndServe(QApplication::focusWidget(), Qt::Key_Return);
     },
     "Ines"},
};

TEST(HallOfFameDialog, OpensWithTheNewEntrysNameReadyToEditAndReturnsIt)
{
    for (const NameEdit &edit : kNameEdits) {
        SCOPED_TRACE(edit.name);
        HallOfFameDialog dialog(sampleHall(), "reef");
        // The entry is found by its id, not by the player, and lies in Bay while the dialog opened
        // on Reef: the call has to change the sea too.
        dialog.editName("ines");
        EXPECT_EQ(dialog.currentSeaKey(), "bay");
        // Answered from inside the modal loop, as the window runs it.
        bool answered = false;
        // exec() blocks until the dialog closes, so the keys must come from a timer that its loop
        // serves. It looks every 5 ms until the name editor has the focus.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
            if (answered || !editor || editor->objectName() != "nameEditor")
                return;
            // Set before the keys go out, so that a later timeout does not type them again.
            answered = true;
            EXPECT_EQ(editor->text(), "Ines");
            EXPECT_EQ(part<QTableWidget>(dialog, "table")->currentRow(), 2);
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
            typeText(editor, edit.typed);
            edit.leave(dialog, editor);
        });
        poll.start(5);
        QTimer::singleShot(20000, &dialog, &QDialog::reject);  // only should the editor never open
        dialog.exec();
        EXPECT_TRUE(answered);
        EXPECT_EQ(dialog.editedName(), edit.expected);
    }
}

TEST(HallOfFameDialog, ShowsEveryColumnWholeWithRoomForTheNames)
{
    HallOfFameDialog dialog(sampleHall(), "bay");
    showActive(dialog);
    auto *table = part<QTableWidget>(dialog, "table");
    // A maximum of 0 means nothing to scroll: the columns fit the table's width together. The
    // checks below are the other side, that none was squeezed to get there.
    EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0);
    const int nameWidth = table->columnWidth(HallOfFameDialog::NameColumn);
    EXPECT_GE(nameWidth, table->fontMetrics().horizontalAdvance(QString(16, QChar('M'))));
    for (int column = 0; column < table->columnCount(); ++column) {
        SCOPED_TRACE(column);
        for (int row = 0; row < table->rowCount(); ++row)
            EXPECT_GE(table->columnWidth(column),
                      table->fontMetrics().horizontalAdvance(table->item(row, column)->text()));
    }
}

TEST(HallOfFameDialog, EachWinShowsTheMedalItEarnedOnItsSeaToTheEyeAndTheScreenReader)
{
    SeaMedals medals;
    // The bounds lie one tick apart and so test the edge: Rui's 900 ticks still earn silver and
    // miss gold by one, Ana's 1000 miss both, Ines's 375 earn gold.
    medals.add("bay", {900, 899});  // silver within 3:00, gold within 2:59
    HallOfFameDialog dialog(sampleHall(), medals, "bay");
    showActive(dialog);
    auto *table = part<QTableWidget>(dialog, "table");
    // Ana's 3:20, Rui's 3:00 at silver's last tick, Ines's 1:15.
    EXPECT_EQ(column(table, HallOfFameDialog::MedalColumn), QStringList({"Bronze", "Silver", "Gold"}));
    EXPECT_EQ(table->horizontalHeaderItem(HallOfFameDialog::MedalColumn)->text(), "Medal");
    QAccessibleInterface *access = QAccessible::queryAccessibleInterface(table);
    ASSERT_TRUE(access && access->tableInterface());
    QAccessibleInterface *cell = access->tableInterface()->cellAt(2, HallOfFameDialog::MedalColumn);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->text(QAccessible::Name), "Gold");
    // A sea without a proof: its win is bronze.
    part<QListWidget>(dialog, "seaList")->setCurrentRow(2);
    ASSERT_EQ(dialog.currentSeaKey(), "reef");
    EXPECT_EQ(column(table, HallOfFameDialog::MedalColumn), QStringList({"Bronze"}));
}

TEST(HallOfFameDialog, ShowsTimeSailedAsMinutesAndSeconds)
{
    const QLocale c = QLocale::c();
    EXPECT_EQ(HallOfFameDialog::timeSailed(0, c), "0:00");
    // Part seconds are dropped: 4 ticks are 0.8 s and show 0:00.
    EXPECT_EQ(HallOfFameDialog::timeSailed(4, c), "0:00");
    EXPECT_EQ(HallOfFameDialog::timeSailed(5 * 75, c), "1:15");
    // 18000 ticks are 3600 s: minutes run past the hour instead of starting an hours field.
    EXPECT_EQ(HallOfFameDialog::timeSailed(5 * 3600, c), "60:00");
}

}  // namespace
