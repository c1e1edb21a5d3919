// The real window, offscreen: its controls, its start-up with a good and
// with a missing chart, and what a few ticks show.
#include "shell/main_window.h"
#include "shell/gauge.h"
#include "base/errors.h"
#include "shell/guard.h"
#include "shell/sea_view.h"
#include "shell/panel.h"
#include "shell/speed_lever.h"
#include "window_kit.h"

#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

TEST(Window, StartsWithTheSeaOfMap0AndTheStatusAtZero)
{
    MainWindow w;
    showAndWait(w);
    ASSERT_NE(w.voyage().world.ship, nullptr);
    EXPECT_EQ(w.windowTitle(), "Sorvane");
    EXPECT_EQ(w.size(), QSize(667, 492));
    EXPECT_EQ(part<SeaView>(w, "seaView")->geometry(), QRect(0, 0, 482, 368));
    EXPECT_EQ(part<Panel>(w, "statusPanel")->geometry(), QRect(482, 0, 185, 368));
    EXPECT_EQ(part<Panel>(w, "helmPanel")->geometry(), QRect(0, 368, 667, 124));
    EXPECT_EQ(part<QLabel>(w, "moneyLabel")->text(), "0");
    EXPECT_EQ(part<QLabel>(w, "repairPriceLabel")->text(), "0");
    EXPECT_EQ(part<Gauge>(w, "reputationGauge")->progress(), 0);
    EXPECT_EQ(part<Gauge>(w, "hullGauge")->progress(), 0);
    EXPECT_TRUE(part<Panel>(w, "portPanel")->isEnabled());
    EXPECT_EQ(part<SpeedLever>(w, "speedLever")->value(), 5);
    EXPECT_EQ(w.focusWidget(), part<SpeedLever>(w, "speedLever"));
    EXPECT_EQ(part<Panel>(w, "helmLeft")->turnStep, 3);
    EXPECT_EQ(part<Panel>(w, "helmRight")->turnStep, -3);
    EXPECT_TRUE(part<QTimer>(w, "gameTimer")->isActive());
    EXPECT_EQ(part<QTimer>(w, "gameTimer")->interval(), 200);
    EXPECT_EQ(w.voyage().world.objects.size(), 21u);  // the shipped chart
    EXPECT_FALSE(part<QLabel>(w, "mouseXLabel")->isVisible());
}

TEST(Window, AMissingChartShowsTwoErrorsAndLeavesAnEmptySea)
{
    DialogAnswerer answerer;
    MainWindow w(QDir::temp().filePath("no-such-folder/sorvane.xml"));
    showAndWait(w);
    ASSERT_EQ(answerer.seen.size(), 2);
    EXPECT_TRUE(answerer.seen[0].startsWith("Cannot read the chart file ")) << answerer.seen[0].toStdString();
    EXPECT_TRUE(answerer.seen[0].contains("\r\nLine: 0\r\n"));
    EXPECT_EQ(answerer.seen[1], "No active document.");
    EXPECT_EQ(answerer.captions, QStringList({"Sorvane", "Sorvane"}));
    EXPECT_EQ(w.voyage().world.ship, nullptr);
    EXPECT_FALSE(part<QTimer>(w, "gameTimer")->isActive());
    // The commands find no ship and do nothing.
    w.setSail();
    w.buyFuel();
    w.onGameTick();
    w.togglePause();
    w.onFrameDue();
    EXPECT_EQ(answerer.seen.size(), 2);
    // No sea is drawn: the surface stays as set-up cleared it.
    EXPECT_EQ(w.backSurface()->image().pixel(100, 100) & 0xFFFFFF, 0u);
}

TEST(Window, TicksShowMoneyGaugesAndTheRepairPrice)
{
    MainWindow w;
    showAndWait(w);
    Ship &ship = *w.voyage().world.ship;
    ship.hull = 98.5;
    ship.reputation = 30000;  // over 301 ticks: needle at 100
    w.onGameTick();
    EXPECT_EQ(part<QLabel>(w, "repairPriceLabel")->text(), "22");
    EXPECT_EQ(part<Gauge>(w, "hullGauge")->progress(), 98);
    EXPECT_EQ(part<Gauge>(w, "reputationGauge")->progress(), 100);
    ship.reputation = -1e7;
    w.onGameTick();
    EXPECT_EQ(part<Gauge>(w, "reputationGauge")->progress(), -100);  // the needle stops at its limit
}

TEST(Window, TheErrorBoxAddsAFullStopAfterLettersOnly)
{
    const struct { const char *in, *out; } cases[] = {
        {"No active document", "No active document."},
        {"List index out of bounds (3)", "List index out of bounds (3)"},
        {"Done.", "Done."},
        {"", ""},
        {"tag </S>", "tag </S>."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(errorBoxText(c.in), c.out);
}

TEST(Window, TheMouseOverTheSeaWritesOnlyTheHiddenLabels)
{
    MainWindow w;
    showAndWait(w);
    w.showMousePosition(12, 34);
    EXPECT_EQ(part<QLabel>(w, "mouseXLabel")->text(), "12");
    EXPECT_EQ(part<QLabel>(w, "mouseYLabel")->text(), "34");
    EXPECT_FALSE(part<QLabel>(w, "mouseXLabel")->isVisible());
}

TEST(Window, AFrameFillsTheSeaAndPresentsIt)
{
    MainWindow w;
    showAndWait(w);
    w.drawFrame();
    const QImage &back = w.backSurface()->image();
    EXPECT_EQ(back.size(), QSize(482, 368));
    EXPECT_EQ(back.pixel(470, 5) & 0xFFFFFF, 500u);  // open sea in the corner
}

TEST(Window, AFrameIsDrawnOnlyWhenTheSceneChangedAndOnceForEachChange)
{
    DialogAnswerer answerer;
    answerer.answers = {QMessageBox::Ok, QMessageBox::Yes};
    MainWindow w;
    showAndWait(w);
    part<QTimer>(w, "gameTimer")->stop();  // the test makes the ticks
    w.onFrameDue();  // whatever the set-up left due
    const int start = w.framesPresented();
    for (int i = 0; i < 10; ++i)
        w.onFrameDue();
    EXPECT_EQ(w.framesPresented(), start) << "a frame without a change";

    Ship &ship = *w.voyage().world.ship;
    int before = 0;
    auto *seaView = part<SeaView>(w, "seaView");
    auto *frameTimer = part<QObject>(w, "frameTimer");
    const struct { const char *change; std::function<void()> make; } changes[] = {
        {"a tick", [&] { w.onGameTick(); }},
        {"a helm step", [&] {
             QCoreApplication::postEvent(part<Panel>(w, "helmLeft"),
                                         new QMouseEvent(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5),
                                                         Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
             QTest::mousePress(part<Panel>(w, "helmLeft"), Qt::LeftButton, {}, QPoint(5, 5));
         }},
        {"a new game", [&] {
             ship.fuel = 0;
             w.setSail();
             // The tick that loses moved the clouds: its frame is taken
             // behind the first box, and the new game's is the one counted.
             answerer.closeWhen = [&] {
                 w.onFrameDue();
                 before = w.framesPresented();
                 return true;
             };
             w.onGameTick();  // lost: OK, then Yes
             answerer.closeWhen = nullptr;
         }},
        {"an expose of the sea", [&] {
             QResizeEvent resize(seaView->size(), seaView->size());
             QCoreApplication::sendEvent(seaView, &resize);
         }},
        {"the window active again", [&] { QMetaObject::invokeMethod(frameTimer, "activated"); }},
    };
    for (const auto &c : changes) {
        before = w.framesPresented();
        c.make();
        for (int i = 0; i < 3; ++i)
            w.onFrameDue();
        EXPECT_EQ(w.framesPresented(), before + 1) << c.change;
    }
    EXPECT_EQ(answerer.seen, (QStringList{"You lost this game!", "Play new game?"}));
}

}  // namespace
