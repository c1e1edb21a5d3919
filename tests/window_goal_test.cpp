// What a new player needs in sight: the average and the goal beside the
// status bar's message, and the needle's marks in words.
#include "sea/round.h"
#include "shell/board.h"
#include "shell/gauge.h"
#include "window_kit.h"

#include <QStatusBar>

namespace {

using Goal = WindowFixture;

TEST_F(Goal, TheAverageAndWhatWinsStandInTheStatusBarBeyondTheNeedlesReach)
{
    QLabel *average = part<QLabel>(w, "averageLabel");
    Gauge *needle = part<Gauge>(w, "reputationGauge");
    const struct {
        double sum;  // the reputation before the tick, over 100 ticks
        int needle;  // where the needle stands after it
    } cases[] = {{6200, -1}, {-4950, -1}, {25000, 100}, {-30000, -100}};
    for (const auto &c : cases) {
        ship->ticks = 100;
        ship->reputation = c.sum;
        w.onGameTick();
        const int shown = roundHalfEven(ship->reputation / ship->ticks);
        SCOPED_TRACE(shown);
        EXPECT_EQ(average->text(), QString("Average %1 of 100").arg(shown));
        EXPECT_EQ(needle->value(), c.needle == -1 ? shown : c.needle) << "the needle stops at its ends";
        EXPECT_TRUE(average->isVisible());
    }
    // Even while a message fills the bar.
    w.statusBar()->showMessage(QString(200, 'x'));
    EXPECT_TRUE(average->isVisible());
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
        at = std::max(at, 0) + 1;
    }
    EXPECT_TRUE(tip.contains("average of 100 or more to win")) << tip.toStdString();
    EXPECT_EQ(needle->accessibleDescription(), tip);
}

}  // namespace
