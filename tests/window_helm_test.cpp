// One holder of the helm: every entry point of the window, from each holder
// (the player with and without a command given, the demo, a replay, a trial
// sail, the tutorial, a practice taken from a replay; a race is the player's voyage against a ghost), leaves exactly
// one holder, the right one, with the player's input, the voyage's file and the voyage to resume as they should be,
// and no error box; a trial gives the helm back, and calls its editor back, exactly once.
#include "charts/sea_description.h"
#include "shell/board.h"
#include "shell/choose_sea_dialog.h"
#include "shell/hall_of_fame_dialog.h"
#include "shell/main_window.h"
#include "shell/race_dialog.h"
#include "shell/sea_view.h"
#include "shell/speed_lever.h"
#include "shell/watch_voyage_dialog.h"
#include "storage/record_store.h"
#include "storage/voyage_file.h"
#include "storage/voyage_writer.h"
#include "testkit.h"
#include "window_kit.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTableWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

constexpr char kKept[] = "20261201-000000-000-0001.voyage";  // a voyage to watch, in the hall
constexpr char kLeft[] = "20261202-000000-000-0002.voyage";  // the voyage left under way to resume

void writeVoyage(const QTemporaryDir &data, const QString &name, const VoyageLog &log)
{
    QDir(data.path()).mkpath("voyages");
    QFile file(QDir(data.filePath("voyages")).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(serializeVoyage(log));
}

// A data folder with a voyage to watch (which the hall points to) and one left
// under way to resume.
void prepareData(const QTemporaryDir &data)
{
    static RecordedGame watched(21, 400), left(22, 300);
    writeVoyage(data, kKept, watched.log());
    VoyageLog unfinished = left.log();
    unfinished.events.push_back({left.f.ship().ticksSailed, VoyageEvent::Kind::Stop, 0, stateHash(left.f.world)});
    writeVoyage(data, kLeft, unfinished);
    QSettings(data.filePath("settings.ini"), QSettings::IniFormat).setValue("voyage/resumable", kLeft);
    RecordStore records(data.path());
    records.load();
    VoyageEnd won;
    won.average = 120;
    won.ticksSailed = 400;
    won.sentence = "You are winner!";
    records.add(watched.f.voyage.seaKey(), "Home waters", won, "Ann", QDateTime::currentDateTimeUtc(), kKept);
}

// Answers whatever opens over the window: questions Yes (or the row's answer),
// the chooser with the second sea, the watch list and the hall with their
// first voyage (or closes the hall), boxes OK.
class ModalScript : public QObject {
public:
    QStringList seen;  // each box's text, each dialog's title
    QMessageBox::StandardButton answer = QMessageBox::Yes;
    bool hallWatches = false;
    bool hallRaces = false;
    bool waitedEveryTime = true;
    MainWindow *window = nullptr;
    int *backs = nullptr;  // the trials' calls back to their editor

    ModalScript()
    {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
        timer_.start();
    }

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (window)
            waitedEveryTime = waitedEveryTime &&
                              (window->isWaiting() || seen.isEmpty() || qobject_cast<QMessageBox *>(modal) == nullptr);
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            seen << box->text();
            const auto button = box->standardButtons() & answer ? answer : QMessageBox::Ok;
            box->button(button)->click();
        } else if (auto *chooser = qobject_cast<ChooseSeaDialog *>(modal)) {
            seen << chooser->windowTitle();
            part<QListWidget>(*chooser, "seaList")->setCurrentRow(1);
            chooser->accept();
        } else if (auto *list = qobject_cast<WatchVoyageDialog *>(modal)) {
            seen << list->windowTitle();
            auto *voyages = part<QTreeWidget>(*list, "voyageList");
            for (int i = 0; i < voyages->topLevelItemCount(); ++i)
                if (voyages->topLevelItem(i)->data(0, Qt::UserRole).toString() == kKept)
                    voyages->setCurrentItem(voyages->topLevelItem(i));
            part<QPushButton>(*list, "watchButton")->click();
        } else if (auto *race = qobject_cast<RaceDialog *>(modal)) {
            seen << race->windowTitle();
            part<QListWidget>(*race, "raceList")->setCurrentRow(RaceDialog::Captain);
            race->accept();
        } else if (auto *hall = qobject_cast<HallOfFameDialog *>(modal)) {
            seen << hall->windowTitle();
            if (hallWatches || hallRaces) {
                part<QTableWidget>(*hall, "table")->setCurrentCell(0, 0);
                part<QPushButton>(*hall, hallWatches ? "watchButton" : "raceButton")->click();
            } else {
                hall->reject();
            }
        }
    }

    QTimer timer_;
};

enum class Holder { Player, PlayerWithCommand, Demo, Replay, Trial, Tutorial, Practice };

const char *holderName(Holder h)
{
    switch (h) {
    case Holder::Player:
        return "player, no command yet";
    case Holder::PlayerWithCommand:
        return "player with a command";
    case Holder::Demo:
        return "demo";
    case Holder::Replay:
        return "replay";
    case Holder::Trial:
        return "trial, a command given";
    case Holder::Tutorial:
        return "tutorial, a command given";
    case Holder::Practice:
        return "practice from a replay, a command given";
    }
    return "";
}

// The sea a trial sails: the home waters, as the editor would hold a copy.
SeaDescription trialSea()
{
    Chart chart;
    chart.loadFile(shippedChartPath());
    return describeMap(chart, 0);
}

void sailTrial(MainWindow &w, int *backs)
{
    w.sailTrial(trialSea(), [backs] { ++*backs; });
}

void click(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(20, 20));
}

void key(MainWindow &w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QTest::keyClick(w.focusWidget() ? w.focusWidget() : &w, k, m);
}

// Ends the voyage under way: dry at sea, the next tick loses; a replay is
// sailed to its end instead (its recorded game is what it shows).
void endTheVoyage(MainWindow &w)
{
    if (isHeldBy(w, "replay")) {
        key(w, Qt::Key_End);
        return;
    }
    auto &voyage = const_cast<Voyage &>(w.voyage());
    voyage.world().ship->fuel = 0;
    voyage.setSail();
    voyage.world().ship->inPort = false;
    w.onGameTick();
}

struct Entry {
    const char *name;
    std::function<void(MainWindow &, ModalScript &)> act;
};

const std::vector<Entry> &entries()
{
    static const std::vector<Entry> all = {
        {"New Voyage", [](MainWindow &w, ModalScript &) { key(w, Qt::Key_N, Qt::ControlModifier); }},
        {"Choose Sea", [](MainWindow &w, ModalScript &) { key(w, Qt::Key_O, Qt::ControlModifier); }},
        {"Demo", [](MainWindow &w, ModalScript &) { part<QAction>(w, "demoAction")->trigger(); }},
        {"Watch Voyage", [](MainWindow &w, ModalScript &) { part<QAction>(w, "watchAction")->trigger(); }},
        {"the hall's Watch",
         [](MainWindow &w, ModalScript &s) {
             s.hallWatches = true;
             key(w, Qt::Key_H, Qt::ControlModifier);
         }},
        {"Resume Voyage", [](MainWindow &w, ModalScript &) { part<QAction>(w, "resumeAction")->trigger(); }},
        {"Race the Captain", [](MainWindow &w, ModalScript &) { part<QAction>(w, "raceAction")->trigger(); }},
        {"the hall's Race",
         [](MainWindow &w, ModalScript &s) {
             s.hallRaces = true;
             key(w, Qt::Key_H, Qt::ControlModifier);
         }},
        {"Sail a Trial", [](MainWindow &w, ModalScript &s) { sailTrial(w, s.backs); }},
        {"Tutorial", [](MainWindow &w, ModalScript &) { part<QAction>(w, "tutorialAction")->trigger(); }},
        {"Take the Helm Here", [](MainWindow &w, ModalScript &) { key(w, Qt::Key_H); }},
        {"Stop Watching",
         [](MainWindow &w, ModalScript &) {
             if (auto *leave = w.findChild<QAction *>("leaveAction"))
                 leave->trigger();
         }},
        {"a key", [](MainWindow &w, ModalScript &) { key(w, Qt::Key_Space); }},
        {"a click on the sea", [](MainWindow &w, ModalScript &) { click(w.board().seaView()); }},
        {"Escape", [](MainWindow &w, ModalScript &) { key(w, Qt::Key_Escape); }},
        {"P", [](MainWindow &w, ModalScript &) { key(w, Qt::Key_P); }},
        {"Help", [](MainWindow &w, ModalScript &) { key(w, Qt::Key_F1); }},
        {"the hall", [](MainWindow &w, ModalScript &) { key(w, Qt::Key_H, Qt::ControlModifier); }},
        {"Quit", [](MainWindow &w, ModalScript &) { key(w, Qt::Key_Q, Qt::ControlModifier); }},
        {"Play new game? Yes", [](MainWindow &w, ModalScript &) { endTheVoyage(w); }},
        {"Play new game? No",
         [](MainWindow &w, ModalScript &s) {
             s.answer = QMessageBox::No;
             endTheVoyage(w);
         }},
    };
    return all;
}

struct Expected {
    QString holder;  // "" when the window closed
    bool paused = false;
    QString resumable = kLeft;  // the voyage to resume afterwards
    bool asked = false;         // "Abandon this voyage…?" came first
    int backs = 0;              // a trial called its editor back
};

Expected expectedAfter(Holder from, const QString &entry, const QString &leftFile)
{
    const bool player = from == Holder::Player || from == Holder::PlayerWithCommand;
    const bool trial = from == Holder::Trial, tutorial = from == Holder::Tutorial;
    const bool practice = from == Holder::Practice;
    const QString self = player                 ? "player"
                         : from == Holder::Demo ? "demo"
                         : trial                ? "trial"
                         : tutorial             ? "tutorial"
                         : practice             ? "practice"
                                                : "replay";
    Expected e;
    e.holder = self;
    const bool leaves = entry == "New Voyage" || entry == "Choose Sea" || entry == "Demo" || entry == "Watch Voyage" ||
                        entry == "the hall's Watch" || entry == "Resume Voyage" || entry.contains("Race");
    if (entry == "Sail a Trial") {
        e.asked = from == Holder::PlayerWithCommand;
        e.holder = "trial";
        if (from == Holder::PlayerWithCommand)
            e.resumable = leftFile;
        e.backs = trial;  // the trial before lets go of the helm
    } else if (entry == "Tutorial") {
        if (trial)
            return e;  // off while the trial borrows the window
        e.asked = from == Holder::PlayerWithCommand;
        e.holder = "tutorial";
        if (from == Holder::PlayerWithCommand)
            e.resumable = leftFile;
    } else if (leaves) {
        if (trial)
            return e;  // off while the trial borrows the window
        e.asked = from == Holder::PlayerWithCommand;
        e.holder = entry == "Demo"           ? "demo"
                   : entry.contains("Watch") ? "replay"
                   : entry.contains("Race")  ? "race"
                                             : "player";
        if (from == Holder::PlayerWithCommand)
            e.resumable = leftFile;  // left under way: kept to resume
        e.paused = entry == "Resume Voyage";
    } else if (entry == "Take the Helm Here") {
        // From where the replay or the demo stands; nothing to take elsewhere.
        if (from == Holder::Replay || from == Holder::Demo) {
            e.holder = "practice";
            e.paused = true;  // handed over paused
        }
    } else if (entry == "Stop Watching") {
        e.holder = from == Holder::Replay ? "player" : self;
    } else if (entry == "a key" || entry == "a click on the sea") {
        e.holder = from == Holder::Demo ? "player" : self;
    } else if (entry == "Escape") {
        e.holder = "player";
        e.paused = player;
        e.backs = trial;
    } else if (entry == "P") {
        e.paused = true;  // a shortcut: the demo pauses too
    } else if (entry == "Quit") {
        e.holder = "";
        if (from == Holder::PlayerWithCommand)
            e.resumable = leftFile;
    } else if (entry == "Play new game? No") {
        // No leaves the game; the demo sails on and a replay answers for itself.
        e.holder = player ? "" : trial || tutorial || practice ? "player" : self;
        e.backs = trial;
    } else if (entry == "Play new game? Yes") {
        // A trial, the tutorial and a practice answer for themselves: each ends with its game.
        if (trial || tutorial || practice)
            e.holder = "player";
        e.backs = trial;
    }
    return e;
}

TEST(HelmTable, EveryEntryPointFromEveryHolderLeavesOneRightHolder)
{
    for (Holder from : {Holder::Player, Holder::PlayerWithCommand, Holder::Demo, Holder::Replay, Holder::Trial,
                        Holder::Tutorial, Holder::Practice}) {
        for (const Entry &entry : entries()) {
            SCOPED_TRACE(std::string(holderName(from)) + " × " + entry.name);
            QTemporaryDir data;
            prepareData(data);
            int backs = 0;
            auto w = std::make_unique<MainWindow>(testWindow(data));
            showAndWait(*w);
            part<QTimer>(*w, "gameTimer")->stop();  // the test's own ticks
            ModalScript script;
            script.window = w.get();
            script.backs = &backs;
            QString leftFile;
            switch (from) {
            case Holder::Player:
                break;
            case Holder::PlayerWithCommand:
                key(*w, Qt::Key_Up);  // the lever: a command
                w->onGameTick();
                break;
            case Holder::Demo:
                part<QAction>(*w, "demoAction")->trigger();
                break;
            case Holder::Replay:
                w->watchVoyage(QDir(data.filePath("voyages")).filePath(kKept));
                break;
            case Holder::Trial:
                sailTrial(*w, &backs);
                part<QTimer>(*w, "gameTimer")->stop();
                key(*w, Qt::Key_Up);  // the lever: a command, which keeps nothing
                w->onGameTick();
                break;
            case Holder::Tutorial:
                part<QAction>(*w, "tutorialAction")->trigger();
                part<QTimer>(*w, "gameTimer")->stop();
                key(*w, Qt::Key_Up);  // the lever: a command, which keeps nothing
                w->onGameTick();
                break;
            case Holder::Practice:
                w->watchVoyage(QDir(data.filePath("voyages")).filePath(kKept));
                key(*w, Qt::Key_Right);  // ten seconds into the replay
                part<QAction>(*w, "takeHelmAction")->trigger();
                part<QTimer>(*w, "gameTimer")->stop();
                key(*w, Qt::Key_P);   // handed over paused
                key(*w, Qt::Key_Up);  // the lever: a command, written apart
                w->onGameTick();
                break;
            }
            QCoreApplication::processEvents();
            ASSERT_TRUE(script.seen.isEmpty()) << script.seen.join('|').toStdString();
            if (from == Holder::PlayerWithCommand) {
                leftFile = w->voyageFile();
                ASSERT_FALSE(leftFile.isEmpty());
            }

            entry.act(*w, script);
            // Handed back later, never inside the holder's call; the call back after that.
            for (int i = 0; i < 3; ++i)
                QCoreApplication::processEvents();
            const Expected e = expectedAfter(from, entry.name, leftFile);

            // No error box: only the question, the game's own boxes and the dialogs asked for.
            for (const QString &seen : script.seen)
                EXPECT_TRUE(seen.startsWith("Abandon this voyage") || seen == "You lost this game!" ||
                            seen == "Play new game?" || seen.contains("Sail from port to port") ||
                            seen == "Choose Sea" || seen == "Watch Voyage" || seen == "Hall of Fame" || seen == "Race")
                    << seen.toStdString();
            EXPECT_EQ(script.seen.filter(QRegularExpression("^Abandon this voyage")).size(), e.asked ? 1 : 0)
                << script.seen.join('|').toStdString();
            // The end of a voyage the player steers is told in its box; the player alone is asked for another.
            const bool ended = QString(entry.name).startsWith("Play new game");
            EXPECT_EQ(script.seen.contains("You lost this game!"),
                      ended && (from != Holder::Demo && from != Holder::Replay))
                << script.seen.join('|').toStdString();
            EXPECT_EQ(script.seen.contains("Play new game?"),
                      ended && (from == Holder::Player || from == Holder::PlayerWithCommand))
                << script.seen.join('|').toStdString();
            EXPECT_EQ(backs, e.backs);
            if (e.holder.isEmpty()) {
                EXPECT_FALSE(w->isVisible());
            } else {
                EXPECT_TRUE(w->isVisible());
                EXPECT_EQ(QString(w->helm().name()), e.holder);
                // A race is the player's voyage.
                const bool players = e.holder == "player" || e.holder == "race", practice = e.holder == "practice";
                EXPECT_EQ(w->helm().takesPlayersCommands(),
                          players || e.holder == "trial" || e.holder == "tutorial" || practice);
                EXPECT_EQ(w->helm().keepsVoyage(), players);
                EXPECT_EQ(dynamic_cast<VoyageWriter *>(w->voyage().recorder()) != nullptr, players || practice)
                    << "the player's voyage alone is written, and a practice apart";
                // Take the Helm Here: from the demo, or a replay whose game is under
                // way (the kept voyage was left so: at its end too).
                EXPECT_EQ(part<QAction>(*w, "takeHelmAction")->isEnabled(), e.holder == "demo" || e.holder == "replay")
                    << "Take the Helm Here";
                EXPECT_EQ(w->helm().isPaused(), e.paused);
                const QString status = part<QLabel>(*w, "statusLabel")->text();
                const QString word = e.holder == "demo"       ? "Demo"
                                     : e.holder == "replay"   ? "Replay"
                                     : e.holder == "trial"    ? "Trial"
                                     : e.holder == "tutorial" ? "Tutorial"
                                     : e.holder == "race"     ? "Racing"
                                     : e.holder == "practice" ? "Practice"
                                                              : "";
                EXPECT_TRUE(status.contains(word)) << status.toStdString();
                EXPECT_EQ(status.contains("Paused") || status.contains("Replay"), e.paused || e.holder == "replay")
                    << status.toStdString();
                EXPECT_FALSE(w->isWaiting());
                EXPECT_EQ(w->findChild<QMenu *>("replayMenu") != nullptr, e.holder == "replay");
                // What would start something else is off while a trial borrows the window.
                for (const char *action : {"newVoyageAction", "chooseSeaAction", "demoAction", "watchAction",
                                           "hallAction", "tutorialAction", "raceAction"})
                    EXPECT_EQ(part<QAction>(*w, action)->isEnabled(), e.holder != "trial") << action;
                EXPECT_TRUE(part<QAction>(*w, "quitAction")->isEnabled());
            }
            EXPECT_EQ(w->resumableFile(), e.resumable);
        }
    }
}

}  // namespace
