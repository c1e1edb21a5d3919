// Your seas in the window: Choose Sea lists them after the chart's (a file
// that cannot be read by name, never in the way), sailing one makes it the
// window's sea for what follows, a win on one is in the hall under its
// name, its voyages resume and replay; Open… and a file on the command line
// go by what the file holds.
#include "charts/chart.h"
#include "charts/sea_description.h"
#include "shell/choose_sea_dialog.h"
#include "shell/hall_of_fame_dialog.h"
#include "shell/main_window.h"
#include "storage/record_store.h"
#include "storage/voyage_file.h"
#include "storage/voyage_writer.h"
#include "storage/your_seas.h"
#include "window_kit.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>
#include <gtest/gtest.h>
#include <sys/stat.h>

// Readable failures.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// Home waters' islands and rocks without its clouds, under a name of its
// own: a sea of the player's with a hall table of its own, won as Home
// waters is.
SeaDescription kelpBay()
{
    // Built afresh from the chart's map 0 on each call, so tests can compare a voyage's sea with
    // kelpBay() by value and look up its records by seaHash(kelpBay()). Changing a field here
    // changes both sides of those checks together.
    Chart chart;
    chart.loadFile(chartFileName());
    SeaDescription sea = describeMap(chart, 0);
    sea.name = "Kelp Bay";
    sea.clouds = 0;
    return sea;
}

// Returns void because ASSERT_TRUE needs it. A failed open ends only this helper: the failure is
// recorded, but the calling test runs on.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file is closed, and its bytes flushed, when `file` goes out of scope, so the path can be
    // read as soon as this returns.
    file.write(bytes);
}

// Answers the chooser from inside its loop with what `act` does to it.
void whenTheChooserOpens(QWidget &w, std::function<void(ChooseSeaDialog &)> act)
{
    // Must be called before the chooser is triggered: the trigger blocks in the dialog's own event
    // loop, and this zero timer fires inside it. For the same reason `act` may capture the test's
    // locals by reference.
    QTimer::singleShot(0, &w, [act = std::move(act)] {
        auto *dialog = qobject_cast<ChooseSeaDialog *>(QApplication::activeModalWidget());
        // Leaves only the lambda, not the test, so callers check afterwards for what `act` should
        // have brought about.
        ASSERT_NE(dialog, nullptr);
        act(*dialog);
        // If `act` sailed a sea the dialog has already closed and its result stands. If it only
        // looked, the dialog is rejected here, or the trigger would never return.
        if (dialog->isVisible())
            dialog->reject();
    });
}

// Each text is the whole item, so a row of the chooser's own list may hold two lines split by a
// newline: the name, then its dots or "cannot be read".
QStringList texts(QListWidget *list)
{
    QStringList all;
    for (int row = 0; row < list->count(); ++row)
        all << list->item(row)->text();
    return all;
}

// Chooses your sea in that row of the chooser and sails it.
void sailYourSea(MainWindow &w, int row)
{
    // The row counts within yourSeaList alone, from 0, not from the start of the chart's seas.
    whenTheChooserOpens(w, [row](ChooseSeaDialog &dialog) {
        part<QListWidget>(dialog, "yourSeaList")->setCurrentRow(row);
        // A click on a disabled button does nothing, so a row that cannot be sailed leaves the
        // dialog open, to be rejected, and the window's sea as it was.
        part<QPushButton>(dialog, "sailButton")->click();
    });
    part<QAction>(w, "chooseSeaAction")->trigger();
}

// Two windows run one after the other on the same data folder. The first lives in an inner scope
// so that it is gone before the second starts, and the second can know the sea only from what was
// kept on disk.
TEST(WindowYourSeas, TheChooserListsYourSeasAfterARestartAndNamesTheOnesThatCannotBeRead)
{
    QTemporaryDir data, elsewhere;
    // Written outside the data folder, so the sea can be listed later only if opening the file
    // copied it in.
    const QString sent = elsewhere.filePath("from a friend.sorvane");
    YourSeas::writeTo(sent, kelpBay(), 2);
    {
        // Brought in through Open… in one run of the game...
        MainWindow w(testWindow(data));
        showAndWait(w);
        DialogAnswerer answer;
        answer.answers = {QMessageBox::Save};
        w.openFile(sent);
        EXPECT_EQ(answer.seen,
                  QStringList{"The file " + isolated("from a friend.sorvane") + QString::fromUtf8(" holds the sea “") +
                              isolated("Kelp Bay") + QString::fromUtf8("”.")});
        EXPECT_EQ(w.voyage().sea().name, "Home waters") << "added, not sailed";
    }
    const QString seas = YourSeas(data.path()).folder();
    // The XML stops inside a tag, which gives the parser's "Premature end of document" expected
    // below.
    writeBytes(seas + "/broken.sorvane", "<SORVANE><MAPS><MAP");
    // A plain open of a FIFO for reading blocks until something opens it for writing, and nothing
    // does here. A listing that opened it that way would hang the test rather than fail it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(seas + "/pipe.sorvane").constData(), 0600), 0);
    // ... and listed in the next, the bad files by name, none in the way.
    MainWindow w(testWindow(data));
    showAndWait(w);
    QStringList listed;
    // Both flags start at the opposite of what is expected, so the checks fail if the lambda never
    // runs.
    bool brokenSailable = true, kelpSailable = false;
    QString brokenWhy;
    whenTheChooserOpens(w, [&](ChooseSeaDialog &dialog) {
        EXPECT_EQ(part<QListWidget>(dialog, "seaList")->count(), 12);
        auto *yours = part<QListWidget>(dialog, "yourSeaList");
        listed = texts(yours);
        // Row 0 is broken.sorvane and row 1 Kelp Bay, the order checked in `listed` below. The
        // button and label are read after each change of row because they follow the current one.
        yours->setCurrentRow(0);
        brokenSailable = part<QPushButton>(dialog, "sailButton")->isEnabled();
        brokenWhy = part<QLabel>(dialog, "characterLabel")->text();
        yours->setCurrentRow(1);
        kelpSailable = part<QPushButton>(dialog, "sailButton")->isEnabled() &&
                       part<QPushButton>(dialog, "editCopyButton")->isEnabled();
        EXPECT_EQ(part<QListWidget>(dialog, "seaList")->currentItem(), nullptr) << "one sea chosen at a time";
        // Return on the list sails the sea as the button would. The chooser is then closed
        // already, so the helper does not reject it.
        QTest::keyClick(yours, Qt::Key_Return);
    });
    part<QAction>(w, "chooseSeaAction")->trigger();
    // The 2 given to writeTo for this sea comes back as two filled dots out of five, having gone
    // through the file and the import.
    EXPECT_EQ(listed, (QStringList{isolated("broken.sorvane") + "\ncannot be read",
                                   isolated("Kelp Bay") + QString::fromUtf8("\n●●○○○"),
                                   isolated("pipe.sorvane") + "\ncannot be read"}));
    EXPECT_FALSE(brokenSailable);
    EXPECT_TRUE(brokenWhy.startsWith("Premature end of document")) << brokenWhy.toStdString();
    EXPECT_TRUE(kelpSailable);
    EXPECT_EQ(w.voyage().sea(), kelpBay());
    EXPECT_EQ(part<QLabel>(w, "statusLabel")->text(), isolated("Kelp Bay"));
}

TEST(WindowYourSeas, ASeaNamedInMarkupIsShownAsTheTextItIs)
{
    // A sea from outside named so that Qt, taking the name for rich text,
    // would read the file it points to (a FIFO would hang the window).
    QTemporaryDir data;
    SeaDescription sea = kelpBay();
    sea.name = QString("<img src=\"%1\">Kelp").arg(data.filePath("picture.png"));
    const QString sent = data.filePath("reef.sorvane");
    YourSeas::writeTo(sent, sea, std::nullopt);
    MainWindow w(testWindow(data));
    showAndWait(w);
    DialogAnswerer answerer;
    answerer.answers = {QMessageBox::Yes};  // Sail Now
    w.openFile(sent);
    // Stops the test here if no box was shown, since front() needs a list that is not empty.
    ASSERT_EQ(answerer.seen.size(), 1);
    EXPECT_TRUE(answerer.seen.front().contains(sea.name));
    EXPECT_TRUE(answerer.rich.isEmpty()) << answerer.rich.join('\n').toStdString();
    ASSERT_EQ(w.voyage().sea().name, sea.name);
    const auto *status = part<QLabel>(w, "statusLabel");
    EXPECT_TRUE(status->text().contains(sea.name));
    // The label's text() returns the markup unchanged however it is drawn, so the check above
    // cannot tell text from rich text. The format can.
    EXPECT_EQ(status->textFormat(), Qt::PlainText);
}

TEST(WindowYourSeas, YourSeaChosenIsSailedByNewVoyageTheDemoAndANewGame)
{
    QTemporaryDir data;
    YourSeas(data.path()).save(kelpBay(), std::nullopt);
    MainWindow w(testWindow(data));
    showAndWait(w);
    // With the timer stopped, the voyage moves on only by the onGameTick calls made here.
    part<QTimer>(w, "gameTimer")->stop();
    sailYourSea(w, 0);
    ASSERT_EQ(w.voyage().sea(), kelpBay());
    DialogAnswerer answer;
    // Given in the order the boxes come: Ok to the loss, then Yes to a new game, which must start
    // on the same sea.
    answer.answers = {QMessageBox::Ok, QMessageBox::Yes};
    setSailDry(w);
    w.onGameTick();
    EXPECT_EQ(answer.seen, (QStringList{"You lost this game!", "Play new game?"}));
    EXPECT_EQ(w.voyage().sea(), kelpBay()) << "Play new game?";
    part<QAction>(w, "newVoyageAction")->trigger();
    EXPECT_EQ(w.voyage().sea(), kelpBay()) << "New Voyage";
    part<QAction>(w, "demoAction")->trigger();
    ASSERT_TRUE(isHeldBy(w, "demo"));
    EXPECT_EQ(w.voyage().sea(), kelpBay()) << "the demo";
    // The chooser opens on it.
    int current = -2;
    // This lambda only reads the choice, so the helper rejects the chooser and nothing is sailed.
    whenTheChooserOpens(w, [&](ChooseSeaDialog &dialog) { current = dialog.chosenMap(); });
    part<QAction>(w, "chooseSeaAction")->trigger();
    // The chart's seas take 0 to 11 and yours follow, so the first of yours is 12 + 0 = 12. The
    // starting -2 would show that the lambda never ran.
    EXPECT_EQ(current, 12);
}

TEST(WindowYourSeas, YourSeaChosenThatGoesIsToldAndTheChartsFirstSeaSailed)
{
    QTemporaryDir data;
    const QString path = YourSeas(data.path()).save(kelpBay(), std::nullopt);
    MainWindow w(testWindow(data));
    showAndWait(w);
    sailYourSea(w, 0);
    ASSERT_EQ(w.voyage().sea(), kelpBay());
    // Removed while its voyage is under way. The loss is met only when the next voyage has to
    // start from the file.
    QFile::remove(path);
    DialogAnswerer answer;
    part<QAction>(w, "newVoyageAction")->trigger();
    ASSERT_EQ(answer.seen.size(), 1);
    EXPECT_TRUE(answer.seen[0].startsWith("The sea " + isolated("Kelp Bay.sorvane") +
                                          " cannot be read any more, so the voyage sails " + isolated("Home waters") +
                                          " instead"))
        << answer.seen[0].toStdString();
    EXPECT_EQ(w.voyage().sea().name, "Home waters");
    EXPECT_TRUE(w.voyage().isUnderWay());
    EXPECT_TRUE(part<QAction>(w, "chooseSeaAction")->isEnabled());
    // The fallback has become the window's sea, so a second New Voyage does not look for the
    // missing file and shows no second box.
    part<QAction>(w, "newVoyageAction")->trigger();
    EXPECT_EQ(answer.seen.size(), 1) << "told once";
}

TEST(WindowYourSeas, AWinOnYourSeaIsInTheHallUnderItsNameAndItsVoyageReplaysOnIt)
{
    QTemporaryDir data;
    YourSeas(data.path()).save(kelpBay(), 3);
    MainWindow w(testWindow(data));
    showAndWait(w);
    part<QTimer>(w, "gameTimer")->stop();
    sailYourSea(w, 0);
    QStringList hallSeas;
    QTimer poll;
    // A win brings up several modal windows, each with its own event loop. A repeating timer goes
    // on firing in all of them, where a single shot would answer just one.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        // A box that offers No is answered No, and one without it gets Ok. With Yes and No the
        // test picks No; with Ok alone, Ok.
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            box->button(box->standardButtons() & QMessageBox::No ? QMessageBox::No : QMessageBox::Ok)->click();
        else if (auto *hall = qobject_cast<HallOfFameDialog *>(modal)) {
            // The names are copied out before the dialog is closed, as its list may not outlive
            // it.
            hallSeas = texts(part<QListWidget>(*hall, "seaList"));
            hall->reject();
        }
    });
    // Has to be running before the win, because the boxes open, and wait for an answer, inside the
    // next call.
    poll.start(5);
    winAtTheSecondPort(w);
    poll.stop();
    EXPECT_TRUE(hallSeas.contains(isolated("Kelp Bay"))) << hallSeas.join(", ").toStdString();
    // A store of its own, loaded from the folder, shows that the win reached the disk and not just
    // the window's memory.
    RecordStore records(data.path());
    records.load();
    // Records are looked up by the sea's hash, and the name is then checked apart from it.
    const SeaRecords *kept = records.hall().sea(seaHash(kelpBay()));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->name, "Kelp Bay");
    ASSERT_EQ(kept->best.size(), 1u);
    // Its voyage keeps its sea: watched, it sails Kelp Bay again.
    const QString replay = QDir(data.path()).filePath("voyages/" + kept->best[0].replay);
    // Reads the sea out of the voyage file itself, before the window replays it.
    EXPECT_EQ(readVoyageFile(replay).sea, kelpBay());
    w.watchVoyage(replay);
    EXPECT_TRUE(isHeldBy(w, "replay"));
    EXPECT_EQ(w.voyage().sea(), kelpBay());
}

TEST(WindowYourSeas, AVoyageOnYourSeaResumesOnItAfterARestart)
{
    QTemporaryDir data;
    YourSeas(data.path()).save(kelpBay(), std::nullopt);
    {
        MainWindow w(testWindow(data));
        showAndWait(w);
        part<QTimer>(w, "gameTimer")->stop();
        sailYourSea(w, 0);
        part<QToolButton>(w, "goButton")->click();  // a command: kept to resume
        w.onGameTick();
        // Closed with the voyage still under way, which is what leaves something to resume.
        w.close();
    }
    // The sea file goes; the voyage holds its sea whole.
    QDir(YourSeas(data.path()).folder()).removeRecursively();
    MainWindow again(testWindow(data));
    showAndWait(again);
    ASSERT_TRUE(part<QAction>(again, "resumeAction")->isEnabled());
    part<QAction>(again, "resumeAction")->trigger();
    EXPECT_EQ(again.voyage().sea(), kelpBay());
    // After a resume the label holds more than the name, so only the part before the first double
    // space is compared.
    EXPECT_EQ(part<QLabel>(again, "statusLabel")->text().section("  ", 0, 0), isolated("Kelp Bay"));
}

// A file given to Open… or on the command line, and what comes of it.
struct OpenCase {
    // Also used, with its punctuation turned to underscores, as the test's name, so two cases must
    // not come out alike.
    const char *name;
    const char *file;  // in a folder of its own
    // Creates the file at the path given, or does nothing where the case is about a missing file.
    std::function<void(const QString &path)> make;
    QMessageBox::StandardButton answer;
    QStringList told;     // the boxes' texts (DIR: the file's folder)
    const char *holder;   // who holds the helm after
    const char *seaName;  // the sea then sailed
    int yourSeas;         // how many your seas then
};

// The first three cases differ in the answer: Yes sails the sea without adding it, Save adds it
// without sailing, Cancel does neither. "reef.txt" shows that the contents decide, not the ending.
const OpenCase kOpenCases[] = {
    {"a sea, sailed now",
     "reef.sorvane",
     [](const QString &p) { YourSeas::writeTo(p, kelpBay(), std::nullopt); },
     QMessageBox::Yes,
     {"The file " + isolated("reef.sorvane") + QString::fromUtf8(" holds the sea “") + isolated("Kelp Bay") +
      QString::fromUtf8("”.")},
     "player",
     "Kelp Bay",
     0},
    {"a sea, added",
     "reef.sorvane",
     [](const QString &p) { YourSeas::writeTo(p, kelpBay(), 1); },
     QMessageBox::Save,
     {"The file " + isolated("reef.sorvane") + QString::fromUtf8(" holds the sea “") + isolated("Kelp Bay") +
      QString::fromUtf8("”.")},
     "player",
     "Home waters",
     1},
    {"a sea, cancelled",
     "reef.sorvane",
     [](const QString &p) { YourSeas::writeTo(p, kelpBay(), 1); },
     QMessageBox::Cancel,
     {"The file " + isolated("reef.sorvane") + QString::fromUtf8(" holds the sea “") + isolated("Kelp Bay") +
      QString::fromUtf8("”.")},
     "player",
     "Home waters",
     0},
    {"a sea under another name",
     "reef.txt",
     [](const QString &p) { YourSeas::writeTo(p, kelpBay(), 1); },
     QMessageBox::Yes,
     {"The file " + isolated("reef.txt") + QString::fromUtf8(" holds the sea “") + isolated("Kelp Bay") +
      QString::fromUtf8("”.")},
     "player",
     "Kelp Bay",
     0},
    {"a file of neither kind",
     "notes.txt",
     [](const QString &p) { writeBytes(p, "shopping: rope, tar\n"); },
     QMessageBox::Ok,
     {isolated("notes.txt") + " is neither a voyage nor a sea of Sorvane, so it cannot be opened."},
     "player",
     "Home waters",
     0},
    {"a file that is not there",
     "gone.sorvane",
     [](const QString &) {},
     QMessageBox::Ok,
     {"There is no file " + isolated("DIR/gone.sorvane") + " to open."},
     "player",
     "Home waters",
     0},
    {"a FIFO named like a voyage",
     "pipe.voyage",
     [](const QString &p) { ::mkfifo(QFile::encodeName(p).constData(), 0600); },
     QMessageBox::Ok,
     {"Cannot read the voyage file " + isolated("DIR/pipe.voyage") + ": it is a named pipe, not a regular file."},
     "player",
     "Home waters",
     0},
};

// GoogleTest finds this by the argument's type and prints the case's name in failures instead of
// the struct's bytes.
void PrintTo(const OpenCase &c, std::ostream *os)
{
    *os << c.name;
}

class OpenFile : public ::testing::TestWithParam<OpenCase> {};

TEST_P(OpenFile, FromTheMenuAndTheCommandLine)
{
    const OpenCase &c = GetParam();
    for (const bool fromCommandLine : {false, true}) {
        SCOPED_TRACE(fromCommandLine ? "sorvane FILE" : "Game > Open…");
        // New folders for each way in, so a sea added in the menu's pass is not counted again in
        // the command line's.
        QTemporaryDir data, elsewhere;
        const QString path = elsewhere.filePath(c.file);
        c.make(path);
        WindowOptions options = testWindow(data);
        // Stands before the window, since a file from the command line may bring up its box as
        // soon as the window shows.
        DialogAnswerer answer;
        answer.answers = {c.answer};
        if (fromCommandLine)
            options.open = path;
        MainWindow w(options);
        showAndWait(w);
        // The command line's file is opened some time after the window shows, so the test waits
        // for the first box. openFile needs no such wait.
        if (fromCommandLine)
            waitFor([&] { return !answer.seen.isEmpty(); });
        else
            w.openFile(path);
        QCoreApplication::processEvents();
        // DIR becomes the temporary folder, so "DIR/gone.sorvane" is compared as the full path.
        // Joining the texts also catches a box too many or too few.
        EXPECT_EQ(answer.seen.join('|').toStdString(), c.told.join('|').replace("DIR", elsewhere.path()).toStdString());
        EXPECT_TRUE(isHeldBy(w, c.holder));
        EXPECT_EQ(w.voyage().sea().name, c.seaName);
        EXPECT_TRUE(w.voyage().isUnderWay()) << "the game goes on as usual";
        EXPECT_EQ(int(YourSeas(data.path()).list().size()), c.yourSeas);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, OpenFile, ::testing::ValuesIn(kOpenCases),
                         [](const ::testing::TestParamInfo<OpenCase> &row) {
                             // GoogleTest allows only letters, digits and underscores here: "a
                             // sea, sailed now" becomes "a_sea__sailed_now". The cast matters
                             // because isalnum is undefined for negative char values.
                             std::string name;
                             for (const char ch : std::string(row.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

TEST(WindowYourSeas, AVoyageFileIsWatchedFromTheCommandLine)
{
    QTemporaryDir data;
    QString kept;
    {
        MainWindow w(testWindow(data));
        showAndWait(w);
        // A command has to be given for the voyage to be kept.
        part<QToolButton>(w, "goButton")->click();
        w.onGameTick();
        w.close();
        kept = w.voyageFile();
    }
    ASSERT_FALSE(kept.isEmpty());
    WindowOptions options = testWindow(data);
    options.open = QDir(data.path()).filePath("voyages/" + QFileInfo(kept).fileName());
    MainWindow w(options);
    showAndWait(w);
    EXPECT_TRUE(waitFor([&] { return isHeldBy(w, "replay"); }));
}

// Three windows: one asked to resume when there is nothing to resume, one that resumes what the
// first left, and one that opens the chooser by itself.
TEST(WindowYourSeas, TheMenuEntrysActionsResumeTheVoyageLeftAndOpenTheChooser)
{
    QTemporaryDir data;
    {
        WindowOptions options = testWindow(data);
        options.resume = true;
        MainWindow w(options);
        showAndWait(w);
        QCoreApplication::processEvents();
        EXPECT_EQ(w.statusBar()->currentMessage(), "There is no voyage left under way to resume.");
        part<QToolButton>(w, "goButton")->click();
        w.onGameTick();
        w.close();
    }
    WindowOptions options = testWindow(data);
    options.resume = true;
    MainWindow w(options);
    showAndWait(w);
    // The action goes grey once the voyage has been taken up, which is the sign waited for here.
    EXPECT_TRUE(waitFor([&] { return !part<QAction>(w, "resumeAction")->isEnabled(); })) << "resumed";
    EXPECT_TRUE(w.voyage().isPaused()) << "handed back paused, as Resume Voyage does";

    options.resume = false;
    options.chooseSea = true;
    QTemporaryDir other;
    // `w` is still open on the first folder, so the third window gets one of its own.
    options.dataFolder = other.path();
    MainWindow chooser(options);
    bool opened = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto *dialog = qobject_cast<ChooseSeaDialog *>(QApplication::activeModalWidget())) {
            opened = true;
            dialog->reject();
        }
    });
    // Started before the window is shown: the chooser may open during showAndWait and would hold
    // it until rejected.
    poll.start(5);
    showAndWait(chooser);
    EXPECT_TRUE(waitFor([&] { return opened; }));
}

// The choices are made by hand and no file is read. An empty path marks a shipped sea, and a
// filled `error` one that cannot be read.
TEST(WindowYourSeas, EditACopyClosesTheChooserOnTheSeaChosen)
{
    std::vector<SeaChoice> seas(3);
    seas[0].name = "Home waters";
    seas[1].name = "Kelp Bay";
    seas[1].path = "/seas/Kelp Bay.sorvane";
    seas[2].name = "broken.sorvane";
    seas[2].path = "/seas/broken.sorvane";
    seas[2].error = "it is broken";
    // A shipped sea is edited as a copy; a sea of yours in its own file, and the button says which.
    for (const auto &[chosen, button] : {std::pair{0, "&Edit a Copy"}, std::pair{1, "&Edit"}}) {
        ChooseSeaDialog dialog(seas, chosen);
        EXPECT_EQ(part<QPushButton>(dialog, "editCopyButton")->text(), button);
        // Queued before exec() so that the click lands inside the dialog's loop. A click made
        // earlier would come before there was a loop to end.
        QTimer::singleShot(0, &dialog, [&] { part<QPushButton>(dialog, "editCopyButton")->click(); });
        // A result code of its own lets the caller tell editing from sailing, while chosenMap()
        // still says which sea was meant.
        EXPECT_EQ(dialog.exec(), ChooseSeaDialog::kEditCopy);
        EXPECT_EQ(dialog.chosenMap(), chosen);
    }
    ChooseSeaDialog dialog(seas, 2);
    EXPECT_FALSE(part<QPushButton>(dialog, "editCopyButton")->isEnabled()) << "a file that cannot be read";
    EXPECT_EQ(part<QLabel>(dialog, "characterLabel")->text(), "it is broken");
}

}  // namespace
