// Voyages in the window: a game left under way is resumed exactly at the
// next start; a recorded one is watched, its commands shown and the
// player's inert; one that no longer fits stops with a sentence.
#include "display/surface.h"
#include "rules/resail.h"
#include "sea/frame.h"
#include "shell/board.h"
#include "shell/frame_timer.h"
#include "shell/main_window.h"
#include "shell/panel.h"
#include "shell/speed_lever.h"
#include "shell/watch_voyage_dialog.h"
#include "storage/voyage_check.h"
#include "storage/voyage_file.h"
#include "storage/voyage_writer.h"
#include "testkit.h"
#include "window_kit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QSettings>
#include <QStatusBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// The release is queued, not sent, so a caller can post it before it makes the press: it waits in
// the event queue and is delivered when events are next processed, after the press. The event has
// to come from new, since postEvent takes ownership and deletes it once it is delivered.
void postRelease(QWidget *target)
{
    const QPointF at(5, 5);
    QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonRelease, at, target->mapToGlobal(at),
                                                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

// A recorded game written into the window's voyages folder.
QString keepVoyage(const QTemporaryDir &data, const VoyageLog &log, const QString &name = "20261216-0001.voyage")
{
    // A new temporary folder holds no voyages folder yet. mkpath also succeeds when the folder is
    // there already, so the function can be called several times for one data folder.
    QDir(data.path()).mkpath("voyages");
    const QString path = QDir(data.filePath("voyages")).filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(serializeVoyage(log));
    return path;
}

// One data folder serves two windows in turn, so what the second resumes can only have come
// through the files the first left behind. The hash is kept outside the inner block because the
// first window is destroyed before the second is built.
TEST(WindowVoyages, AGameLeftUnderWayResumesExactlyAndPaused)
{
    QTemporaryDir data;
    std::uint64_t left = 0;
    {
        MainWindow w(testWindow(data));
        showAndWait(w);
        part<QTimer>(w, "gameTimer")->stop();  // the test's own ticks
        // A fresh folder has nothing to resume. This makes the enabled action in the second window
        // the work of the first one's voyage.
        EXPECT_FALSE(part<QAction>(w, "resumeAction")->isEnabled());
        w.setSail();
        for (int t = 0; t < 140; ++t) {
            // The lever key falls on ticks 3, 13 and so on to 133, fourteen presses in all, so the
            // recorded commands are spread between plain ticks.
            if (t % 10 == 3)
                QTest::keyClick(w.focusWidget(), Qt::Key_Up);  // the lever, a step at a time
            if (t == 70) {                                     // a tap on the helm: one step
                // The release goes into the queue first and the press follows, which makes a short
                // tap and not a held helm.
                postRelease(part<Panel>(w, "helmLeft"));
                QTest::mousePress(part<Panel>(w, "helmLeft"), Qt::LeftButton, {}, QPoint(5, 5));
            }
            w.onGameTick();
        }
        w.close();
        // Read after the close but before the window is destroyed, so whatever closing does to the
        // world is part of the state that must come back.
        left = stateHash(w.voyage().world());
        // Pins the one step of the tap. If the helm had not answered, the test stops here and does
        // not go on to compare two voyages that were both sailed without it.
        ASSERT_EQ(w.voyage().world().ship->heading, 3);
    }
    MainWindow again(testWindow(data, 99));
    showAndWait(again);
    ASSERT_TRUE(part<QAction>(again, "resumeAction")->isEnabled());
    part<QAction>(again, "resumeAction")->trigger();
    EXPECT_EQ(again.voyage().world().ship->heading, 3);
    EXPECT_EQ(stateHash(again.voyage().world()), left);
    EXPECT_TRUE(again.voyage().isPaused());
    // The lever is a widget with a value of its own, so it has to be set from the resumed ship;
    // the matching hash of the world says nothing about it.
    EXPECT_EQ(part<SpeedLever>(again, "speedLever")->value(), int(again.voyage().world().ship->speed));
    EXPECT_FALSE(part<QAction>(again, "resumeAction")->isEnabled()) << "it is under way again";
    // The voyage goes on in its own file, and a new voyage drops it.
    QTest::keyClick(again.focusWidget(), Qt::Key_P);
    EXPECT_FALSE(again.voyage().isPaused());
}

// Three windows share the folder: the first sails 40 ticks, the second resumes and sails 30 more,
// and the third must come to the state of both sittings together. The file is also checked on its
// own in between, so a wrong record is told apart from a wrong resume.
TEST(WindowVoyages, AResumedVoyageLeftAgainVerifiesAndResumesAgain)
{
    QTemporaryDir data;
    const auto sail = [](MainWindow &w, int ticks) {
        for (int t = 0; t < ticks; ++t)
            w.onGameTick();
    };
    {
        MainWindow w(testWindow(data));
        showAndWait(w);
        part<QTimer>(w, "gameTimer")->stop();
        w.setSail();
        sail(w, 40);
        w.close();
    }
    QString file;
    std::uint64_t left = 0;
    {
        MainWindow w(testWindow(data, 7));
        showAndWait(w);
        part<QAction>(w, "resumeAction")->trigger();
        // Stopped after the resume, so that whatever the resume did to the timer, the 30 ticks
        // that follow are the test's own.
        part<QTimer>(w, "gameTimer")->stop();
        ASSERT_TRUE(w.voyage().isPaused());
        QTest::keyClick(w.focusWidget(), Qt::Key_P);  // the player takes the helm again
        sail(w, 30);
        // This is a bare file name, without its folder; the check below joins it to the voyages
        // folder.
        file = w.voyageFile();
        w.close();
        left = stateHash(w.voyage().world());
    }
    const VoyageCheck check =
        checkVoyageFile(QDir(data.filePath("voyages")).filePath(file), ImageList::loadGamePictures());
    EXPECT_TRUE(check.fits) << check.line.toStdString();
    MainWindow again(testWindow(data, 8));
    showAndWait(again);
    // The answerer collects the text of each box it meets. An empty list therefore shows that the
    // resume raised no complaint, and if it did, the texts become the failure message.
    DialogAnswerer answerer;
    part<QAction>(again, "resumeAction")->trigger();
    EXPECT_TRUE(answerer.seen.isEmpty()) << answerer.seen.join('|').toStdString();
    EXPECT_EQ(stateHash(again.voyage().world()), left);
}

TEST(WindowVoyages, OlderFilesWithQuickPressesAreWatchedAndResumedAsTheyWereSailed)
{
    // The counts are one step past kMostHelmStepsATick, a fixed 14, and
    // kMostHelmStepsATickOfFormat1 itself, so both edges are run. Each count gets its own data
    // folder and log.
    for (int steps : {kMostHelmStepsATick + 1, 14, kMostHelmStepsATickOfFormat1}) {
        SCOPED_TRACE(steps);
        QTemporaryDir data;
        const VoyageLog log = quickHandsVoyage(steps);
        const QString path = keepVoyage(data, log);
        // The setting is written by hand because no window sailed this voyage. It holds the bare
        // file name, and the temporary QSettings writes it to disk when it is destroyed at the end
        // of the statement, before a window reads it.
        QSettings(data.filePath("settings.ini"), QSettings::IniFormat)
            .setValue("voyage/resumable", QFileInfo(path).fileName());
        {
            MainWindow w(testWindow(data));
            showAndWait(w);
            DialogAnswerer answerer;
            w.watchVoyage(path);
            ASSERT_TRUE(isHeldBy(w, "replay"));
            QTest::keyClick(w.focusWidget(), Qt::Key_End);
            // The log's last event carries the hash of the state it was left in, so watching and
            // resuming are both measured against the same recorded value.
            EXPECT_EQ(stateHash(w.voyage().world()), log.events.back().hash) << "watched to its end";
            EXPECT_TRUE(answerer.seen.isEmpty()) << answerer.seen.join('|').toStdString();
        }
        QString file;
        {
            MainWindow w(testWindow(data));
            showAndWait(w);
            DialogAnswerer answerer;
            ASSERT_TRUE(part<QAction>(w, "resumeAction")->isEnabled());
            part<QAction>(w, "resumeAction")->trigger();
            EXPECT_TRUE(answerer.seen.isEmpty()) << answerer.seen.join('|').toStdString();
            EXPECT_EQ(stateHash(w.voyage().world()), log.events.back().hash) << "resumed where it was left";
            // Sailed on under today's pace, in the same file.
            part<QTimer>(w, "gameTimer")->stop();
            QTest::keyClick(w.focusWidget(), Qt::Key_P);
            for (int t = 0; t < 30; ++t) {
                // Taps fall on ticks 0, 10 and 20, which adds new helm commands behind the old
                // quick ones in the same file.
                if (t % 10 == 0) {
                    postRelease(part<Panel>(w, "helmRight"));
                    QTest::mousePress(part<Panel>(w, "helmRight"), Qt::LeftButton, {}, QPoint(5, 5));
                }
                w.onGameTick();
            }
            file = w.voyageFile();
            w.close();
        }
        // The same name shows that the resumed voyage was carried on in its own file and not
        // copied into a new one. The check then has to accept the old and the new commands
        // together.
        EXPECT_EQ(file, QFileInfo(path).fileName());
        const VoyageCheck check = checkVoyageFile(path, ImageList::loadGamePictures());
        EXPECT_TRUE(check.fits) << check.line.toStdString();
        EXPECT_EQ(readVoyageFile(path).format, 1) << "an older file stays what it was";
    }
}

TEST(WindowVoyages, AGameThatEndedIsNotResumable)
{
    QTemporaryDir data;
    {
        MainWindow w(testWindow(data));
        showAndWait(w);
        DialogAnswerer answerer;  // OK, then No: the window closes
        // The voyage is brought to the point where the single tick below ends it. The answerer
        // must exist before that tick, because the boxes open inside it and would otherwise wait
        // for an answer.
        setSailDry(w);
        w.onGameTick();
        EXPECT_FALSE(w.isVisible());
    }
    MainWindow again(testWindow(data));
    showAndWait(again);
    // The first window closed here too, but after an ending. Closing alone must not mark a voyage
    // as one to resume.
    EXPECT_FALSE(part<QAction>(again, "resumeAction")->isEnabled());
}

TEST(WindowVoyages, AWatchedVoyageSailsItsCommandsAndThePlayersAreInert)
{
    QTemporaryDir data;
    RecordedGame game(21, 600);
    const QString path = keepVoyage(data, game.log());
    MainWindow w(testWindow(data));
    showAndWait(w);
    w.watchVoyage(path);
    ASSERT_TRUE(isHeldBy(w, "replay"));
    // The text stops before the total length, so the test does not depend on how long the recorded
    // game turned out to be.
    EXPECT_TRUE(part<QLabel>(w, "statusLabel")->text().contains(QString::fromUtf8("Replay 1\u00d7 \u00b7 0:00 of ")))
        << part<QLabel>(w, "statusLabel")->text().toStdString();
    // The player's helm, lever and buttons do nothing to the replay.
    const std::uint64_t before = stateHash(w.voyage().world());
    // The three inputs take different ways in: a click on a button, a key sent straight to the
    // lever, and a key to whatever holds the focus. Each has to be stopped for the hash to stay
    // the same.
    QTest::mouseClick(part<QToolButton>(w, "goButton"), Qt::LeftButton);
    QTest::keyClick(part<SpeedLever>(w, "speedLever"), Qt::Key_Up);
    QTest::keyClick(w.focusWidget(), Qt::Key_G);
    EXPECT_EQ(stateHash(w.voyage().world()), before);
    // Faster, then to the end: the state the game ended with.
    QTest::keyClick(w.focusWidget(), Qt::Key_Plus);
    EXPECT_TRUE(part<QLabel>(w, "statusLabel")->text().contains(QString::fromUtf8("Replay 2\u00d7")));
    QTest::keyClick(w.focusWidget(), Qt::Key_End);
    // Compared with the world of the game that was recorded, not with a hash out of the log, so a
    // log that agreed only with itself would not pass.
    EXPECT_EQ(stateHash(w.voyage().world()), stateHash(game.f.world));
    EXPECT_EQ(part<SpeedLever>(w, "speedLever")->value(), int(game.f.ship().speed)) << "the lever shows the log's";
    // Escape leaves for a new voyage on the chosen sea, as the menu says.
    EXPECT_EQ(part<QAction>(w, "leaveAction")->text(), "Stop &Watching\tEsc");
    QTest::keyClick(w.focusWidget(), Qt::Key_Escape);
    // The holder is looked at only once pending events have run, so a change of helm that is
    // queued by the key has been carried out.
    QCoreApplication::processEvents();
    EXPECT_FALSE(isHeldBy(w, "replay"));
    EXPECT_TRUE(w.voyage().isUnderWay());
    EXPECT_EQ(w.voyage().world().ship->ticks, 800);
    EXPECT_EQ(part<QLabel>(w, "statusLabel")->text(), isolated("Home waters"));
}

TEST(WindowVoyages, TheReplayMenuFollowsTheReplayAndGoesWithIt)
{
    QTemporaryDir data;
    RecordedGame game(21, 600);
    const QString path = keepVoyage(data, game.log());
    MainWindow w(testWindow(data));
    showAndWait(w);
    w.watchVoyage(path);
    ASSERT_TRUE(isHeldBy(w, "replay"));
    const auto enabled = [&w](const char *name) { return part<QAction>(w, name)->isEnabled(); };
    // One row is the menu's expected state after a key. The rows build on each other, so their
    // order matters: 1x as it opens, then 2x, 4x and 8x, where faster goes off; minus steps back
    // to 4x and brings it on again; End leaves both speeds on and turns off only the jump.
    struct Step {
        Qt::Key key;  // none: as it opens
        bool faster, slower, jump;
    };
    for (const Step step : {Step{Qt::Key_unknown, true, false, true}, Step{Qt::Key_Plus, true, true, true},
                            Step{Qt::Key_Plus, true, true, true}, Step{Qt::Key_Plus, false, true, true},
                            Step{Qt::Key_Minus, true, true, true}, Step{Qt::Key_End, true, true, false}}) {
        if (step.key != Qt::Key_unknown)
            QTest::keyClick(w.focusWidget(), step.key);
        SCOPED_TRACE(part<QLabel>(w, "statusLabel")->text().toStdString());
        EXPECT_EQ(enabled("fasterAction"), step.faster);
        EXPECT_EQ(enabled("slowerAction"), step.slower);
        EXPECT_EQ(enabled("jumpAction"), step.jump);
    }
    // Once the helm is back, neither the menu nor its keys are left behind.
    QTest::keyClick(w.focusWidget(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    ASSERT_TRUE(isHeldBy(w, "player"));
    EXPECT_EQ(w.findChild<QMenu *>("replayMenu"), nullptr);
    EXPECT_EQ(w.findChild<QAction *>("fasterAction"), nullptr);
    // An action left on the window would keep its shortcut even with its menu gone, and Plus would
    // still be taken from the player.
    for (QAction *action : w.actions())
        EXPECT_FALSE(action->shortcuts().contains(QKeySequence(Qt::Key_Plus))) << action->objectName().toStdString();
}

// A replay's steps bring their frames as the player's ticks do, not on the
// frame timer alone, which waits while another application is active: a
// replay watched beside another window moves.
TEST(WindowVoyages, EachStepOfAReplayBringsItsFrameWithoutTheFrameTimer)
{
    QTemporaryDir data;
    RecordedGame game(23, 600);
    const QString path = keepVoyage(data, game.log());
    MainWindow w(testWindow(data));
    showAndWait(w);
    w.watchVoyage(path);
    ASSERT_TRUE(isHeldBy(w, "replay"));
    part<FrameTimer>(w, "frameTimer")->setEnabled(false);  // as while the game is not the active application
    const int before = w.framesPresented();
    QTest::keyClick(w.focusWidget(), Qt::Key_Plus);  // 2x, 4x: the steps come sooner
    QTest::keyClick(w.focusWidget(), Qt::Key_Plus);
    // Three further frames are asked for, so a single repaint caused by a key press is not enough
    // to pass.
    EXPECT_TRUE(waitFor([&] { return w.framesPresented() >= before + 3; }))
        << w.framesPresented() - before << " frames";
}

TEST(WindowVoyages, AVoyageThatNoLongerFitsStopsWithASentence)
{
    QTemporaryDir data;
    RecordedGame game(22, 600);
    VoyageLog log = game.log();
    // Flipping one bit is certain to make the hash differ, while the commands stay as they were
    // sailed. Only the check at tick 50 is touched, so the replay must stop exactly there. At five
    // ticks to the second that is the 0:10 of the sentence.
    for (VoyageEvent &e : log.events)
        if (e.kind == VoyageEvent::Kind::Check && e.tick == 50)
            e.hash ^= 1;
    MainWindow w(testWindow(data));
    showAndWait(w);
    DialogAnswerer answerer;
    w.watchVoyage(keepVoyage(data, log));
    QTest::keyClick(w.focusWidget(), Qt::Key_End);
    EXPECT_EQ(answerer.seen, QStringList{"This voyage no longer fits this Sorvane at 0:10 (tick 50)."});
    // End asks for the whole voyage, yet the ship stands at the tick of the failed check, and the
    // replay keeps the helm so the player can see where it stopped.
    EXPECT_EQ(w.voyage().world().ship->ticksSailed, 50);
    EXPECT_TRUE(isHeldBy(w, "replay"));
}

// A real voyage's events up to its last check at or before tick, then a forged end.
QByteArray forgedEnd(const VoyageLog &log, int tick)
{
    QByteArray bytes = voyageHeaderLine(log);
    std::vector<QByteArray> lines;
    for (const VoyageEvent &e : log.events)
        if (e.tick <= tick)
            lines.push_back(voyageEventLine(e));
    while (!lines.empty() && !lines.back().contains("\"check\""))
        lines.pop_back();
    for (const QByteArray &line : lines)
        bytes += line;
    // The end is stamped with the tick asked for, not with that of the last check kept, and its
    // hash is made up.
    return bytes + QByteArray("[%1,\"end\",\"won\",\"0123456789abcdef\"]\n").replace("%1", QByteArray::number(tick));
}

TEST(WindowVoyages, AForgedEndIsListedAndWatchedAsNotProvedNeverAsItsOutcome)
{
    RecordedGame game(5, 600);
    // Each sentence is a part of the text to look for, cut short where a line number would follow.
    // The third case turns the forged end into a lever command, which leaves a command at tick 250
    // with no hash after it.
    const struct {
        const char *what;
        QByteArray bytes;
        const char *sentence;
        bool overAtOnce = false;  // nothing to sail: the replay is over as it begins
    } cases[] = {
        {"a real voyage cut at tick 300 with a forged win", forgedEnd(game.log(), 300),
         "Not proved: its end at tick 300 (line "},
        {"a header and a forged end", forgedEnd(game.log(), 0),
         "Not proved: its end at tick 0 (line 2) is never reached: at tick 0 the voyage is still under way."},
        {"commands after the last hash",
         forgedEnd(game.log(), 250).replace("\"end\",\"won\",\"0123456789abcdef\"", "\"lever\",2"),
         "Not proved: lines "},
        {"a header alone", voyageHeaderLine(game.log()), "Not proved: it holds no event and no state hash.", true},
    };
    for (const auto &c : cases) {
        // A new folder for each case means the list holds just this one voyage, so its first item
        // is the one under test.
        QTemporaryDir data;
        QDir(data.path()).mkpath("voyages");
        const QString path = data.filePath("voyages/20261216-0001.voyage");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        // Closed by hand because the file object lives on to the end of the loop body, while the
        // dialog and the window read the file before that.
        file.close();
        {
            // The list: watchable, but no outcome believed.
            WatchVoyageDialog dialog(VoyageWriter::list(data.filePath("voyages")));
            const QTreeWidgetItem *item = part<QTreeWidget>(dialog, "voyageList")->topLevelItem(0);
            ASSERT_NE(item, nullptr) << c.what;
            EXPECT_EQ(item->text(2), "Not proved") << c.what;
            EXPECT_TRUE(item->toolTip(2).contains(QString::fromUtf8(c.sentence)))
                << c.what << ": " << item->toolTip(2).toStdString();
            EXPECT_TRUE(item->flags() & Qt::ItemIsEnabled) << c.what;
        }
        // Watched from the command line to its end: the sentence, and no word of a win.
        WindowOptions options = testWindow(data);
        options.replay = path;
        MainWindow w(options);
        showAndWait(w);
        ASSERT_TRUE(isHeldBy(w, "replay")) << c.what;
        // With no event to sail, the sentence must stand in the status line before End is pressed.
        // The other cases are asked for it only after the jump.
        if (c.overAtOnce) {
            EXPECT_TRUE(part<QLabel>(w, "statusLabel")->text().contains(QString::fromUtf8(c.sentence))) << c.what;
        }
        QTest::keyClick(w.focusWidget(), Qt::Key_End);
        const QString status = part<QLabel>(w, "statusLabel")->text();
        EXPECT_TRUE(status.contains(QString::fromUtf8(c.sentence))) << c.what << ": " << status.toStdString();
        EXPECT_FALSE(status.contains("Won")) << c.what;
        // The forged win must not reach the world either: a replay that believed it would leave
        // the voyage finished.
        EXPECT_TRUE(w.voyage().isUnderWay()) << c.what << ": the ship still at sea, as it was sailed";
    }
}

TEST(WindowVoyages, AFileThatIsNotAVoyageIsToldAndThePlayGoesOn)
{
    QTemporaryDir data;
    const QString path = data.filePath("not.voyage");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    // A header alone is enough, since the format number is what gets the file refused. The message
    // must name both that 9 and the newest format this program reads.
    file.write("{\"sorvane\":\"sorvane-voyage\",\"format\":9}\n");
    file.close();
    MainWindow w(testWindow(data));
    showAndWait(w);
    DialogAnswerer answerer;
    w.watchVoyage(path);
    EXPECT_EQ(answerer.seen, QStringList{"This voyage was written by a newer Sorvane (file format 9); this one reads "
                                         "format 2."});
    // The refusal comes before the helm changes hands, so the voyage that began with the window is
    // still the player's.
    EXPECT_FALSE(isHeldBy(w, "replay"));
    EXPECT_TRUE(w.voyage().isUnderWay());
}

TEST(WindowVoyages, UntouchedStartsLeaveTheKeptVoyagesAndTheOneToResumeAsTheyWere)
{
    QTemporaryDir data;
    RecordedGame game(24, 300);
    // The names run from 20261201 to 20261203 and differ only in the day. The setting below points
    // at the first of them, so neither a newer file nor a later start may take its place.
    for (int i = 0; i < 3; ++i)
        keepVoyage(data, game.log(), QString("2026120%1-000000-000-0001.voyage").arg(i + 1));
    {
        // The block ends the life of the settings object, which writes the value out before the
        // first window opens.
        QSettings settings(data.filePath("settings.ini"), QSettings::IniFormat);
        settings.setValue("voyage/resumable", "20261201-000000-000-0001.voyage");
    }
    const QStringList before = QDir(data.filePath("voyages")).entryList(QDir::Files, QDir::Name);
    // Each start lets one tick pass and closes without a command. Such a voyage must leave no file
    // of its own and must not replace the one to resume; after 25 rounds even a rare leftover or a
    // limit on kept files would show in the list.
    for (int start = 0; start < 25; ++start) {
        MainWindow w(testWindow(data, 100 + start));
        showAndWait(w);
        ASSERT_TRUE(part<QAction>(w, "resumeAction")->isEnabled());
        if (start == 0) {
            EXPECT_EQ(w.statusBar()->currentMessage(),
                      "Your voyage on " + isolated("Home waters") + " can be resumed: Game > Resume Voyage");
        }
        w.onGameTick();
        w.close();
    }
    // Both lists are sorted by name, so comparing them finds a file that was added, removed or
    // renamed.
    EXPECT_EQ(QDir(data.filePath("voyages")).entryList(QDir::Files, QDir::Name), before);
    MainWindow w(testWindow(data));
    showAndWait(w);
    EXPECT_EQ(w.resumableFile(), "20261201-000000-000-0001.voyage");
}

TEST(WindowVoyages, AReplayFromTheCommandLineShowsTheSeaFromItsFirstFrame)
{
    QTemporaryDir data;
    RecordedGame game(21, 300);
    WindowOptions options = testWindow(data);
    options.replay = keepVoyage(data, game.log());
    MainWindow w(options);
    showAndWait(w);
    ASSERT_TRUE(isHeldBy(w, "replay"));
    EXPECT_GT(w.framesPresented(), 0);
    // pixel returns the alpha in its top byte, so the mask leaves only the red, green and blue to
    // compare with the sea's colour.
    EXPECT_EQ(w.backSurface()->image().pixel(5, 5) & 0xFFFFFF, kSeaColour) << "the sea, not a black surface";
    const int frames = w.framesPresented();
    EXPECT_TRUE(waitFor([&] { return w.framesPresented() > frames + 2; })) << "and it goes on drawing";
}

}  // namespace
