// The dialogs keep their words whole in every language: the sea chooser's
// lines within each sea's cell, the hall's and the watch list's columns and
// labels without a scroll bar sideways, the message boxes as wide as
// their title, How to Play's table and the sea editor within a small
// screen, every box's text wrapped within screens 1024 to 1366 pixels wide
// at desktop fonts of 9 to 12 points; in every shipped catalogue and in one
// 40 % longer than English.
#include "base/game_name.h"
#include "editor/sea_draft.h"
#include "editor/sea_editor.h"
#include "language_kit.h"
#include "rules/pace.h"
#include "shell/career_dialog.h"
#include "shell/choose_sea_dialog.h"
#include "shell/hall_of_fame_dialog.h"
#include "shell/main_window.h"
#include "shell/message_box.h"
#include "shell/totals_dialog.h"
#include "shell/watch_voyage_dialog.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A view's cell holds its text and a few pixels of margin on either side.
constexpr int kCellPadding = 6;

// These are the keys of the "Sea" translations, so they have to match the catalogues letter for
// letter. The hall and the watch list take index 6 for its long name; a new sea put before it
// would change what they measure.
const char *const kShippedSeas[] = {"Home waters", "Open Reach", "Coral Ring",         "Long Passage",
                                    "The Narrows", "Iron Reef",  "Shipbreaker Shoals", "Fog Strait",
                                    "Squall Sea",  "Far Drift",  "Maelstrom",          "Drifting Isles"};

// "de", …, or "longer": the made-up language.
class DialogFit : public ::testing::TestWithParam<QString> {
protected:
    void SetUp() override
    {
        if (GetParam() == "longer") {
            translator_ = std::make_unique<LongerTranslator>();
        } else {
            translator_ = std::make_unique<QTranslator>();
            // A catalogue that does not load ends the test here. Without this the dialogs would be
            // measured in English and pass for a language never shown.
            ASSERT_TRUE(translator_->load(QString(":/i18n/sorvane_%1.qm").arg(GetParam())));
        }
        // Installed before a test builds its dialog, because texts are translated when they are
        // set.
        QCoreApplication::installTranslator(translator_.get());
    }
    // The application keeps only a pointer to the translator, so it is taken out before the
    // fixture frees it.
    void TearDown() override { QCoreApplication::removeTranslator(translator_.get()); }

    std::unique_ptr<QTranslator> translator_;
};

// Every label shown in the dialog has the width its text asks for.
void expectLabelsWhole(const QWidget &dialog)
{
    for (const QLabel *label : dialog.findChildren<QLabel *>()) {
        // A label that wraps may be narrower than its hint and still show every word, so only
        // labels of fixed lines are measured.
        if (!label->isVisibleTo(&dialog) || label->text().isEmpty() || label->wordWrap())
            continue;
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
    }
}

TEST_P(DialogFit, EverySeaOfTheChooserShowsItsPictureAndLinesWhole)
{
    std::vector<SeaChoice> seas;
    for (const char *name : kShippedSeas) {
        SeaChoice sea;
        sea.name = QCoreApplication::translate("Sea", name);
        sea.picture = QImage(ChooseSeaDialog::kPictureSize, QImage::Format_RGB32);
        sea.picture.fill(Qt::darkBlue);
        sea.marks = 1 + int(seas.size()) % 5;
        sea.medals = {4944, 3954};  // the longest times of the shipped seas
        // Some seas won, some not: each shows all its lines whatever the others hold.
        if (seas.size() % 4 != 3) {
            sea.best = 123.4;
            sea.bestMedal = Medal(1 + int(seas.size()) % 3);
        }
        seas.push_back(sea);
    }
    // Your seas: one not proved, one that cannot be read.
    SeaChoice yours;
    yours.name = "Kelp Bay";
    yours.path = "/seas/Kelp Bay.sorvane";
    yours.picture = seas[0].picture;
    seas.push_back(yours);
    yours.name = "broken.sorvane";
    yours.path = "/seas/broken.sorvane";
    yours.error = "Premature end of document.";
    yours.picture = QImage();
    seas.push_back(yours);
    ChooseSeaDialog dialog(seas, 0);
    dialog.show();
    const auto *list = dialog.findChild<QListWidget *>("seaList");
    ASSERT_TRUE(list);
    for (const char *name : {"seaList", "yourSeaList"}) {
        const auto *group = dialog.findChild<QListWidget *>(name);
        ASSERT_TRUE(group);
        for (int row = 0; row < group->count(); ++row) {
            // What its picture and lines need, measured without the cell's size it is given.
            QListWidgetItem *item = group->item(row);
            const QSize given = item->sizeHint();
            item->setSizeHint({});
            const QSize needed = group->sizeHintForIndex(group->model()->index(row, 0));
            item->setSizeHint(given);
            SCOPED_TRACE(group->item(row)->text().toStdString());
            EXPECT_LE(needed.height(), group->gridSize().height());
            EXPECT_LE(needed.width(), group->gridSize().width());
            // ... and the view draws it as tall as that, whatever the others hold.
            EXPECT_GE(group->visualItemRect(item).height(), needed.height());
        }
    }
    // The first row of seas lies side by side, four of them, as in English.
    EXPECT_GE(list->viewport()->width(), 4 * list->gridSize().width());
}

TEST_P(DialogFit, TheHallShowsEveryColumnAndCountWhole)
{
    HallOfFame hall;
    VoyageEnd end;
    end.outcome = Outcome::Won;
    end.average = 123.4;
    end.ticksSailed = 20000;
    end.money = 123456;
    // A win of each medal.
    for (const int ticks : {20000, 2000, 1000}) {
        end.ticksSailed = ticks;
        hall.add("shoals", kShippedSeas[6],
                 RecordEntry::fromVoyage(end, "Captain Shipbreaker", QDateTime(QDate(2026, 12, 31), QTime(23, 59))));
    }
    SeaMedals medals;
    medals.add("shoals", {2364, 1889});
    HallOfFameDialog dialog(hall, medals, "shoals");
    dialog.show();
    const auto *table = dialog.findChild<QTableWidget *>("table");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0);
    for (int c = 0; c < table->columnCount(); ++c)
        EXPECT_GE(table->columnWidth(c), table->horizontalHeader()->sectionSizeHint(c)) << "column " << c;
    expectLabelsWhole(dialog);
}

TEST_P(DialogFit, TheWatchListShowsItsFiguresWholeBesideAnUnreadableFilesLongName)
{
    std::vector<VoyageSummary> voyages(2);
    voyages[0].fileName = "2026-12-31T23-59-00.voyage";
    voyages[0].seaName = kShippedSeas[6];
    voyages[0].began = QDateTime(QDate(2026, 12, 31), QTime(23, 59), Qt::UTC);
    voyages[0].ticks = 20000;
    voyages[1].fileName = "2026-12-31T23-58-00-a-file-whose-name-has-grown-far-longer-than-any-sea's.voyage";
    voyages[1].error = "It cannot be read.";
    WatchVoyageDialog dialog(voyages);
    dialog.show();
    const auto *list = dialog.findChild<QTreeWidget *>("voyageList");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);
    const QHeaderView *header = list->header();
    const int last = list->columnCount() - 1;
    // The right edge of the last column, its position plus its width, must not pass the visible
    // area. This also catches a column pushed out while the scroll bar is switched off.
    EXPECT_LE(header->sectionViewportPosition(last) + header->sectionSize(last), list->viewport()->width());
    // Column 0 is not measured, so a long text there may be cut. Every other column must hold both
    // its heading and its widest cell.
    for (int c = 1; c < list->columnCount(); ++c) {
        EXPECT_GE(list->columnWidth(c), header->sectionSizeHint(c)) << "column " << c;
        for (int row = 0; row < list->topLevelItemCount(); ++row) {
            const QString text = list->topLevelItem(row)->text(c);
            EXPECT_GE(list->columnWidth(c), list->fontMetrics().horizontalAdvance(text) + kCellPadding)
                << text.toStdString();
        }
    }
    expectLabelsWhole(dialog);
}

TEST_P(DialogFit, TheTotalsShowEveryFigureWholeAndReadEachWithItsSeaAndName)
{
    std::vector<SailedVoyage> sailed;
    for (int i = 0; i < 3; ++i) {
        VoyageEnd end;
        end.outcome = i == 1 ? Outcome::LostFuel : Outcome::Won;
        end.average = 123.4;
        end.ticksSailed = 20000 * kTicksPerSecond;  // long voyages, so the time at sea runs to hours
        end.portsDocked = 123456;
        const QDateTime when(QDate(2026, 12, 1 + 7 * i), QTime(23, 59), Qt::UTC);
        sailed.push_back(
            {QString("sea%1").arg(i % 2), kShippedSeas[6 + i % 2], RecordEntry::fromVoyage(end, {}, when)});
    }
    const VoyageTotals totals = totalsOf(sailed);
    TotalsDialog dialog(totals);
    dialog.show();
    const auto *table = dialog.findChild<QTableWidget *>("totalsTable");
    ASSERT_TRUE(table);
    ASSERT_EQ(table->columnCount(), 3);  // all seas, and the two
    EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(table->verticalScrollBar()->maximum(), 0);
    for (int c = 0; c < table->columnCount(); ++c) {
        EXPECT_GE(table->columnWidth(c), table->horizontalHeader()->sectionSizeHint(c)) << "column " << c;
        for (int r = 0; r < table->rowCount(); ++r) {
            const QTableWidgetItem *cell = table->item(r, c);
            EXPECT_GE(table->columnWidth(c), QFontMetrics(cell->font()).horizontalAdvance(cell->text()) + kCellPadding)
                << cell->text().toStdString();
        }
    }
    EXPECT_GE(table->verticalHeader()->width(), table->verticalHeader()->sizeHint().width()) << "the figures' names";
    expectLabelsWhole(dialog);
    EXPECT_LE(dialog.frameGeometry().width(), 1024);
    EXPECT_LE(dialog.frameGeometry().height(), 768);

    // A screen reader reads a cell with its figure's name and its sea's.
    QAccessibleInterface *access = QAccessible::queryAccessibleInterface(const_cast<QTableWidget *>(table));
    ASSERT_TRUE(access && access->tableInterface());
    QAccessibleInterface *won = access->tableInterface()->cellAt(TotalsDialog::WonRow, 0);
    ASSERT_TRUE(won && won->tableCellInterface());
    EXPECT_EQ(won->text(QAccessible::Name), QLocale().toString(2));
    const QList<QAccessibleInterface *> rowHeads = won->tableCellInterface()->rowHeaderCells();
    const QList<QAccessibleInterface *> columnHeads = won->tableCellInterface()->columnHeaderCells();
    // Qt 6.4 makes the header cells anew for the caller and keeps none of
    // them: registered here, they go with the test.
    struct Registered {
        std::vector<QAccessible::Id> ids;
        ~Registered()
        {
            for (QAccessible::Id id : ids)
                QAccessible::deleteAccessibleInterface(id);
        }
    } heads;
    for (QAccessibleInterface *head : rowHeads + columnHeads)
        heads.ids.push_back(QAccessible::registerAccessibleInterface(head));
    ASSERT_EQ(rowHeads.size(), 1);
    ASSERT_EQ(columnHeads.size(), 1);
    EXPECT_EQ(rowHeads[0]->text(QAccessible::Name), QCoreApplication::translate("TotalsDialog", "Won"));
    EXPECT_EQ(columnHeads[0]->text(QAccessible::Name), QCoreApplication::translate("TotalsDialog", "All seas"));
    for (const char *plot : {"bestTimesPlot", "weeklyWinsPlot"}) {
        const auto *view = dialog.findChild<QWidget *>(plot);
        ASSERT_TRUE(view) << plot;
        EXPECT_FALSE(view->accessibleName().isEmpty()) << plot;
    }
}

TEST_P(DialogFit, TheCareerShowsEverySeaItsMedalAndItsLockWhole)
{
    std::vector<Medal> medals(std::size(kShippedSeas), Medal::None);
    medals[0] = Medal::Silver;
    medals[1] = Medal::Gold;
    const std::vector<CareerPlace> places = careerPlaces(medals);
    std::vector<CareerSea> seas;
    for (int i = 0; i < int(std::size(kShippedSeas)); ++i)
        seas.push_back({i, QCoreApplication::translate("Sea", kShippedSeas[i]), 1 + i * 5 / 12, medals[size_t(i)],
                        places[size_t(i)]});
    CareerDialog dialog(seas, 0);
    dialog.show();
    const auto *list = dialog.findChild<QTreeWidget *>("careerList");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(list->verticalScrollBar()->maximum(), 0) << "every sea in sight";
    const QHeaderView *header = list->header();
    for (int c = 0; c < list->columnCount(); ++c) {
        EXPECT_GE(list->columnWidth(c), header->sectionSizeHint(c)) << "column " << c;
        for (int row = 0; row < list->topLevelItemCount(); ++row) {
            const QString text = list->topLevelItem(row)->text(c);
            EXPECT_GE(list->columnWidth(c), list->fontMetrics().horizontalAdvance(text) + kCellPadding)
                << text.toStdString();
        }
    }
    expectLabelsWhole(dialog);
    // The longest line of what a sea says fits the screen's width when wrapped.
    for (int row : {0, 2, 11}) {
        const_cast<QTreeWidget *>(list)->setCurrentItem(list->topLevelItem(row));
        const auto *state = dialog.findChild<QLabel *>("careerState");
        EXPECT_LE(state->heightForWidth(state->width()), state->height()) << state->text().toStdString();
    }
}

TEST_P(DialogFit, AMessageBoxIsAsWideAsItsTitleNeeds)
{
    const QString titles[] = {kGameName, QCoreApplication::translate("MainWindow", "Confirm")};
    for (const QString &title : titles) {
        QMessageBox box(QMessageBox::Question, title, QCoreApplication::translate("MainWindow", "Quit?"),
                        QMessageBox::Yes | QMessageBox::No);
        // A message box takes its width from its text and buttons, and "Quit?" is short, so the
        // title would be cut unless the box is widened before it is shown.
        fitTitle(box);
        box.show();
        EXPECT_GE(box.width(), widthForTitle(title, QFontDatabase::systemFont(QFontDatabase::TitleFont)))
            << title.toStdString();
        box.hide();
    }
}

TEST_P(DialogFit, HowToPlayShowsItsRulesAndEveryKeyWithinASmallScreen)
{
    QTemporaryDir data;
    WindowOptions options;
    options.seed = 1;
    // Records and settings go to a temporary folder, so the test neither reads nor changes those
    // of the person running it.
    options.dataFolder = data.path();
    options.settings = data.filePath("settings.ini");
    MainWindow w(options);
    QSize shown;
    int rows = 0;
    QTimer poll;
    // The help box is modal and holds up the trigger below until it closes, so it can be measured
    // only from a timer running meanwhile. Early calls may find no box yet and wait for the next
    // one.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // Kept in variables outside, because the box is no longer open when the checks after the
        // trigger run.
        shown = box->size();
        rows = box->text().count("<tr>");
        expectLabelsWhole(*box);
        box->button(QMessageBox::Ok)->click();
    });
    // Must come before the trigger: started after it, the timer would never run and the box would
    // stay open.
    poll.start(5);
    w.findChild<QAction *>("helpAction")->trigger();
    EXPECT_GE(rows, 20) << "a row for every key";
    // Whole on an XGA screen, the smallest the game fits on.
    EXPECT_LE(shown.width(), 1024);
    EXPECT_LE(shown.height(), 768);
}

TEST_P(DialogFit, TheTimelineAndItsButtonStandWholeUnderTheSeaAndAreRead)
{
    QTemporaryDir data;
    WindowOptions options;
    options.seed = 1;
    options.dataFolder = data.path();
    options.settings = data.filePath("settings.ini");
    MainWindow w(options);
    w.show();
    for (int i = 0; i < 2000 && !w.isSeaReady(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    w.watchVoyage(QStringLiteral(SORVANE_SOURCE_DIR "/tests/replays/map05.voyage"));
    QCoreApplication::processEvents();
    auto *bar = w.findChild<QToolBar *>("timelineBar");
    ASSERT_NE(bar, nullptr);
    QAction *take = w.findChild<QAction *>("takeHelmAction");
    QWidget *button = bar->widgetForAction(take);
    auto *timeline = w.findChild<QSlider *>("timeline");
    ASSERT_NE(button, nullptr);
    ASSERT_NE(timeline, nullptr);
    // The button's words without the menu's letter (a "(K)" in Japanese), whole, on the
    // bar, beside a timeline long enough to seek in.
    EXPECT_FALSE(button->property("text").toString().contains(QRegularExpression("[&(]")))
        << button->property("text").toString().toStdString();
    EXPECT_TRUE(button->isVisibleTo(bar)) << "not in the bar's overflow";
    EXPECT_GE(button->width(), button->sizeHint().width());
    EXPECT_LE(button->geometry().right(), bar->contentsRect().right());
    EXPECT_GE(timeline->width(), w.width() / 2);
    // Read by name and value in the language shown.
    const QString name = QCoreApplication::translate("Timeline", "Timeline");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(timeline)->text(QAccessible::Name), name);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(timeline)->text(QAccessible::Value).isEmpty());
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(button)
                    ->text(QAccessible::Name)
                    .startsWith(QString(take->text()).remove('&').left(4)));
}

TEST_P(DialogFit, TheSeaEditorShowsEveryCaptionWholeWithinASmallScreen)
{
    QTemporaryDir data;
    SeaEditor editor(SeaDraft::newSea(), {}, data.path(), nullptr);
    editor.show();
    // Lets the layout events still waiting take effect before anything is measured.
    QCoreApplication::processEvents();
    expectLabelsWhole(editor);
    int buttons = 0;  // the tool bar's and the proof's
    for (const QAbstractButton *button : editor.findChildren<QAbstractButton *>()) {
        if (!button->isVisibleTo(&editor) || button->text().isEmpty())
            continue;
        EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
        ++buttons;
    }
    // Guards the loop above, which would pass without checking anything if it found no buttons
    // with text.
    EXPECT_GE(buttons, 7);
    // Whole on an XGA screen, with room for the window's frame.
    EXPECT_LE(editor.frameGeometry().width(), 1024);
    // 740 leaves 28 of the screen's 768 rows free.
    EXPECT_LE(editor.frameGeometry().height(), 740);
    editor.closeKeepingDraft();
}

// Every label of the box within the box, a wrapped one as tall as its
// lines, and rich text needing no more than the label's width.
void expectTextWithin(const QMessageBox &box)
{
    for (const QLabel *label : box.findChildren<QLabel *>()) {
        if (!label->isVisibleTo(&box) || label->text().isEmpty())
            continue;
        const QRect at(label->mapTo(&box, QPoint(0, 0)), label->size());
        EXPECT_LE(at.right(), box.rect().right()) << "runs past the box's edge";
        if (label->wordWrap()) {
            EXPECT_LE(label->heightForWidth(label->width()), label->height());
        }
        if (label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text())) {
            QTextDocument laidOut;
            laidOut.setDefaultFont(label->font());
            laidOut.setHtml(label->text());
            laidOut.setTextWidth(label->contentsRect().width());
            EXPECT_LE(laidOut.idealWidth(), label->contentsRect().width() + 1) << "cut at the label's edge";
        }
    }
}

TEST_P(DialogFit, EveryBoxWrapsWithinItsScreenOnEveryDesktop)
{
    // Desktop fonts of 9 to 12 points on screens 1024 to 1366 pixels wide.
    const QList<QScreen *> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 3) << "run with tests/desktop_widths.json";
    QTemporaryDir data;
    WindowOptions options;
    options.seed = 1;
    options.dataFolder = data.path();
    options.settings = data.filePath("settings.ini");
    MainWindow w(options);
    const QFont desktop = QApplication::font();
    const QString farAway = data.filePath(QString("a folder of many voyages and seas ").repeated(6) + "x.sorvane");
    for (QScreen *screen : screens) {
        for (int points = 9; points <= 12; ++points) {
            SCOPED_TRACE(QString("%1 px wide, %2 pt").arg(screen->size().width()).arg(points).toStdString());
            QFont font = desktop;
            font.setPointSize(points);
            QApplication::setFont(font);
            w.setScreen(screen);
            w.move(screen->availableGeometry().topLeft());
            int boxes = 0;
            QTimer poll;
            QObject::connect(&poll, &QTimer::timeout, [&] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                if (!box || !box->isVisible())
                    return;
                ++boxes;
                EXPECT_LE(box->frameGeometry().width(), screen->availableGeometry().width()) << "wider than the screen";
                expectTextWithin(*box);
                box->button(QMessageBox::Ok)->click();
            });
            poll.start(5);
            w.findChild<QAction *>("helpAction")->trigger();  // How to Play, the widest
            w.openFile(farAway);                              // a long file's name in a sentence
            EXPECT_EQ(boxes, 2);
        }
    }
    QApplication::setFont(desktop);
}

// The list of shipped languages is asked for, not repeated, so a new catalogue is tested in every
// dialog without a change here.
QStringList everyLanguage()
{
    return shippedLanguages() << "longer";
}

// The language code becomes the end of each test's name. GoogleTest takes only letters, digits and
// underscores there and wants each name once, so a code with a hyphen would have to be changed
// first.
INSTANTIATE_TEST_SUITE_P(Languages, DialogFit, ::testing::ValuesIn(everyLanguage()),
                         [](const ::testing::TestParamInfo<QString> &row) { return row.param.toStdString(); });

}  // namespace
