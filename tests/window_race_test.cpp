// Races in the window: the captain's race from the command line sailed to
// its end with a split at each docking and the race's line in the end box;
// the race's file names its ghost, so watching it shows the ghost and
// resuming it races the same ghost again.
#include "captain/captain.h"
#include "display/surface.h"
#include "sea/frame.h"
#include "session/ghost.h"
#include "shell/hall_of_fame_dialog.h"
#include "shell/main_window.h"
#include "storage/record_store.h"
#include "storage/voyage_file.h"
#include "testkit.h"
#include "window_kit.h"

#include <QDir>
#include <QStatusBar>
#include <gtest/gtest.h>

namespace {

// The hall opens after a win that entered it: closed at once.
class HallCloser : public QObject {
public:
    HallCloser()
    {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, [] {
            if (auto *hall = qobject_cast<HallOfFameDialog *>(QApplication::activeModalWidget()))
                hall->reject();
        });
        timer_.start();
    }

private:
    QTimer timer_;
};

Ghost *readyGhost(MainWindow &w)
{
    EXPECT_TRUE(waitFor([&] { return w.helm().ghost() && w.helm().ghost()->isReady(); }));
    return w.helm().ghost();
}

QStringList voyageFiles(const QTemporaryDir &data)
{
    const QDir folder(data.filePath("voyages"));
    QStringList paths;
    for (const QString &name : folder.entryList({"*.voyage"}, QDir::Files, QDir::Name))
        paths << folder.filePath(name);
    return paths;
}

}  // namespace

TEST(WindowRace, TheCaptainsRaceSplitsAtEveryDockingAndEndsInTheBox)
{
    QTemporaryDir data;
    WindowOptions options = testWindow(data);
    options.raceCaptain = true;
    auto w = std::make_unique<MainWindow>(options);
    showAndWait(*w);
    ASSERT_TRUE(waitFor([&] { return isHeldBy(*w, "race"); }));
    part<QTimer>(*w, "gameTimer")->stop();  // the test's own ticks
    Ghost *ghost = readyGhost(*w);
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->kind(), GhostKind::Captain);
    ASSERT_TRUE(ghost->track().won()) << "the captain wins this seed";
    EXPECT_TRUE(ghost->races(w->voyage()));
    const std::vector<int> dockings = ghost->track().dockings;  // the ghost goes with the window

    // The player sails exactly as the captain does: level at every port.
    auto &voyage = const_cast<Voyage &>(w->voyage());
    Captain captain(voyage, voyage);
    DialogAnswerer answerer;  // the end's box OK, "Play new game?" No
    HallCloser hall;
    QStringList splits;
    for (int t = 0; t < kGhostTicks && w->isVisible() && voyage.isUnderWay(); ++t) {
        captain.act();
        w->onGameTick();
        const QString said = w->statusBar()->currentMessage();
        if (said.startsWith("Port") && (splits.isEmpty() || splits.last() != said))
            splits << said;
    }
    ASSERT_TRUE(waitFor([&] { return !w->isVisible(); }));
    ASSERT_EQ(splits.size(), qsizetype(dockings.size()));
    for (int n = 0; n < splits.size(); ++n)
        EXPECT_EQ(splits[n], QString::fromUtf8("Port %1 · level with the captain").arg(n + 1));
    ASSERT_FALSE(answerer.seen.isEmpty());
    EXPECT_EQ(answerer.seen.first(), "You are winner!") << "the sentence stays as it is";
    EXPECT_TRUE(answerer.details.first().endsWith("\nYou finished level with the captain."))
        << answerer.details.first().toStdString();
    // A race is the player's voyage: the win's medal stands above the race's line.
    const QStringList lines = answerer.details.first().split('\n');
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines[lines.size() - 2].contains(" medal")) << lines[lines.size() - 2].toStdString();
    w.reset();

    // Written and counted as the player's voyage; its file names its ghost.
    const QStringList files = voyageFiles(data);
    ASSERT_EQ(files.size(), 1);
    const VoyageLog raced = readVoyageFile(files.first());
    EXPECT_EQ(raced.ghostKind, "captain");
    ASSERT_NE(raced.end(), nullptr);
    RecordStore records(data.path());
    records.load();
    ASSERT_NE(records.hall().sea(raced.seaKey), nullptr);
    EXPECT_EQ(records.hall().sea(raced.seaKey)->counts.of(Outcome::Won), 1);
    ASSERT_EQ(records.hall().sea(raced.seaKey)->best.size(), 1u);
    EXPECT_EQ(records.hall().sea(raced.seaKey)->best.front().replay, QFileInfo(files.first()).fileName());

    // Watching it shows the ghost it raced.
    MainWindow watcher(testWindow(data));
    showAndWait(watcher);
    watcher.watchVoyage(files.first());
    ASSERT_TRUE(isHeldBy(watcher, "replay"));
    Ghost *shown = readyGhost(watcher);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->kind(), GhostKind::Captain);
    EXPECT_TRUE(shown->races(watcher.voyage()));
    EXPECT_EQ(shown->track().dockings, dockings);
}

TEST(WindowRace, AFilesRaceSailsItsSeaAndAResumedRaceRacesTheSameGhost)
{
    QTemporaryDir data;
    static RecordedGame friends(31, 500);
    const QString file = data.filePath("friend.voyage");
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(serializeVoyage(friends.log()));
    }
    QString left;
    {
        MainWindow w(testWindow(data, 1));
        showAndWait(w);
        part<QTimer>(w, "gameTimer")->stop();
        w.raceFile(file, false);
        ASSERT_TRUE(isHeldBy(w, "race"));
        VoyageStart own = w.voyage().lastStart(), raced = friends.log().start;
        own.map = raced.map = 0;
        EXPECT_EQ(own, raced) << "the ghost's start, not the window's seed";
        EXPECT_EQ(w.voyage().seaKey(), friends.log().seaKey);
        Ghost *ghost = readyGhost(w);
        ASSERT_NE(ghost, nullptr);
        EXPECT_EQ(ghost->kind(), GhostKind::File);

        // The ghost is drawn: the frame is not the frame of the sea alone.
        w.setSail();
        for (int t = 0; t < 40; ++t)
            w.onGameTick();
        w.drawFrame();
        Surface alone(w.backSurface()->width(), w.backSurface()->height());
        renderFrame(w.voyage().world().engine, alone);
        EXPECT_NE(w.backSurface()->image(), alone.image());
        left = w.voyageFile();
        ASSERT_FALSE(left.isEmpty());
        part<QAction>(w, "quitAction")->trigger();  // left under way: kept to resume
    }
    EXPECT_EQ(readVoyageFile(QDir(data.filePath("voyages")).filePath(left)).ghostFile,
              QFileInfo(file).absoluteFilePath());

    WindowOptions again = testWindow(data, 2);
    again.resume = true;
    MainWindow w(again);
    showAndWait(w);
    ASSERT_TRUE(waitFor([&] { return isHeldBy(w, "race"); }));
    Ghost *ghost = readyGhost(w);
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->kind(), GhostKind::File);
    EXPECT_EQ(ghost->file(), QFileInfo(file).absoluteFilePath());
    EXPECT_TRUE(ghost->races(w.voyage()));
    EXPECT_EQ(w.voyage().world().ship->ticksSailed, 40) << "sailed again to where it was left";
}

TEST(WindowRace, TheCaptainsGhostThatCannotWinSaysSoBeforeGo)
{
    // One port and nowhere to go: the captain stays home until its time runs out.
    QTemporaryDir data;
    const QString chart = data.filePath("one-port.xml");
    {
        QFile out(chart);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QByteArray::fromStdString(chartXml(isleXml(50, 50), rockXml(300, 200, 30, 1))));
    }
    WindowOptions options = testWindow(data);
    options.chart = chart;
    options.raceCaptain = true;
    MainWindow w(options);
    showAndWait(w);
    ASSERT_TRUE(waitFor([&] { return isHeldBy(w, "race"); }));
    part<QTimer>(w, "gameTimer")->stop();
    Ghost *ghost = readyGhost(w);
    ASSERT_NE(ghost, nullptr);
    EXPECT_FALSE(ghost->track().won());
    EXPECT_EQ(w.statusBar()->currentMessage(),
              "The captain cannot win this sea from this start: its ghost will not finish.");
    EXPECT_TRUE(w.voyage().world().ship->inPort) << "said before GO";
}
