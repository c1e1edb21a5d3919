// Seeking while a voyage is watched and practising from any moment of it,
// in the real window: the keys and the timeline seek to the state sailing
// there gives (the arrows seek even when they steer elsewhere), Take the
// Helm Here hands over that state from a golden replay and from the
// captain's demo, and the practice is written apart, marked and watchable
// in Watch Voyage, and never in the hall of fame.
#include "rules/silent_view.h"
#include "session/practice_at_helm.h"
#include "shell/timeline.h"
#include "shell/watch_voyage_dialog.h"
#include "storage/practice_voyages.h"
#include "storage/record_store.h"
#include "storage/voyage_check.h"
#include "storage/voyage_file.h"
#include "testkit.h"
#include "window_kit.h"

#include <QAccessible>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

VoyageLog golden(const char *name)
{
    return readVoyageFile(QStringLiteral(SORVANE_SOURCE_DIR "/tests/replays/") + name);
}

// The state of the log's game sailed to the tick on a voyage of its own.
std::uint64_t hashAt(const VoyageLog &log, int tick)
{
    SilentView view;
    Voyage voyage(view, ImageList::loadGamePictures());
    Resail resail(voyage, log, voyage);
    resail.begin();
    resail.sailTo(tick);
    return stateHash(voyage.world());
}

void key(MainWindow &w, Qt::Key k)
{
    QTest::keyClick(w.focusWidget() ? w.focusWidget() : &w, k);
}

struct Watching : ::testing::Test {
    QTemporaryDir data;
    std::unique_ptr<MainWindow> w;
    VoyageLog log = golden("map03.voyage");

    void SetUp() override
    {
        w = std::make_unique<MainWindow>(testWindow(data));
        showAndWait(*w);
        w->watchLog(log);
        ASSERT_TRUE(isHeldBy(*w, "replay"));
        // The replay's own beat stands still: the test moves it.
        if (!w->helm().isPaused())
            part<QAction>(*w, "pauseAction")->trigger();
        ASSERT_TRUE(w->helm().isPaused());
    }
    int tick() const { return w->voyage().world().ship->ticksSailed; }
    Timeline &timeline() { return *part<Timeline>(*w, "timeline"); }
};

TEST_F(Watching, TheKeysAndTheTimelineSeekToTheStateSailingThereGives)
{
    const int tenSeconds = 10 * kTicksPerSecond;
    struct Step {
        std::function<void()> act;
        int tick;
    };
    const int half = log.lastTick() / 2;
    const std::vector<Step> steps = {
        {[&] { key(*w, Qt::Key_Right); }, tenSeconds},
        {[&] { key(*w, Qt::Key_Right); }, 2 * tenSeconds},
        {[&] { key(*w, Qt::Key_Left); }, tenSeconds},
        {[&] { timeline().setValue(half); }, half},  // dragged, as a player would
        {[&] { key(*w, Qt::Key_Left); }, half - tenSeconds},
        {[&] { key(*w, Qt::Key_Home); }, 0},
        {[&] { key(*w, Qt::Key_Left); }, 0},  // no further than the start
        {[&] { timeline().setValue(log.lastTick() - 3); }, log.lastTick() - 3},
        {[&] { key(*w, Qt::Key_Right); }, log.lastTick()},  // no further than the end
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        steps[i].act();
        QCoreApplication::processEvents();
        EXPECT_EQ(tick(), steps[i].tick);
        EXPECT_EQ(stateHash(w->voyage().world()), hashAt(log, steps[i].tick));
        EXPECT_EQ(timeline().value(), steps[i].tick);
        EXPECT_TRUE(isHeldBy(*w, "replay"));
    }
    // At its end the game is over: nothing to take the helm of.
    EXPECT_FALSE(part<QAction>(*w, "takeHelmAction")->isEnabled());
    key(*w, Qt::Key_Home);
    EXPECT_TRUE(part<QAction>(*w, "takeHelmAction")->isEnabled());
}

TEST_F(Watching, TheArrowsSeekEvenWhenTheySteerTheShip)
{
    QAction *arrows = part<QAction>(*w, "arrowsAction");
    if (!arrows->isChecked())
        arrows->trigger();
    key(*w, Qt::Key_Right);
    key(*w, Qt::Key_Right);
    EXPECT_EQ(tick(), 20 * kTicksPerSecond);
    EXPECT_FALSE(w->voyage().isHelmHeld());
}

TEST_F(Watching, TheTimelineMarksEachDockingAndReadsAsTheTime)
{
    SilentView view;
    Voyage voyage(view, ImageList::loadGamePictures());
    Resail resail(voyage, log, voyage);
    resail.begin();
    resail.sailTo(log.lastTick());
    EXPECT_EQ(int(timeline().dockings().size()), voyage.world().ship->portsDocked);
    EXPECT_EQ(timeline().maximum(), log.lastTick());
    key(*w, Qt::Key_Right);
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(&timeline());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->role(), QAccessible::Slider);
    EXPECT_EQ(read->text(QAccessible::Name), "Timeline");
    EXPECT_EQ(read->text(QAccessible::Value),
              "0:10 of " + QString("%1:%2").arg(log.lastTick() / 300).arg(log.lastTick() / 5 % 60, 2, 10, QChar('0')));
    QWidget *button = part<QToolBar>(*w, "timelineBar")->widgetForAction(part<QAction>(*w, "takeHelmAction"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name), "Take the Helm Here");
    // Gone with the replay.
    w->stopWatching();
    QCoreApplication::processEvents();
    EXPECT_EQ(w->findChild<QToolBar *>("timelineBar"), nullptr);
}

TEST_F(Watching, TabGoesFromTheTimelineToTakeTheHelmHereAndSpaceTakesIt)
{
    QWidget *button = part<QToolBar>(*w, "timelineBar")->widgetForAction(part<QAction>(*w, "takeHelmAction"));
    ASSERT_NE(button, nullptr);
    part<QAction>(*w, "reachAction")->trigger();  // Tab to every control, as a screen reader's user sets it
    activate(*w);
    QCoreApplication::processEvents();  // the bar shown under the sea
    ASSERT_TRUE(timeline().isVisible());
    timeline().setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), &timeline());
    QTest::keyClick(&timeline(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), button) << QApplication::focusWidget()->objectName().toStdString();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(waitFor([&] { return isHeldBy(*w, "practice"); }));
}

TEST_F(Watching, APracticeFromTheMiddleIsHandedTheStateAndWrittenApart)
{
    const int from = log.lastTick() / 2 + 7;
    timeline().setValue(from);
    part<QAction>(*w, "takeHelmAction")->trigger();
    QCoreApplication::processEvents();
    ASSERT_TRUE(isHeldBy(*w, "practice"));
    EXPECT_EQ(tick(), from);
    EXPECT_EQ(stateHash(w->voyage().world()), hashAt(log, from));
    EXPECT_TRUE(w->helm().takesPlayersCommands());
    EXPECT_FALSE(w->helm().keepsVoyage());
    EXPECT_TRUE(w->helm().isPaused());  // the player takes the helm when ready
    EXPECT_TRUE(part<QLabel>(*w, "statusLabel")->text().contains("Practice from")) << "said in the status bar";
    EXPECT_EQ(w->findChild<QToolBar *>("timelineBar"), nullptr);

    part<QAction>(*w, "pauseAction")->trigger();
    key(*w, Qt::Key_Up);  // the lever: the player's own command
    for (int t = 0; t < 30; ++t)
        w->onGameTick();
    const std::uint64_t sailed = stateHash(w->voyage().world());
    const QString name = static_cast<const PracticeAtHelm &>(w->helm()).file();
    ASSERT_FALSE(name.isEmpty());
    key(*w, Qt::Key_Escape);  // ends the practice
    QCoreApplication::processEvents();
    EXPECT_TRUE(isHeldBy(*w, "player"));
    EXPECT_TRUE(w->resumableFile().isEmpty()) << "a practice is never the voyage to resume";

    const QString voyages = QDir(data.path()).filePath("voyages");
    const QString path = QDir(practiceFolder(voyages)).filePath(name);
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_FALSE(QFile::exists(QDir(voyages).filePath(name)));
    const VoyageLog practice = readVoyageFile(path);
    EXPECT_EQ(hashAt(practice, practice.lastTick()), sailed) << "its file sails again to where it was left";
    EXPECT_TRUE(checkVoyageFile(path, ImageList::loadGamePictures()).fits);

    // Marked in Watch Voyage, and watched from there.
    bool listed = false;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<WatchVoyageDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto *list = part<QTreeWidget>(*dialog, "voyageList");
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->text(0).startsWith("Practice: ")) {
                listed = true;
                list->setCurrentItem(list->topLevelItem(i));
            }
        part<QPushButton>(*dialog, "watchButton")->click();
    });
    part<QAction>(*w, "watchAction")->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(listed);
    EXPECT_TRUE(isHeldBy(*w, "replay"));
    key(*w, Qt::Key_End);
    EXPECT_EQ(stateHash(w->voyage().world()), sailed);
    // Left under way: practised on from where it was left.
    EXPECT_TRUE(part<QAction>(*w, "takeHelmAction")->isEnabled());
    key(*w, Qt::Key_H);
    QCoreApplication::processEvents();
    ASSERT_TRUE(isHeldBy(*w, "practice"));
    EXPECT_EQ(stateHash(w->voyage().world()), sailed);
}

TEST_F(Watching, APracticesWinNeverEntersTheHall)
{
    // A tick before the captain's win: the next one docks and wins.
    timeline().setValue(log.lastTick() - 1);
    key(*w, Qt::Key_H);
    QCoreApplication::processEvents();
    ASSERT_TRUE(isHeldBy(*w, "practice"));
    part<QAction>(*w, "pauseAction")->trigger();
    DialogAnswerer answerer;
    for (int t = 0; t < 5 && w->voyage().isUnderWay(); ++t)
        w->onGameTick();
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(answerer.seen.contains("You are winner!")) << answerer.seen.join('|').toStdString();
    EXPECT_FALSE(answerer.seen.contains("Play new game?"));
    EXPECT_TRUE(isHeldBy(*w, "player")) << "its end gives the helm back";
    RecordStore records(data.path());
    records.load();
    EXPECT_FALSE(records.hall().bestAverage(log.seaKey).has_value());
}

TEST(WindowPractice, TheCaptainsDemoIsTakenOverWhereItStands)
{
    QTemporaryDir data;
    MainWindow w(testWindow(data));
    showAndWait(w);
    part<QTimer>(w, "gameTimer")->stop();
    part<QAction>(w, "demoAction")->trigger();
    ASSERT_TRUE(isHeldBy(w, "demo"));
    part<QTimer>(w, "gameTimer")->stop();
    for (int t = 0; t < 120; ++t)
        w.onGameTick();
    const std::uint64_t before = stateHash(w.voyage().world());
    const int tick = w.voyage().world().ship->ticksSailed;
    key(w, Qt::Key_H);  // a shortcut: it takes the helm into a practice, not back to the player's sea
    QCoreApplication::processEvents();
    ASSERT_TRUE(isHeldBy(w, "practice"));
    EXPECT_EQ(w.voyage().world().ship->ticksSailed, tick);
    EXPECT_EQ(stateHash(w.voyage().world()), before);
}

}  // namespace
