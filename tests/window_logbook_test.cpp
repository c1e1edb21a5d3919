// The logbook in the window: reached from Game > Logbook…, from Watch
// Voyage, from the hall and, after a voyage ends, for the voyage just
// sailed; its figures read through the accessibility tree; Save as
// Picture… writes the picture the window shows.
#include "shell/hall_of_fame_dialog.h"
#include "shell/logbook_window.h"
#include "shell/watch_voyage_dialog.h"
#include "storage/logbook_picture.h"
#include "window_kit.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>

namespace {

QString goldenReplay(const char *name)
{
    return QStringLiteral(SORVANE_SOURCE_DIR "/tests/replays/") + name;
}

// Answers Qt's file dialog with that file, as a player types its path,
// once the poll that found it is done: the dialog reads its folder behind,
// and until it has, it may answer "File not found" in a box of its own,
// which the next poll answers before the dialog is answered again.
void chooseIn(QFileDialog &dialog, const QString &path)
{
    if (dialog.property("answering").toBool())
        return;
    dialog.setProperty("answering", true);
    QTimer::singleShot(0, &dialog, [&dialog, path] {
        // Typed into its name field, as a player types it.
        if (auto *name = dialog.findChild<QLineEdit *>("fileNameEdit"))
            name->setText(path);
        else
            dialog.selectFile(path);
        static_cast<QDialog &>(dialog).accept();
        dialog.setProperty("answering", false);
    });
}

// What a logbook that opened showed, read as assistive technology reads it.
struct SeenLogbook {
    int opened = 0;
    QString title;
    QStringList spoken;  // the accessible names under the window, depth first
    int dockings = 0;
    QImage picture;
};

void collectNames(QAccessibleInterface *node, QStringList &names, int depth = 0)
{
    if (!node || depth > 20)
        return;
    if (const QString name = node->text(QAccessible::Name); !name.isEmpty())
        names << name;
    for (int i = 0; i < node->childCount(); ++i)
        collectNames(node->child(i), names, depth + 1);
}

// Reads a logbook that is open, then closes it.
void readAndClose(LogbookWindow &logbook, SeenLogbook &seen)
{
    ++seen.opened;
    seen.title = logbook.windowTitle();
    seen.spoken.clear();
    collectNames(QAccessible::queryAccessibleInterface(&logbook), seen.spoken);
    seen.dockings = part<QListWidget>(logbook, "logbookDockings")->count();
    seen.picture = logbook.picture();
    logbook.reject();
}

// Answers every box with OK (and Yes to "Play new game?", so the window
// stays), closes the hall, and reads and closes each logbook.
struct Answerer {
    SeenLogbook seen;
    QStringList boxes;
    std::function<bool(QWidget *)> other;  // first say on any other modal window
    QTimer poll;
    Answerer()
    {
        QObject::connect(&poll, &QTimer::timeout, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            if (other && other(modal))
                return;
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                boxes << box->text();
                box->button(box->standardButtons() & QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::Ok)->click();
            } else if (auto *logbook = qobject_cast<LogbookWindow *>(modal)) {
                readAndClose(*logbook, seen);
            } else if (auto *hall = qobject_cast<HallOfFameDialog *>(modal)) {
                hall->reject();
            }
        });
        poll.start(5);
    }
};

TEST(WindowLogbook, AVoyageThatEndedHasItsLogbookInTheGameMenu)
{
    QTemporaryDir data;
    MainWindow w(testWindow(data));
    showAndWait(w);
    part<QTimer>(w, "gameTimer")->stop();
    QAction *last = part<QAction>(w, "lastLogbookAction");
    EXPECT_FALSE(last->isVisible()) << "no voyage has ended yet";
    Answerer answerer;
    winAtTheSecondPort(w);
    QCoreApplication::processEvents();
    ASSERT_TRUE(last->isVisible());
    ASSERT_TRUE(last->isEnabled());
    ASSERT_FALSE(w.lastVoyageFile().isEmpty());

    last->trigger();
    ASSERT_EQ(answerer.seen.opened, 1);
    EXPECT_TRUE(answerer.seen.title.contains("Home waters")) << answerer.seen.title.toStdString();
    // The test put the ship in port by hand, which its file does not hold:
    // sailed again, the file never reaches its win, and the logbook says so.
    EXPECT_TRUE(answerer.seen.spoken.contains("Outcome: Not proved")) << answerer.seen.spoken.join(" | ").toStdString();
    const bool said = std::any_of(answerer.seen.spoken.begin(), answerer.seen.spoken.end(),
                                  [](const QString &s) { return s.startsWith("Not proved: its end at tick 1 "); });
    EXPECT_TRUE(said);
    EXPECT_EQ(answerer.seen.dockings, 0);
    // The picture is the one sorvane-chart draws of the same file.
    const VoyageTrace trace =
        traceVoyageFile(QDir(data.filePath("voyages")).filePath(w.lastVoyageFile()), ImageList::loadGamePictures());
    EXPECT_EQ(answerer.seen.picture, drawLogbook(trace));
}

TEST(WindowLogbook, GameLogbookOpensAChosenFileAndSaysWhatIsNotProved)
{
    QTemporaryDir data;
    MainWindow w(testWindow(data));
    showAndWait(w);
    part<QTimer>(w, "gameTimer")->stop();
    // A golden replay proved, one whose hash was altered, and a file that is no voyage.
    QFile golden(goldenReplay("map05.voyage"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    QByteArray altered = golden.readAll();
    const int check = altered.indexOf("\"check\",\"") + 9;
    altered[check] = altered[check] == '0' ? '1' : '0';
    QFile alteredFile(data.filePath("altered.voyage"));
    ASSERT_TRUE(alteredFile.open(QIODevice::WriteOnly));
    alteredFile.write(altered);
    alteredFile.close();
    QFile notVoyage(data.filePath("note.voyage"));
    ASSERT_TRUE(notVoyage.open(QIODevice::WriteOnly));
    notVoyage.write("a note\n");
    notVoyage.close();

    struct Case {
        QString file;
        const char *outcome;  // the spoken figure; empty: a box says why instead
    };
    for (const Case &c :
         {Case{goldenReplay("map05.voyage"), "Outcome: Won"},
          Case{data.filePath("altered.voyage"), "Outcome: Not proved"}, Case{data.filePath("note.voyage"), ""}}) {
        SCOPED_TRACE(c.file.toStdString());
        Answerer answerer;
        bool asked = false;
        answerer.other = [&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            if (!dialog)
                return false;
            EXPECT_EQ(dialog->objectName(), "logbookFileDialog");
            asked = true;
            chooseIn(*dialog, c.file);
            return true;
        };
        part<QAction>(w, "logbookAction")->trigger();
        EXPECT_TRUE(asked);
        if (*c.outcome) {
            ASSERT_EQ(answerer.seen.opened, 1);
            EXPECT_TRUE(answerer.seen.spoken.contains(c.outcome)) << answerer.seen.spoken.join(" | ").toStdString();
        } else {
            EXPECT_EQ(answerer.seen.opened, 0);
            // The game's box, beside any the file dialog opened while it read its folder.
            const QStringList games = answerer.boxes.filter(QRegularExpression("^(?!.*File not found)"));
            EXPECT_EQ(games, QStringList{"This is not a voyage file."});
        }
        if (QString(c.outcome) == "Outcome: Not proved") {
            const bool said = std::any_of(answerer.seen.spoken.begin(), answerer.seen.spoken.end(),
                                          [](const QString &s) { return s.startsWith("Not proved: "); });
            EXPECT_TRUE(said) << "why it is not proved";
        }
    }
}

TEST(WindowLogbook, WatchVoyageAndTheHallOpenTheLogbookOfTheirVoyage)
{
    QTemporaryDir data;
    MainWindow w(testWindow(data));
    showAndWait(w);
    part<QTimer>(w, "gameTimer")->stop();
    {
        Answerer answerer;
        winAtTheSecondPort(w);
        QCoreApplication::processEvents();
    }
    const QString kept = w.lastVoyageFile();
    ASSERT_FALSE(kept.isEmpty());
    struct Entry {
        const char *action;
        std::function<bool(QWidget *)> press;  // presses the list's Logbook button
    };
    // The list's Logbook button, pressed outside the poll (the logbook then
    // opens over the list and the poll answers it); once it has closed, the list.
    const auto pressLogbook = [](auto *dialog, bool &pressed) {
        if (!dialog)
            return false;
        if (pressed) {
            dialog->reject();
            return true;
        }
        auto *button = part<QPushButton>(*dialog, "logbookButton");
        if (!button->isVisible() || !button->isEnabled())
            return false;
        pressed = true;
        QTimer::singleShot(0, button, &QPushButton::click);
        return true;
    };
    bool watchPressed = false, hallPressed = false;
    for (const Entry &e :
         {Entry{"watchAction",
                [&](QWidget *m) { return pressLogbook(qobject_cast<WatchVoyageDialog *>(m), watchPressed); }},
          Entry{"hallAction", [&](QWidget *m) {
                    auto *hall = qobject_cast<HallOfFameDialog *>(m);
                    if (hall && !hallPressed)
                        part<QTableWidget>(*hall, "table")->setCurrentCell(0, 0);
                    return pressLogbook(hall, hallPressed);
                }}}) {
        SCOPED_TRACE(e.action);
        Answerer answerer;
        answerer.other = e.press;
        part<QAction>(w, e.action)->trigger();
        ASSERT_EQ(answerer.seen.opened, 1);
        // The kept voyage's own logbook (its win was put by hand: not proved).
        EXPECT_TRUE(answerer.seen.title.contains("Home waters"));
        EXPECT_TRUE(answerer.seen.spoken.contains("Outcome: Not proved"));
    }
    EXPECT_TRUE(watchPressed);
    EXPECT_TRUE(hallPressed);
}

TEST(WindowLogbook, SaveAsPictureWritesTheShownPictureWhole)
{
    QTemporaryDir data;
    const VoyageTrace trace = traceVoyageFile(goldenReplay("map02.voyage"), ImageList::loadGamePictures());
    LogbookWindow logbook(trace, "map02.voyage");
    const QString path = data.filePath("shared.png");
    QString suggested;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        if (suggested.isEmpty())
            suggested = dialog->selectedFiles().value(0);
        chooseIn(*dialog, path);
    });
    poll.start(5);
    EXPECT_TRUE(logbook.saveAsPicture());
    poll.stop();
    EXPECT_TRUE(suggested.endsWith("map02.png")) << suggested.toStdString();
    const QImage saved(path);
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), logbook.picture());
    // A folder that cannot be written leaves no picture and says why.
    EXPECT_FALSE(logbook.savePictureTo(data.filePath("no-such-folder/x.png")).isEmpty());
    EXPECT_FALSE(QFile::exists(data.filePath("no-such-folder/x.png")));
}

// The medal stands among the figures for a win the file proves, by its
// sea's times; a loss and an unproved win show none.
TEST(WindowLogbook, AProvedWinShowsItsMedalAmongTheFigures)
{
    VoyageTrace won = traceVoyageFile(goldenReplay("map05.voyage"), ImageList::loadGamePictures());
    ASSERT_TRUE(won.proved && won.end && won.end->outcome == Outcome::Won);
    const int ticks = won.end->ticksSailed;
    const auto medalShown = [](VoyageTrace trace, const MedalTimes &times) {
        trace.medals = times;
        LogbookWindow logbook(trace, "x.voyage");
        for (const QLabel *label : logbook.findChildren<QLabel *>())
            if (label->accessibleName().startsWith(QCoreApplication::translate("Logbook", "Medal") + ":"))
                return label->text();
        return QString("none");
    };
    const struct {
        const char *what;
        MedalTimes times;
        const char *medal;
    } cases[] = {
        {"no proof: bronze", {}, "Bronze"},
        {"within gold", {ticks + 100, ticks}, "Gold"},
        {"within silver only", {ticks, ticks - 1}, "Silver"},
        {"beyond silver", {ticks - 1, ticks - 2}, "Bronze"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(medalShown(won, c.times), c.medal) << c.what;
    VoyageTrace unproved = won;
    unproved.proved = false;
    EXPECT_EQ(medalShown(unproved, {ticks, ticks}), "none");
}

}  // namespace
