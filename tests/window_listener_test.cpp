// The voyage for a listener: its news spoken through a notification as it
// happens, the lever's words at every step, the events on the bus only when
// a text changes and at most once a second per control, and Tab to every
// control while a screen reader listens.
#include "rules/sound.h"
#include "shell/board.h"
#include "shell/sea_view.h"
#include "shell/speed_lever.h"
#include "shell/spoken_news.h"
#include "window_kit.h"

#include <QAccessible>
#include <QLabel>
#include <QStatusBar>
#include <QToolButton>

namespace {

// A screen reader listens (the offscreen platform has no bridge to one:
// the window is told so). What reaches the real bus, and at what rate, the
// screen reader's own test hears.
struct WindowListener : WindowFixture {
    void SetUp() override
    {
        WindowFixture::SetUp();
        w.spokenNews().assumeListener(true);
    }
    QString spoken() { return w.spokenNews().lastSpoken(); }
};

TEST_F(WindowListener, TheVoyagesNewsIsSpokenThroughANotificationAsItHappens)
{
    auto *notice = w.findChild<QWidget *>("spokenNews");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(notice)->role(), QAccessible::Notification);
    EXPECT_TRUE(notice->size().isEmpty());  // nothing of it is painted

    const struct {
        const char *act;
        std::function<void()> run;
        const char *words;  // what the news begins with
    } acts[] = {
        {"G", [&] { QTest::keyClick(&w, Qt::Key_G); }, "Setting sail."},
        {"W", [&] { QTest::keyClick(&w, Qt::Key_W); }, "At sea, heading "},
        {"a rock", [&] { w.play(Sound::RockContact, ship->x); }, "Rock! Hull "},
        {"a cloud", [&] { w.play(Sound::CloudEntry, ship->x); }, ""},  // the hull's topic: within its quiet second
        {"the tank", [&] { w.play(Sound::FuelLow, ship->x); }, "Fuel low. Fuel "},
        {"P", [&] { w.togglePause(); }, "Paused"},
        {"P again", [&] { w.togglePause(); }, "Resumed"},
        {"a port", [&] { w.play(Sound::Docking, ship->x); }, "In port: money "},
    };
    for (const auto &a : acts) {
        const int before = w.spokenNews().spoken();
        a.run();
        if (*a.words) {
            EXPECT_EQ(w.spokenNews().spoken(), before + 1) << a.act;
            EXPECT_TRUE(spoken().startsWith(a.words)) << a.act << ": " << qPrintable(spoken());
            EXPECT_EQ(QAccessible::queryAccessibleInterface(notice)->text(QAccessible::Name), spoken()) << a.act;
            EXPECT_TRUE(notice->isVisible()) << a.act;
        } else {
            EXPECT_EQ(w.spokenNews().spoken(), before) << a.act;
        }
    }
    // The cloud's news held back comes when the hull's second is over.
    EXPECT_TRUE(waitFor([&] { return spoken().startsWith("Under a cloud. Hull "); }));
}

TEST_F(WindowListener, TheLeverSpeaksItsWordsAtEveryStepAndReadsFromStopToFullSpeed)
{
    SpeedLever *lever = w.board().speedLever();
    lever->setFocus();
    const struct {
        Qt::Key key;
        const char *words;
    } steps[] = {{Qt::Key_Up, "Speed 4 of 5"},
                 {Qt::Key_Up, "Speed 3 of 5"},
                 {Qt::Key_Home, "Reverse"},
                 {Qt::Key_Down, "Stop"},
                 {Qt::Key_End, "Full speed"}};
    for (const auto &s : steps) {
        const int before = w.spokenNews().spoken();
        QTest::keyClick(lever, s.key);
        EXPECT_EQ(spoken(), s.words);
        EXPECT_EQ(w.spokenNews().spoken(), before + 1) << s.words;
    }
    // The lever moved for the player by a replay or the demo says nothing.
    const int before = w.spokenNews().spoken();
    w.board().showSpeed(2);
    EXPECT_EQ(w.spokenNews().spoken(), before);
    // Stop reads as 0 and Full speed as the top of the lever's scale.
    QAccessibleValueInterface *value = QAccessible::queryAccessibleInterface(lever)->valueInterface();
    EXPECT_EQ(value->minimumValue().toInt(), 0);
    EXPECT_EQ(value->maximumValue().toInt(), 5);
    EXPECT_EQ(value->currentValue().toInt(), 5);
}

TEST_F(WindowListener, ARepeatingTextIsToldOnlyWhenItChangesAndAtMostOnceASecond)
{
    QToolButton *repair = w.board().repairButton();
    auto *price = w.findChild<QLabel *>("repairPriceLabel");
    ASSERT_NE(price, nullptr);
    QAccessibleInterface *priceRead = QAccessible::queryAccessibleInterface(price);
    // A named label: a new price is its value, never a new name.
    EXPECT_EQ(priceRead->text(QAccessible::Name), "Repair price");
    QTest::qWait(2200);  // the start's own seconds are over
    const QString sound = repair->accessibleDescription();
    EXPECT_EQ(sound, "Repair the hull for 0 money");
    for (int i = 0; i < 25; ++i)
        w.onGameTick();
    EXPECT_EQ(repair->accessibleDescription(), sound);

    // The hull falls at every tick: the button tells the first new price at
    // once, and the last one when its quiet second is over.
    const auto priceNow = [&] { return QString::number(std::lround((100 - ship->hull) * 15)); };
    ship->hull -= 1;
    w.onGameTick();
    const QString first = repair->accessibleDescription();
    EXPECT_TRUE(first.contains(priceNow())) << qPrintable(first);
    for (int i = 0; i < 9; ++i) {
        ship->hull -= 1;
        w.onGameTick();
    }
    EXPECT_EQ(repair->accessibleDescription(), first);
    EXPECT_EQ(priceRead->text(QAccessible::Value), priceNow());  // the value itself is always true
    EXPECT_TRUE(waitFor([&] { return repair->accessibleDescription().contains(priceNow()); }));
    EXPECT_EQ(priceRead->text(QAccessible::Name), "Repair price");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(w.findChild<QWidget *>("hullGauge"))->text(QAccessible::Value),
              "Hull 90 percent");

    // The status bar reads as its message.
    w.statusBar()->showMessage("one");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(w.statusBar())->text(QAccessible::Name), "one");
}

TEST_F(WindowListener, TabReachesEveryControlWhileAScreenReaderListensAndOnlyTheLeverOtherwise)
{
    const char *order[] = {"speedLever", "goButton",  "buyFuelButton",   "repairButton",
                           "moneyLabel", "hullGauge", "reputationGauge", "seaView"};
    auto *reach = w.findChild<QAction *>("reachAction");
    ASSERT_NE(reach, nullptr);
    w.board().speedLever()->setFocus();
    for (const char *name : order) {
        EXPECT_EQ(QApplication::focusWidget()->objectName(), name);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "speedLever");  // round again
    // The readouts say their name, value and description.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(w.findChild<QWidget *>("moneyLabel"))->text(QAccessible::Value),
              QString("%1 money").arg(ship->money));

    // No screen reader: the lever alone, unless Settings asks for every control.
    w.spokenNews().assumeListener(false);
    for (const char *name : order)
        EXPECT_EQ(w.findChild<QWidget *>(name)->focusPolicy() == Qt::NoFocus, std::string(name) != "speedLever")
            << name;
    reach->trigger();
    EXPECT_EQ(w.findChild<QWidget *>("goButton")->focusPolicy(), Qt::TabFocus);
    reach->trigger();
    EXPECT_EQ(w.findChild<QWidget *>("goButton")->focusPolicy(), Qt::NoFocus);
    // Nothing is spoken without a listener.
    const int spokenBefore = w.spokenNews().spoken();
    QTest::keyClick(&w, Qt::Key_W);
    EXPECT_EQ(w.spokenNews().spoken(), spokenBefore);
}

}  // namespace
