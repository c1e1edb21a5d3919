// Names from outside that hold direction marks, in every place the window
// and the editor show one: the name stands isolated, and the game's words
// around it keep their order on the screen.
#include "charts/chart.h"
#include "charts/sea_description.h"
#include "editor/draft_file.h"
#include "editor/sea_draft.h"
#include "editor/sea_editor.h"
#include "reading_order_kit.h"
#include "shell/choose_sea_dialog.h"
#include "shell/hall_of_fame_dialog.h"
#include "shell/watch_voyage_dialog.h"
#include "storage/record_store.h"
#include "storage/your_seas.h"
#include "window_kit.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Each leaves a mark open, or closes one it never opened.
const struct {
    const char *what;
    QString name;
    bool bareTurnsWordsAround;  // shown bare, the words after it read out of order
} kHostileNames[] = {
    {"a right-to-left override", QString::fromUtf8("Zo\u00eb \u202eRTL"), true},
    {"a right-to-left embedding", QString::fromUtf8("\u202b\u05e9\u05dc\u05d5\u05dd 7"), true},
    // Bare, the words after it are held in its isolate, in their own order.
    {"a right-to-left isolate", QString::fromUtf8("\u05d0\u05d1 \u2067Bay"), false},
    {"a stray pop, then an override", QString::fromUtf8("Reef\u2069 \u202eRTL"), true},
};

// Home waters' islands and rocks under the name, without clouds: a sea won at its second port.
SeaDescription seaNamed(const QString &name)
{
    Chart chart;
    chart.loadFile(chartFileName());
    SeaDescription sea = describeMap(chart, 0);
    sea.name = name;
    sea.clouds = 0;
    return sea;
}

// Runs act on the modal dialog of that kind once it is open, then closes it.
template <class Dialog> void whenOpen(QWidget &w, std::function<void(Dialog &)> act)
{
    QTimer::singleShot(0, &w, [act = std::move(act)] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        act(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
}

// The text of a list's row, whatever view shows the list.
QString rowText(QWidget &dialog, const char *list, int row, int column = 0)
{
    auto *view = part<QAbstractItemView>(dialog, list);
    waitFor([&] { return view->model()->rowCount() > row; });
    return view->model()->index(row, column).data().toString();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The first row of a list whose text holds the words.
QModelIndex rowHolding(QWidget &dialog, const char *list, const QString &words)
{
    const QAbstractItemModel *model = part<QAbstractItemView>(dialog, list)->model();
    waitFor([&] { return model->rowCount() > 0; });
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, 0).data().toString().contains(isolated(words)))
            return model->index(row, 0);
    ADD_FAILURE() << list << " lists no " << words.toStdString();
    return {};
}

// A place: what it is, the text it shows, and the outside words in that text.
// A list's cell or an accessible name holds the name alone; the words its
// row or its reader puts beside it are added, so that an isolate left open
// would show in them.
struct Place {
    std::string what;
    QString text, words;
};
using Shown = std::vector<Place>;

// A sea of that name, opened from a file of that name, added to your seas,
// sailed, paused, won (its player named so too), and sailed again to resume;
// then, in the next session, offered to resume, watched and in the hall.
Shown windowPlaces(const QString &name)
{
    Shown shown;
    QTemporaryDir data, elsewhere;
    QSettings(data.filePath("settings.ini"), QSettings::IniFormat).setValue("player/name", name);
    const QString file = elsewhere.filePath(name + ".sorvane");
    YourSeas::writeTo(file, seaNamed(name), 2);
    {
        MainWindow w(testWindow(data));
        showAndWait(w);
        part<QTimer>(w, "gameTimer")->stop();
        {
            DialogAnswerer answer;
            answer.answers = {QMessageBox::Save};
            w.openFile(file);
            shown.push_back({"Open\u2026's box", answer.seen.value(0), name});
        }
        shown.push_back({"the status bar", w.statusBar()->currentMessage(), name});
        whenOpen<ChooseSeaDialog>(w, [&](ChooseSeaDialog &dialog) {
            shown.push_back({"the chooser", rowText(dialog, "yourSeaList", 0), name});
            part<QAbstractItemView>(dialog, "yourSeaList")
                ->setCurrentIndex(part<QAbstractItemView>(dialog, "yourSeaList")->model()->index(0, 0));
            part<QPushButton>(dialog, "sailButton")->click();
        });
        part<QAction>(w, "chooseSeaAction")->trigger();
        part<QAction>(w, "pauseAction")->trigger();
        shown.push_back({"the status label", part<QLabel>(w, "statusLabel")->text(), name});
        shown.push_back({"the sea's accessible name", part<QWidget>(w, "seaView")->accessibleName() + " Sea", name});
        part<QAction>(w, "pauseAction")->trigger();
        {
            // Won: every box answered (Yes to a new game), the hall closed.
            QTimer poll;
            QObject::connect(&poll, &QTimer::timeout, [&] {
                QWidget *modal = QApplication::activeModalWidget();
                if (auto *box = qobject_cast<QMessageBox *>(modal))
                    box->button(box->standardButtons() & QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::Ok)
                        ->click();
                else if (modal)
                    modal->close();
            });
            poll.start(5);
            winAtTheSecondPort(w);
        }
        shown.push_back({"the status label after a win", part<QLabel>(w, "statusLabel")->text(), name});
        part<QToolButton>(w, "goButton")->click();  // a command: this voyage is kept to resume
        w.onGameTick();
        w.close();
    }
    // Only what is shown is isolated: the sea and the player are kept by the names they were given.
    EXPECT_EQ(YourSeas(data.path()).list().at(0).sea.name, name);
    RecordStore records(data.path());
    records.load();
    const SeaRecords *won = records.hall().sea(seaHash(seaNamed(name)));
    EXPECT_TRUE(won && won->best.at(0).player == name && won->name == name);
    MainWindow w(testWindow(data));
    showAndWait(w);
    shown.push_back({"the offer to resume", w.statusBar()->currentMessage(), name});
    whenOpen<WatchVoyageDialog>(w, [&](WatchVoyageDialog &dialog) {
        shown.push_back({"the watch list", rowText(dialog, "voyageList", 0) + " \u00b7 Won", name});
    });
    part<QAction>(w, "watchAction")->trigger();
    // Files of those names that cannot be read: listed by name, with why.
    const QString voyageFile = name + ".voyage", seaFile = name + ".sorvane";
    writeBytes(QDir(data.filePath("voyages")).filePath(voyageFile), "not a voyage\n");
    writeBytes(QDir(YourSeas(data.path()).folder()).filePath(seaFile), "<SORVANE><MAPS><MAP");
    whenOpen<WatchVoyageDialog>(w, [&](WatchVoyageDialog &dialog) {
        const QModelIndex listed = rowHolding(dialog, "voyageList", voyageFile);
        shown.push_back(
            {"the watch list's unreadable file", listed.data().toString() + " \u00b7 Cannot be watched", voyageFile});
        shown.push_back({"its tool tip", listed.data(Qt::ToolTipRole).toString(), voyageFile});
    });
    part<QAction>(w, "watchAction")->trigger();
    whenOpen<ChooseSeaDialog>(w, [&](ChooseSeaDialog &dialog) {
        shown.push_back(
            {"the chooser's unreadable file", rowHolding(dialog, "yourSeaList", seaFile).data().toString(), seaFile});
    });
    part<QAction>(w, "chooseSeaAction")->trigger();
    whenOpen<HallOfFameDialog>(w, [&](HallOfFameDialog &dialog) {
        shown.push_back({"the hall's seas", rowText(dialog, "seaList", 0) + " (1)", name});
        shown.push_back({"the hall's table", rowText(dialog, "table", 0, HallOfFameDialog::NameColumn) + " won", name});
    });
    part<QAction>(w, "hallAction")->trigger();
    return shown;
}

// The editor's title, its leave box, and the box that offers its draft again.
Shown editorPlaces(const QString &name)
{
    Shown shown;
    QTemporaryDir data;
    MainWindow w(testWindow(data));
    showAndWait(w);
    part<QAction>(w, "makeSeaAction")->trigger();
    QPointer<SeaEditor> editor = w.seaEditor();
    auto *nameEdit = part<QLineEdit>(*editor, "nameEdit");
    nameEdit->selectAll();
    for (const QChar c : name) {  // typed, a character a key: the marks as an input method gives them
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(nameEdit, &press);
    }
    EXPECT_EQ(editor->draft().sea().name, name);
    shown.push_back({"the editor's title", editor->windowTitle(), name});
    {
        DialogAnswerer answer;
        answer.answers = {QMessageBox::Cancel};
        editor->close();
        shown.push_back({"the leave-editor box", answer.seen.value(0), name});
    }
    editor->writeDraft();
    delete editor;  // gone as a crash leaves it: its draft is offered again
    DialogAnswerer answer;
    answer.answers = {QMessageBox::No};
    w.makeSea();
    shown.push_back({"the draft's box", answer.details.value(0), name});
    if (w.seaEditor())
        w.seaEditor()->closeKeepingDraft();
    return shown;
}

TEST(WindowIsolates, EveryPlaceANameIsShownKeepsTheWordsAroundItInOrder)
{
    for (const auto &hostile : kHostileNames) {
        SCOPED_TRACE(hostile.what);
        Shown shown = windowPlaces(hostile.name);
        const Shown editor = editorPlaces(hostile.name);
        shown.insert(shown.end(), editor.begin(), editor.end());
        std::string places;
        for (const Place &place : shown)
            places += place.what + "; ";
        ASSERT_EQ(shown.size(), 16u) << places;
        for (const auto &[place, text, words] : shown) {
            EXPECT_TRUE(text.contains(isolated(words))) << place << ": " << text.toStdString();
            EXPECT_TRUE(outsideReadsInOrder(text)) << place << ": " << text.toStdString();
        }
    }
}

TEST(WindowIsolates, TheCheckSeesABareNameTurnTheSentenceAround)
{
    // The check above, on the sentence as it read with the name bare.
    for (const auto &hostile : kHostileNames)
        EXPECT_NE(outsideReadsInOrder(QString::fromUtf8("Save the changes to the sea \u201c") + hostile.name +
                                      QString::fromUtf8("\u201d before leaving the editor?")),
                  hostile.bareTurnsWordsAround)
            << hostile.what;
}

}  // namespace
