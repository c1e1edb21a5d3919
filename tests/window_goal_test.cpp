// What a new player needs in sight: the average and the goal beside the
// status bar's message, the needle's marks in words, and the arrows told
// apart from the helm (a hint, and Settings > Arrow Keys Steer).
#include "rules/hint_cues.h"
#include "rules/voyage_end.h"
#include "sea/round.h"
#include "shell/board.h"
#include "shell/gauge.h"
#include "shell/speed_lever.h"
#include "window_kit.h"

#include <QStatusBar>

namespace {

using Goal = WindowFixture;

TEST_F(Goal, TheAverageAndWhatWinsStandInTheStatusBarBeyondTheNeedlesReach)
{
    QLabel *average = part<QLabel>(w, "averageLabel");
    Gauge *needle = part<Gauge>(w, "reputationGauge");
    // -1 in the needle column means the average is within the scale, so the needle must agree with
    // the rounded average: 6200 over 100 ticks starts near 62. The other rows start at 250 and
    // -300, far enough out that the needle rests on its end at 100 or -100 while the label still
    // gives the real average.
    const struct {
        double sum;  // the reputation before the tick, over 100 ticks
        int needle;  // where the needle stands after it
    } cases[] = {{6200, -1}, {-4950, -1}, {25000, 100}, {-30000, -100}};
    for (const auto &c : cases) {
        ship->ticks = 100;
        ship->reputation = c.sum;
        w.onGameTick();
        // Worked out from the ship after the tick, since the tick may change both the sum and the
        // count set above.
        const int shown = roundHalfEven(ship->reputation / ship->ticks);
        SCOPED_TRACE(shown);
        EXPECT_EQ(average->text(), QString("Average %1 of 100").arg(shownAverage(ship->reputation / ship->ticks)));
        EXPECT_EQ(needle->value(), c.needle == -1 ? shown : c.needle) << "the needle stops at its ends";
        EXPECT_TRUE(average->isVisible());
    }
    // Even while a message fills the bar.
    w.statusBar()->showMessage(QString(200, 'x'));
    EXPECT_TRUE(average->isVisible());
    // A widget can count as visible and still be squeezed to nothing, so the width is checked too.
    EXPECT_GT(average->width(), 0);
}

TEST_F(Goal, TheNeedleSaysItsMarksAndTheGoalInItsToolTipAndToAssistiveTechnology)
{
    QWidget *needle = part<QWidget>(w, "reputationGauge");
    const QString tip = needle->toolTip();
    int at = 0;
    for (const char *mark : {"-100", "-50", "0", "50", "100"}) {
        at = int(tip.indexOf(mark, at));
        EXPECT_GE(at, 0) << mark << " in " << tip.toStdString();
        // A miss leaves -1 here; raising it to 0 first lets the loop go on from position 1 and
        // report the remaining marks as well.
        at = std::max(at, 0) + 1;
    }
    EXPECT_TRUE(tip.contains("average of 100 or more to win")) << tip.toStdString();
    EXPECT_EQ(needle->accessibleDescription(), tip);
}

TEST_F(Goal, AnArrowThatMovesTheLeverAtSeaHintsAtTheHelmOnce)
{
    SpeedLever *lever = part<SpeedLever>(w, "speedLever");
    const QString hint = hintText(Hint::Arrows, w.voyage().world());
    int shown = 0;
    // Counts only messages equal to the hint, so the empty text sent when the bar is cleared adds
    // nothing.
    QObject::connect(w.statusBar(), &QStatusBar::messageChanged, w.statusBar(),
                     [&](const QString &text) { shown += text == hint; });
    // The steps run in order on one window, each starting from what the last one left; shownAfter
    // is the running total, not the count for that step.
    const struct {
        const char *what;
        std::function<void()> act;
        int shownAfter;
    } steps[] = {
        {"in port", [&] { QTest::keyClick(lever, Qt::Key_Left); }, 0},
        {"set sail", [&] { w.setSail(); }, 0},
        {"Up at sea", [&] { QTest::keyClick(lever, Qt::Key_Up); }, 0},
        {"Right at Full speed moves nothing",
         [&] {
             // Put at its end first, so that Right has nowhere to go and the Left of the next step
             // does move the lever.
             lever->setValue(lever->maximum());
             QTest::keyClick(lever, Qt::Key_Right);
         },
         0},
        {"Left at sea", [&] { QTest::keyClick(lever, Qt::Key_Left); }, 1},
        {"again",
         [&] {
             // QStatusBar does not signal a message it is already showing, so without this a
             // repeated hint would go uncounted.
             w.statusBar()->clearMessage();
             QTest::keyClick(lever, Qt::Key_Left);
             QTest::keyClick(lever, Qt::Key_Right);
         },
         1},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(shown, step.shownAfter);
    }
    // The counter follows whatever hintText returns; only this line pins the wording.
    EXPECT_EQ(hint, "Hint: A and D steer; the arrows set the speed.");
}

TEST(ArrowKeysSteer, OffByDefaultRememberedAndHowToPlaySaysWhichKeysDoWhat)
{
    QTemporaryDir data;
    const auto tableOf = [](MainWindow &w) {
        DialogAnswerer answerer;
        w.showHelp();
        return answerer.seen.value(0);
    };
    // Returns the row from its opening tag up to the phrase, so the keys are found only if they
    // stand before it. A phrase that is missing gives an empty string, which fails the checks that
    // expect a key.
    const auto rowOf = [](const QString &table, const QString &what) {
        const int end = int(table.indexOf(what));
        const int start = int(table.lastIndexOf("<tr>", end));
        return end < 0 ? QString() : table.mid(start, end - start);
    };
    {
        // This window is gone at the end of the block, before the next is built on the same data
        // folder, so the choice can only come back from what was stored.
        MainWindow w(testWindow(data));
        showAndWait(w);
        QAction *arrows = part<QAction>(w, "arrowsAction");
        EXPECT_FALSE(arrows->isChecked());
        const QString table = tableOf(w);
        EXPECT_FALSE(rowOf(table, "turn to port").contains("Left")) << table.toStdString();
        EXPECT_TRUE(rowOf(table, "toward Reverse").contains("Left")) << table.toStdString();
        arrows->trigger();
    }
    MainWindow w(testWindow(data));
    showAndWait(w);
    ASSERT_TRUE(part<QAction>(w, "arrowsAction")->isChecked());
    const QString table = tableOf(w);
    EXPECT_TRUE(rowOf(table, "turn to port").contains("Left")) << table.toStdString();
    EXPECT_TRUE(rowOf(table, "turn to starboard").contains("Right")) << table.toStdString();
    EXPECT_FALSE(rowOf(table, "toward Reverse").contains("Left")) << table.toStdString();
    EXPECT_TRUE(rowOf(table, "toward Reverse").contains("Up")) << table.toStdString();
    // Up and Down stay the lever's.
    SpeedLever *lever = part<SpeedLever>(w, "speedLever");
    // Up lowers the value by one and Down raises it, so this pair needs the lever to start at its
    // maximum.
    QTest::keyClick(lever, Qt::Key_Up);
    EXPECT_EQ(lever->value(), lever->maximum() - 1);
    QTest::keyClick(lever, Qt::Key_Down);
    EXPECT_EQ(lever->value(), lever->maximum());
}

}  // namespace
