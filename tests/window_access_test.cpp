// The board as assistive technology reads it: every control has a name,
// those that show a value give it and follow the voyage, changes are
// announced at most once a second per control, and "Where am I?" (W) is
// said in the status bar and reaches assistive technology.
#include "rules/where_am_i.h"
#include "sea/round.h"
#include "shell/accessible_value.h"
#include "shell/board.h"
#include "shell/sea_view.h"
#include "shell/speed_lever.h"
#include "window_kit.h"

#include <QAccessible>
#include <QStatusBar>

namespace {

QAccessibleInterface *accessible(QWidget &w, const char *name)
{
    QAccessibleInterface *found = QAccessible::queryAccessibleInterface(part<QWidget>(w, name));
    if (!found)
        qFatal("no accessible interface for %s", name);
    return found;
}

QString valueOf(QWidget &w, const char *name)
{
    return accessible(w, name)->text(QAccessible::Value);
}

struct WindowAccess : WindowFixture {};

TEST_F(WindowAccess, EveryControlOfTheBoardHasANameAndTheValuesFollowTheVoyage)
{
    const std::pair<const char *, const char *> controls[] = {
        {"helmLeft", "Turn to port"},      {"helmRight", "Turn to starboard"},
        {"speedLever", "Speed"},           {"buyFuelButton", "Buy fuel"},
        {"repairButton", "Repair ship"},   {"goButton", "GO"},
        {"moneyLabel", "Money"},           {"hullGauge", "Hull"},
        {"reputationGauge", "Reputation"},
    };
    for (const auto &[control, name] : controls)
        EXPECT_EQ(accessible(w, control)->text(QAccessible::Name), name) << control;
    // The sea by its name, as the status bar names it.
    EXPECT_FALSE(accessible(w, "seaView")->text(QAccessible::Name).isEmpty());
    EXPECT_TRUE(part<QLabel>(w, "statusLabel")->text().startsWith(accessible(w, "seaView")->text(QAccessible::Name)));
    EXPECT_TRUE(accessible(w, "buyFuelButton")->text(QAccessible::Description).contains("50"));

    // The values, as the voyage changes them.
    ship->hull = 73;
    ship->fuel = 240;
    ship->money = 1200;
    w.onGameTick();
    w.showMoney(ship->money);
    EXPECT_EQ(valueOf(w, "hullGauge"), "Hull 73 percent");
    EXPECT_EQ(accessible(w, "hullGauge")->valueInterface()->currentValue().toInt(), 73);
    EXPECT_EQ(valueOf(w, "moneyLabel"), "1200 money");
    EXPECT_EQ(valueOf(w, "reputationGauge"), QString("Average %1").arg(roundHalfEven(ship->reputation / ship->ticks)));
    EXPECT_TRUE(valueOf(w, "seaView").startsWith("Fuel 240 of 500")) << qPrintable(valueOf(w, "seaView"));
    EXPECT_TRUE(accessible(w, "repairButton")->text(QAccessible::Description).contains("405"));  // 27 points
    w.board().speedLever()->setValue(0);
    EXPECT_EQ(valueOf(w, "speedLever"), "Stop");
    // Assistive technology moves the lever as a player would.
    accessible(w, "speedLever")->valueInterface()->setCurrentValue(5);
    EXPECT_EQ(w.board().speedLever()->value(), 5);
    EXPECT_EQ(valueOf(w, "speedLever"), "Full speed");
    EXPECT_EQ(ship->speed, 5);
}

TEST(AccessibleValue, ChangesAreAnnouncedAtOnceThenAtMostOnceASecondTheLastWinning)
{
    QWidget control;
    auto *value = new AccessibleValue(&control, QAccessible::ProgressBar, 0, 100);  // the control's child
    value->set("10 %", 10);
    EXPECT_EQ(value->announced(), 1);
    value->set("20 %", 20);  // within the quiet second: held back
    value->set("30 %", 30);
    EXPECT_EQ(value->announced(), 1);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&control)->text(QAccessible::Value), "30 %");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&control)->valueInterface()->currentValue().toInt(), 30);
    EXPECT_TRUE(waitFor([&] { return value->announced() == 2; }));  // one for both, when the second is over
    value->set("30 %", 30);                                         // no change, nothing to say
    QTest::qWait(1100);
    EXPECT_EQ(value->announced(), 2);
}

TEST_F(WindowAccess, WhereAmIIsSaidInTheStatusBarAndToAssistiveTechnology)
{
    QTest::keyClick(&w, Qt::Key_W);
    const QString said = whereAmI(w.voyage().world());
    EXPECT_TRUE(said.startsWith("In port, heading "));
    EXPECT_EQ(w.statusBar()->currentMessage(), said);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(w.statusBar())->text(QAccessible::Name), said);
}

}  // namespace
