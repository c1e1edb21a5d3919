// The career's dialog, offscreen: its seas in the order given with their
// medals, locked seas saying what opens them and never sailed, Sail and
// Return on an open one, and what a screen reader reads of each row.
#include "shell/career_dialog.h"

#include <QAccessible>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// The map numbers start at 10 so that a map number can't pass for a row: row 2 is map 12. The
// marks are 1 + i / 2, so they run 1, 1, 2, 2, 3, 3 down the list.
std::vector<CareerSea> sampleCareer()
{
    // Four open (one medal won), two locked.
    const std::vector<Medal> medals{Medal::Gold, Medal::None, Medal::None, Medal::None, Medal::None, Medal::None};
    // The locks come from the career's own rule, not from a table here. With one medal won, rows 0
    // to 3 are open, row 4 lacks one medal and row 5 lacks two.
    const std::vector<CareerPlace> places = careerPlaces(medals);
    std::vector<CareerSea> seas;
    const char *names[] = {"Bay", "Reach", "Ring", "Passage", "Narrows", "Reef"};
    for (int i = 0; i < 6; ++i)
        seas.push_back({10 + i, names[i], 1 + i / 2, medals[size_t(i)], places[size_t(i)]});
    return seas;
}

QTreeWidget *listOf(CareerDialog &dialog)
{
    return dialog.findChild<QTreeWidget *>("careerList");
}

TEST(CareerDialog, ListsTheSeasInOrderWithTheirMedalsAndLocks)
{
    CareerDialog dialog(sampleCareer(), -1);
    dialog.show();
    QTreeWidget *list = listOf(dialog);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->topLevelItemCount(), 6);
    const QStringList medals{"Gold", "No medal yet", "No medal yet", "No medal yet", "Locked", "Locked"};
    for (int row = 0; row < 6; ++row) {
        EXPECT_TRUE(list->topLevelItem(row)->text(0).contains(sampleCareer()[size_t(row)].name)) << row;
        // Rows 1 to 5 all hold Medal::None; the text tells an open sea without a medal from a
        // locked one.
        EXPECT_EQ(list->topLevelItem(row)->text(2), medals[row]) << row;
    }
    // The first sea has a mark of 1, shown as one filled dot out of five.
    EXPECT_EQ(list->topLevelItem(0)->text(1), QString::fromUtf8("●○○○○"));
    EXPECT_TRUE(dialog.findChild<QLabel *>("careerIntro")->text().contains("1 of 6"));
    // Each row's figures every column in sight, no scroll bar sideways.
    for (int c = 0; c < list->columnCount(); ++c)
        EXPECT_GE(list->columnWidth(c), list->header()->sectionSizeHint(c)) << c;
}

TEST(CareerDialog, ALockedSeaSaysWhatOpensItAndCannotBeSailed)
{
    const struct {
        int row;
        bool sails;
        const char *says;
    } cases[] = {
        {0, true, "Won with Gold. Sail it again for a better medal."},
        {1, true, "Open: a win here gives a medal and opens the next sea."},
        {4, false, "Locked. Medals still to win before it opens: 1."},
        {5, false, "Locked. Medals still to win before it opens: 2."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row);
        CareerDialog dialog(sampleCareer(), -1);
        dialog.show();
        QTreeWidget *list = listOf(dialog);
        auto *sail = dialog.findChild<QPushButton *>("careerSail");
        // Making a row current is enough to bring the state line and the Sail button up to date;
        // nothing is clicked.
        list->setCurrentItem(list->topLevelItem(c.row));
        EXPECT_EQ(dialog.findChild<QLabel *>("careerState")->text(), c.says);
        EXPECT_EQ(sail->isEnabled(), c.sails);
        // The row carries the same sentence as the label, so a screen reader hears why a sea is
        // locked.
        EXPECT_EQ(list->topLevelItem(c.row)->data(0, Qt::AccessibleDescriptionRole).toString(), c.says);
        // Return goes to the list, not to the button, so a disabled button alone would not stop
        // it. On a locked row the dialog must stay as it was: its result is still Rejected, which
        // is also a new dialog's value, and no map is chosen.
        QTest::keyClick(list, Qt::Key_Return);
        EXPECT_EQ(dialog.result(), c.sails ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(dialog.chosenMap(), c.sails ? 10 + c.row : -1);
    }
}

TEST(CareerDialog, OpensOnTheSeaSailedWhenItIsOpenAndOnTheFirstOtherwise)
{
    // Map 12 is row 2 and open, so it is selected. Map 15 is row 5 and locked, and -1 names no
    // sea, so both fall back to row 0.
    for (const auto &[current, row] : {std::pair{12, 2}, std::pair{15, 0}, std::pair{-1, 0}}) {
        CareerDialog dialog(sampleCareer(), current);
        EXPECT_EQ(listOf(dialog)->currentIndex().row(), row) << current;
        // Sail is pressed without touching the list, so the row selected on opening must already
        // be one that can be sailed.
        dialog.findChild<QPushButton *>("careerSail")->click();
        EXPECT_EQ(dialog.chosenMap(), 10 + row);
    }
}

TEST(CareerDialog, AScreenReaderReadsTheListByNameAndEachMarkAsWords)
{
    CareerDialog dialog(sampleCareer(), -1);
    dialog.show();
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(listOf(dialog));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->text(QAccessible::Name), "Career");
    QStringList texts;
    // The names are gathered first and only searched afterwards, so the test doesn't rest on the
    // position a cell has among the list's children. The difficulty must be found as words, not as
    // the dots the column shows.
    for (int i = 0; i < list->childCount(); ++i)
        texts << list->child(i)->text(QAccessible::Name);
    EXPECT_TRUE(texts.contains("Difficulty 1 of 5"));
    EXPECT_TRUE(texts.contains("Locked"));
}

}  // namespace
