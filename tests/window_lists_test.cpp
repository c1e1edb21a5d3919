// The lists of a thousand files: Watch Voyage and Choose Sea show at once
// and fill in behind, every good file with its figures or picture, every
// bad one (a FIFO, a huge file, broken contents, a folder) named with why,
// and a file changed since it was last listed read again.
#include "base/isolated.h"
#include "charts/chart.h"
#include "charts/chart_file.h"
#include "charts/sea_description.h"
#include "shell/choose_sea_dialog.h"
#include "shell/hall_of_fame_dialog.h"
#include "shell/main_window.h"
#include "shell/watch_voyage_dialog.h"
#include "storage/list_cache.h"
#include "storage/voyage_file.h"
#include "testkit.h"
#include "window_kit.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTimer>
#include <QTreeWidget>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The columns of the voyage list in the order the rows show them. Unscoped, so each converts to
// the int that text() and toolTip() take. The sea's column also carries the file name under
// Qt::UserRole.
enum VoyageColumn { SeaColumn, DateColumn, OutcomeColumn, LengthColumn };

// Replaces whatever stood at the path. The file is closed and flushed on return, so a caller may
// stat it or set its times straight after. A failed ASSERT leaves only this helper, not the test
// that called it.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The files that are no voyage, by name, and what their row's tooltip says.
struct Hostile {
    const char *name;
    const char *why;
};
// makeHostileVoyages() picks these by index, so their order is fixed: pipe, huge, broken, folder.
// The names begin with 1999, before the good files' 2026, so none of them is the newest.
constexpr Hostile kHostileVoyages[] = {
    {"19990101-pipe.voyage", "it is a named pipe, not a regular file"},
    {"19990102-huge.voyage", "The voyage file is larger than the 16 MiB a voyage may be."},
    {"19990103-broken.voyage", "This is not a voyage file."},
    {"19990104-folder.voyage", "it is a folder"},
};

void makeHostileVoyages(const QDir &dir)
{
    // Opening a FIFO for reading blocks until a writer comes, and none ever does here: a list that
    // simply opened it would hang.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(kHostileVoyages[0].name)).constData(), 0600), 0);
    QFile huge(dir.filePath(kHostileVoyages[1].name));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    // One byte over the limit, the smallest size that must be refused.
    ASSERT_TRUE(huge.resize(kMaxVoyageBytes + 1));  // sparse: nothing written
    huge.close();
    writeFile(dir.filePath(kHostileVoyages[2].name), "<MAP><ISLE x=\"3\"</MAP>\n");
    ASSERT_TRUE(dir.mkdir(kHostileVoyages[3].name));
}

// Keyed by file name, so the checks don't depend on how the list sorts. The items still belong to
// the list: the map is good only while its dialog lives.
std::map<QString, const QTreeWidgetItem *> rowsByFile(const QTreeWidget &list)
{
    std::map<QString, const QTreeWidgetItem *> rows;
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        rows[list.topLevelItem(i)->data(SeaColumn, Qt::UserRole).toString()] = list.topLevelItem(i);
    return rows;
}

// Both rounds share one cache folder: the first dialog starts with it empty, the second meets what
// the first left there. The same checks must hold either way.
TEST(Lists, WatchVoyageListsAThousandVoyagesAtOnceAndNamesEveryBadFile)
{
    QTemporaryDir data;
    const QDir dir(data.path());
    ASSERT_TRUE(dir.mkpath("voyages"));
    const QDir voyages(dir.filePath("voyages"));
    // Two real voyages, each kept many times: one that ends, one cut short unfinished.
    RecordedGame ended(7, 3000), cut(5, 200);
    // The checks below rest on this difference: the ended voyage's outcome is read from its end
    // record, and the cut one must be listed as "Unfinished".
    ASSERT_TRUE(ended.log().end());
    ASSERT_FALSE(cut.log().end());
    const QByteArray endedBytes = serializeVoyage(ended.log()), cutBytes = serializeVoyage(cut.log());
    constexpr int kGood = 1000;
    // Zero-padded to six digits, so the order of names is the order of numbers. Odd numbers hold
    // the ended voyage and even ones the cut: the last, 2026000999, is an ended one, which is why
    // the first row must show that outcome.
    for (int i = 0; i < kGood; ++i)
        writeFile(voyages.filePath(QString("2026%1.voyage").arg(i, 6, 10, QChar('0'))), i % 2 ? endedBytes : cutBytes);
    makeHostileVoyages(voyages);
    const QString endedLabel = WatchVoyageDialog::outcomeText(static_cast<Outcome>(ended.log().end()->value));
    const ListCache cache(dir.filePath("cache"));
    for (const char *round : {"cold", "from the cache"}) {
        WatchVoyageDialog dialog(voyages.path(), cache);
        auto *list = dialog.findChild<QTreeWidget *>("voyageList");
        // Checked before the test serves any events: all 1004 rows, good and bad, must exist as
        // soon as the dialog is constructed, even if their figures come later.
        ASSERT_EQ(list->topLevelItemCount(), kGood + int(std::size(kHostileVoyages))) << round;
        // The first screenful is there as the window shows; the rest comes.
        EXPECT_EQ(list->topLevelItem(0)->text(OutcomeColumn), endedLabel) << round;
        EXPECT_EQ(dialog.chosenFile(), "2026000999.voyage") << round << ": the newest";
        ASSERT_TRUE(waitFor([&] { return dialog.isFilled(); })) << round;
        const auto rows = rowsByFile(*list);
        for (int i = 0; i < kGood; ++i) {
            // at() throws on a missing file, so a voyage left out of the list fails the test
            // instead of adding an empty row.
            const QTreeWidgetItem *row = rows.at(QString("2026%1.voyage").arg(i, 6, 10, QChar('0')));
            EXPECT_EQ(row->text(SeaColumn), isolated("Home waters")) << round << " " << i;
            EXPECT_EQ(row->text(OutcomeColumn), i % 2 ? endedLabel : "Unfinished") << round << " " << i;
            EXPECT_EQ(row->text(LengthColumn),
                      HallOfFameDialog::timeSailed(i % 2 ? ended.log().lastTick() : cut.log().lastTick(), QLocale()))
                << round << " " << i;
        }
        for (const Hostile &bad : kHostileVoyages) {
            const QTreeWidgetItem *row = rows.at(bad.name);
            EXPECT_EQ(row->text(SeaColumn), isolated(bad.name)) << round;
            EXPECT_EQ(row->text(OutcomeColumn), "Cannot be watched") << round << " " << bad.name;
            EXPECT_TRUE(row->toolTip(OutcomeColumn).contains(bad.why))
                << round << " " << bad.name << ": " << row->toolTip(OutcomeColumn).toStdString();
            // A disabled row can't be selected, so a file that cannot be read can't be chosen for
            // watching.
            EXPECT_FALSE(row->flags() & Qt::ItemIsEnabled) << round << " " << bad.name;
        }
    }
}

// The file is rewritten in place with its size, access time and modification time as before. What
// still differs is its contents and its status change time, which utimensat() cannot set back.
TEST(Lists, AVoyageChangedSinceItWasListedIsReadAgainEvenAtItsOldSizeAndTime)
{
    QTemporaryDir data;
    const QDir dir(data.path());
    RecordedGame game(7, 3000);
    const QByteArray bytes = serializeVoyage(game.log());
    const QString path = dir.filePath("20260101.voyage");
    writeFile(path, bytes);
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &before), 0);
    const ListCache cache(dir.filePath("cache"));
    // Each call builds a new dialog on the same cache, so the second call meets the first one's
    // entry. The lambda returns a value, where ASSERT would not compile, hence the EXPECT.
    const auto outcomeOf = [&] {
        WatchVoyageDialog dialog(dir.path(), cache);
        EXPECT_TRUE(waitFor([&] { return dialog.isFilled(); }));
        return dialog.findChild<QTreeWidget *>("voyageList")->topLevelItem(0)->text(OutcomeColumn);
    };
    EXPECT_EQ(outcomeOf(), WatchVoyageDialog::outcomeText(static_cast<Outcome>(game.log().end()->value)));
    // One digit of its first check's hash otherwise: the same size, its time put back.
    QByteArray changed = bytes;
    // The text searched for is 9 characters long, quotes and comma included, so the sum is the
    // index of the hash's first character. Swapping that for '1' if it was '0', and for '0'
    // otherwise, always changes it and keeps the length.
    const qsizetype check = changed.indexOf("\"check\",\"") + 9;
    changed[check] = changed[check] == '0' ? '1' : '0';
    writeFile(path, changed);
    // utimensat() takes the access time first, then the modification time.
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &after), 0);
    // Without these two the test could pass for the wrong reason: a cache that compares only size
    // and time would notice the change too.
    ASSERT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    ASSERT_EQ(after.st_size, before.st_size);
    // An entry used without rereading the file would give the first outcome again.
    EXPECT_EQ(outcomeOf(), "Not proved");
}

// Seas of yours that are none, by file name, and what their tooltip says.
constexpr Hostile kHostileSeas[] = {
    {"0-pipe.sorvane", "it is a named pipe, not a regular file"},
    {"0-huge.sorvane", "larger than"},
    {"0-broken.sorvane", "Premature end of document"},
    {"0-folder.sorvane", "it is a folder"},
};

void makeHostileSeas(const QDir &dir)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(kHostileSeas[0].name)).constData(), 0600), 0);
    QFile huge(dir.filePath(kHostileSeas[1].name));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(kMaxChartBytes + 1));  // sparse: nothing written
    huge.close();
    // Cut off inside a tag, so the XML reader runs out of input.
    writeFile(dir.filePath(kHostileSeas[2].name), "<SORVANE><MAPS><MAP name=\"x\"");
    ASSERT_TRUE(dir.mkdir(kHostileSeas[3].name));
}

// Runs act on Choose Sea once it shows, then closes it.
void onTheChooser(MainWindow &w, const std::function<void(ChooseSeaDialog &)> &act)
{
    // Queued before the trigger, because the modal dialog holds trigger() until it closes; the
    // timer fires in the dialog's own event loop. A failed ASSERT inside act returns from act
    // alone, so reject() still runs and the test goes on.
    QTimer::singleShot(0, &w, [act] {
        auto *dialog = qobject_cast<ChooseSeaDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        act(*dialog);
        dialog->reject();
    });
    part<QAction>(w, "chooseSeaAction")->trigger();
}

TEST(Lists, ChooseSeaListsHundredsOfYourSeasAtOnceAndHoldsOnlyThePicturesInSight)
{
    QTemporaryDir data;
    const QDir dir(data.path());
    ASSERT_TRUE(dir.mkpath("seas"));
    const QDir seas(dir.filePath("seas"));
    Chart chart;
    chart.loadFile(shippedChartPath());
    // One map's description serves as the pattern for every file; only the name and the marks
    // differ.
    SeaDescription sea = describeMap(chart, 0);
    constexpr int kGood = 300;  // fewer than the benchmark's: the same rows in sight
    for (int i = 0; i < kGood; ++i) {
        sea.name = QString("Bay %1").arg(i, 4, 10, QChar('0'));
        // The marks run from 1 to 5 and are looked for again in the rows: Bay 0007 gets 1 + 7 % 5
        // = 3.
        writeFile(seas.filePath(sea.name + ".sorvane"), chartOf(sea, 1 + i % 5));
    }
    makeHostileSeas(seas);
    MainWindow w(testWindow(data));
    showAndWait(w);
    // Bay 0007 is renamed Cay 0007 between the two rounds, at its old size and time.
    const QString changed = seas.filePath("Bay 0007.sorvane");
    // The name a sea must show in a given round. "Cay" is as long as "Bay", so the renamed file
    // keeps its size, and since the file name stays, the new name can come only from the contents.
    const auto nameOf = [](int i, const char *round) {
        return QString(i == 7 && std::string(round) != "cold" ? "Cay %1" : "Bay %1").arg(i, 4, 10, QChar('0'));
    };
    for (const char *round : {"cold", "from the cache"}) {
        if (std::string(round) != "cold") {
            struct stat before {};
            ASSERT_EQ(::stat(QFile::encodeName(changed).constData(), &before), 0);
            sea.name = nameOf(7, round);
            // The same marks as at the first writing, so the name is the only change.
            writeFile(changed, chartOf(sea, 1 + 7 % 5));
            const struct timespec times[2] = {before.st_atim, before.st_mtim};
            ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(changed).constData(), times, 0), 0);
        }
        onTheChooser(w, [&](ChooseSeaDialog &dialog) {
            auto *yours = dialog.findChild<QListWidget *>("yourSeaList");
            ASSERT_EQ(yours->count(), kGood + int(std::size(kHostileSeas))) << round;
            ASSERT_TRUE(waitFor([&] { return dialog.isFilled(); })) << round;
            // A row's text is two lines, the name and then the marks or the refusal. Rows are
            // found by the first line; a bad file has no sea name to show, so its file name stands
            // there.
            std::map<QString, const QListWidgetItem *> rows;
            for (int row = 0; row < yours->count(); ++row)
                rows[yours->item(row)->text().section('\n', 0, 0)] = yours->item(row);
            for (int i = 0; i < kGood; ++i) {
                const QString name = isolated(nameOf(i, round));
                ASSERT_TRUE(rows.count(name)) << round << " " << name.toStdString();
                EXPECT_EQ(rows.at(name)->text().section('\n', 1, 1), ChooseSeaDialog::marksText(1 + i % 5))
                    << round << " " << name.toStdString();
            }
            for (const Hostile &bad : kHostileSeas) {
                const QString badName = isolated(bad.name);
                ASSERT_TRUE(rows.count(badName)) << round << " " << bad.name;
                EXPECT_EQ(rows.at(badName)->text().section('\n', 1, 1), "cannot be read") << round << " " << bad.name;
                EXPECT_TRUE(rows.at(badName)->toolTip().contains(bad.why))
                    << round << " " << bad.name << ": " << rows.at(badName)->toolTip().toStdString();
            }
            // The pictures of the seas in sight, not of the thousand.
            const int first = 12;  // after the chart's seas
            // Rows here are counted over the chart's seas and yours together. The four bad files,
            // named "0-", sort before every "Bay", so the first good sea is 12 + 4 = 16 and the
            // last is 12 + 304 - 1 = 315.
            EXPECT_TRUE(dialog.holdsPicture(first + int(std::size(kHostileSeas)))) << round << ": the first in sight";
            EXPECT_LT(dialog.picturesHeld(), 100) << round;
            yours->scrollToBottom();
            // The picture comes only as events are served after the scroll, hence the wait; the
            // check that the first one was let go relies on it.
            EXPECT_TRUE(waitFor([&] { return dialog.holdsPicture(first + yours->count() - 1); }))
                << round << ": the last, once scrolled to";
            EXPECT_FALSE(dialog.holdsPicture(first + int(std::size(kHostileSeas)))) << round << ": the first let go";
            EXPECT_LT(dialog.picturesHeld(), 100) << round;
        });
    }
}

}  // namespace
