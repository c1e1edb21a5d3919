// Playing from the keyboard alone: the lever's keys, the helm keys, the port
// keys, pause and help, through the real window with real key events.
#include "shell/gauge.h"
#include "shell/main_window.h"
#include "shell/panel.h"
#include "shell/speed_lever.h"
#include "window_kit.h"

#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Keys : ::testing::Test {
    MainWindow w;
    Ship *ship = nullptr;
    SpeedLever *lever = nullptr;
    void SetUp() override
    {
        showAndWait(w);
        ship = w.voyage().world.ship;
        ASSERT_NE(ship, nullptr);
        lever = part<SpeedLever>(w, "speedLever");
        ASSERT_EQ(w.focusWidget(), lever);
    }
    // Keys go where the player's would: to the lever, which has the focus.
    void press(Qt::Key key) { QTest::keyPress(lever, key); }
    void click(Qt::Key key) { QTest::keyClick(lever, key); }
    void postRelease(Qt::Key key)
    {
        QCoreApplication::postEvent(lever, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
    }
};

TEST_F(Keys, TheLeverAnswersItsKeysAsATrackBar)
{
    const struct { int from; Qt::Key key; int to; } cases[] = {
        {5, Qt::Key_Left, 4},     {5, Qt::Key_Up, 4},       {5, Qt::Key_Right, 5},   {5, Qt::Key_Down, 5},
        {2, Qt::Key_Left, 1},     {2, Qt::Key_Up, 1},       {2, Qt::Key_Right, 3},   {2, Qt::Key_Down, 3},
        {2, Qt::Key_PageUp, 1},   {2, Qt::Key_PageDown, 3}, {2, Qt::Key_Home, -1},   {2, Qt::Key_End, 5},
        {-1, Qt::Key_Left, -1},   {-1, Qt::Key_Up, -1},     {-1, Qt::Key_Right, 0},  {-1, Qt::Key_PageDown, 0},
        {0, Qt::Key_Home, -1},    {0, Qt::Key_End, 5},
    };
    for (const auto &c : cases) {
        lever->setValue(c.from);
        click(c.key);
        EXPECT_EQ(lever->value(), c.to) << "from " << c.from << " key " << c.key;
        EXPECT_EQ(ship->speed, c.to);
    }
}

TEST_F(Keys, AHeldHelmKeyTurnsStepByStepUntilItsRelease)
{
    const struct { Qt::Key key, other; const char *panel; double step; } cases[] = {
        {Qt::Key_A, Qt::Key_D, "helmLeft", 3},
        {Qt::Key_Comma, Qt::Key_Period, "helmLeft", 3},
        {Qt::Key_D, Qt::Key_A, "helmRight", -3},
        {Qt::Key_Period, Qt::Key_Comma, "helmRight", -3},
    };
    for (const auto &c : cases) {
        ship->heading = 0;
        Panel *panel = part<Panel>(w, c.panel);
        double atRelease = 1e9;
        bool sunken = false, repeated = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (!repeated) {
                // While held: the key repeats and the other helm key is
                // pressed; neither starts a loop of its own.
                repeated = true;
                QTest::keyPress(lever, c.key, Qt::NoModifier, -1);
                QKeyEvent repeat(QEvent::KeyPress, c.key, Qt::NoModifier, QString(), true);
                QCoreApplication::sendEvent(lever, &repeat);
                QTest::keyPress(lever, c.other);
                QTest::keyRelease(lever, c.other);
            }
            if (std::abs(ship->heading) >= 9 && atRelease > 1e8) {
                sunken = panel->frameShadow() == QFrame::Sunken;
                atRelease = ship->heading;
                QTest::keyRelease(lever, c.key);
            }
        });
        watch.start(1);
        press(c.key);  // returns when the helm lets go
        watch.stop();
        EXPECT_EQ(atRelease, 3 * c.step) << c.panel;
        EXPECT_EQ(ship->heading, atRelease) << "no step after the release";
        EXPECT_TRUE(sunken);
        EXPECT_EQ(panel->frameShadow(), QFrame::Raised);
        EXPECT_FALSE(w.voyage().world.steering);
    }
    // A tap turns one step.
    ship->heading = 0;
    postRelease(Qt::Key_A);
    press(Qt::Key_A);
    EXPECT_EQ(ship->heading, 3);
}

TEST_F(Keys, PortKeysActAsClicksWhileThePortPanelIsEnabled)
{
    DialogAnswerer answerer;
    click(Qt::Key_F);  // no money yet
    EXPECT_EQ(answerer.seen, QStringList{"You not enought money to buy fuel"});
    ship->money = 600;
    ship->fuel = 100;
    ship->hull = 90;
    click(Qt::Key_F);
    EXPECT_EQ(ship->fuel, 150);
    click(Qt::Key_R);
    EXPECT_EQ(ship->hull, 100);
    EXPECT_EQ(part<QLabel>(w, "moneyLabel")->text(), "400");
    click(Qt::Key_G);
    EXPECT_FALSE(ship->inPort);
    EXPECT_FALSE(part<Panel>(w, "portPanel")->isEnabled());
    // At sea the panel is off, and so are its keys.
    ship->hull = 50;
    for (Qt::Key key : {Qt::Key_F, Qt::Key_R, Qt::Key_G})
        click(key);
    EXPECT_EQ(ship->money, 400);
    EXPECT_EQ(ship->fuel, 150);
    EXPECT_EQ(ship->hull, 50);
    EXPECT_EQ(answerer.seen.size(), 1);
    EXPECT_EQ(part<QToolButton>(w, "goButton")->toolTip(), "Set sail (G)");
}

TEST_F(Keys, PauseStopsTheTickAndTheCommandsButNotTheLever)
{
    auto *timer = part<QTimer>(w, "gameTimer");
    for (Qt::Key pauseKey : {Qt::Key_P, Qt::Key_Pause}) {
        click(Qt::Key_G);  // at sea
        click(pauseKey);
        ASSERT_TRUE(w.voyage().isPaused());
        EXPECT_FALSE(timer->isActive());
        const double x = ship->x, fuel = ship->fuel, reputation = ship->reputation;
        const int ticks = ship->ticks, money = ship->money;
        w.onGameTick();  // a tick that was already on its way does nothing
        click(Qt::Key_A);
        ship->inPort = true;
        click(Qt::Key_F);
        click(Qt::Key_G);
        click(Qt::Key_Up);  // the lever still moves
        EXPECT_EQ(ship->x, x);
        EXPECT_EQ(ship->fuel, fuel);
        EXPECT_EQ(ship->reputation, reputation);
        EXPECT_EQ(ship->ticks, ticks);
        EXPECT_EQ(ship->money, money);
        EXPECT_EQ(ship->heading, 0);
        EXPECT_TRUE(ship->inPort);
        EXPECT_EQ(ship->speed, 4);
        // The frozen sea, dimmed, with "Paused" in its middle.
        const QColor corner(w.backSurface()->image().pixel(470, 5));
        EXPECT_LT(corner.blue(), 200);
        click(pauseKey);
        EXPECT_FALSE(w.voyage().isPaused());
        EXPECT_TRUE(timer->isActive());
        EXPECT_EQ(timer->interval(), 200);
        w.onGameTick();
        EXPECT_EQ(ship->ticks, ticks + 1);
        click(Qt::Key_End);
    }
}

TEST_F(Keys, HelpPausesWhileItIsOpenUnlessThePlayerHadPaused)
{
    for (bool pausedBefore : {false, true}) {
        if (pausedBefore)
            click(Qt::Key_P);
        DialogAnswerer answerer;
        bool pausedWhileOpen = false;
        answerer.closeWhen = [&] {
            pausedWhileOpen = w.voyage().isPaused();
            return true;
        };
        click(Qt::Key_F1);
        ASSERT_EQ(answerer.captions, QStringList{"Sorvane"});
        EXPECT_TRUE(answerer.seen[0].contains("F1")) << answerer.seen[0].toStdString();
        EXPECT_TRUE(pausedWhileOpen);
        EXPECT_EQ(w.voyage().isPaused(), pausedBefore);
    }
}

}  // namespace
