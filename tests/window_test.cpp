// The real window, offscreen: its controls, its start-up with a good and
// with a missing chart, and what a few ticks show.
#include "base/errors.h"
#include "sea/frame.h"
#include "shell/board.h"
#include "shell/gauge.h"
#include "shell/guard.h"
#include "shell/main_window.h"
#include "shell/panel.h"
#include "shell/sea_view.h"
#include "shell/speed_lever.h"
#include "window_kit.h"

#include <QCoreApplication>
#include <QDir>
#include <QMenuBar>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QStatusBar>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Window = WindowFixture;

TEST_F(Window, StartsWithTheSeaOfMap0AndTheStatusAtZero)
{
    EXPECT_EQ(w.windowTitle(), "Sorvane");
    EXPECT_EQ(w.board().parentWidget(), w.centralWidget());
    EXPECT_EQ(w.board().size(), QSize(667, 492));
    // The three parts tile the board with no gap or overlap: 482 + 185 = 667 across, 368 + 124 =
    // 492 down.
    EXPECT_EQ(part<SeaView>(w, "seaView")->geometry(), QRect(0, 0, 482, 368));
    EXPECT_EQ(part<Panel>(w, "statusPanel")->geometry(), QRect(482, 0, 185, 368));
    EXPECT_EQ(part<Panel>(w, "helmPanel")->geometry(), QRect(0, 368, 667, 124));
    EXPECT_EQ(part<QLabel>(w, "moneyLabel")->text(), "0");
    EXPECT_EQ(part<QLabel>(w, "repairPriceLabel")->text(), "0");
    EXPECT_EQ(part<Gauge>(w, "reputationGauge")->value(), 0);
    EXPECT_EQ(part<Gauge>(w, "hullGauge")->value(), 0);
    EXPECT_TRUE(part<Panel>(w, "portPanel")->isEnabled());
    EXPECT_EQ(part<SpeedLever>(w, "speedLever")->value(), 5);
    EXPECT_EQ(w.focusWidget(), part<SpeedLever>(w, "speedLever"));
    // The two sides of the helm turn by the same amount with opposite signs, and the right one
    // lowers the heading.
    EXPECT_EQ(part<Panel>(w, "helmLeft")->turnStep, 3);
    EXPECT_EQ(part<Panel>(w, "helmRight")->turnStep, -3);
    EXPECT_TRUE(part<QTimer>(w, "gameTimer")->isActive());
    EXPECT_EQ(part<QTimer>(w, "gameTimer")->interval(), 200);
    EXPECT_EQ(w.voyage().world().objects.size(), 21u);  // map 0 of the shipped chart
    EXPECT_FALSE(part<QLabel>(w, "mouseXLabel")->isVisible());
    EXPECT_EQ(part<QLabel>(w, "statusLabel")->text(), isolated("Home waters"));
}

TEST_F(Window, TheWindowIsTheBoardWithMenusAboveAndAStatusBarBelowAndKeepsItsSize)
{
    // The board sits inside the central widget, so its corner is mapped to the window's
    // coordinates before it is compared with the menu bar and the status bar.
    const QRect board(w.board().mapTo(&w, QPoint(0, 0)), w.board().size());
    // QRect's bottom() is the last row inside the rectangle, top + height - 1. A bar 22 high at
    // row 0 has its bottom at 21, and the board starts at 22; hence the + 1 here and in the next
    // check.
    EXPECT_EQ(board.top(), w.menuBar()->geometry().bottom() + 1);
    EXPECT_EQ(w.statusBar()->geometry().top(), board.bottom() + 1);
    EXPECT_EQ(w.width(), 667);
    EXPECT_EQ(w.height(), w.menuBar()->height() + 492 + w.statusBar()->height());
    EXPECT_EQ(w.minimumSize(), w.maximumSize()) << "fixed size";
    QStringList menus;
    // Hidden menus are left out, so the list is what the player sees, in its order.
    for (QAction *menu : w.menuBar()->actions())
        if (menu->isVisible())
            menus << menu->text();
    EXPECT_EQ(menus, (QStringList{"&Game", "&View", "&Settings", "&Help"}));
}

// The board below the menu bar is the picture the window showed before it
// had menus: the same seed, three ticks, the frame.
TEST_F(Window, TheBoardIsPixelForPixelThePlayAreaOfBefore)
{
    // A tick from the running timer would move the sea on, and the picture would no longer be the
    // one after exactly three ticks.
    part<QTimer>(w, "gameTimer")->stop();
    for (int i = 0; i < 3; ++i)
        w.onGameTick();
    w.onFrameDue();
    // Both pictures are brought to one format, so that pixel() gives comparable values whatever
    // the screen's or the file's own format is.
    const QImage board = w.board().grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage before = QImage(QStringLiteral(SORVANE_SOURCE_DIR "/tests/golden/board-seed-4242.png"))
                              .convertToFormat(QImage::Format_RGB32);
    // The loops below index both pictures by the board's size, so a difference in size has to end
    // the test here.
    ASSERT_EQ(board.size(), before.size());
    int differing = 0;
    for (int y = 0; y < board.height(); ++y)
        for (int x = 0; x < board.width(); ++x)
            differing += board.pixel(x, y) != before.pixel(x, y);
    EXPECT_EQ(differing, 0);
    // The picture is saved only on a mismatch, to be laid beside the golden one.
    if (differing)
        board.save(QDir::temp().filePath("board-now.png"));
}

TEST(WindowWithoutChart, AMissingChartShowsTwoErrorsAndLeavesAnEmptySea)
{
    // The answerer has to exist before the window does, since the errors open as boxes during
    // start-up and would wait for an answer.
    DialogAnswerer answerer;
    QTemporaryDir data;
    WindowOptions options = testWindow(data);
    options.chart = QDir::temp().filePath("no-such-folder/sorvane.xml");
    MainWindow w(options);
    showAndWait(w);
    ASSERT_EQ(answerer.seen.size(), 2);
    EXPECT_TRUE(answerer.seen[0].startsWith("Cannot read the chart file ")) << answerer.seen[0].toStdString();
    EXPECT_TRUE(answerer.seen[0].contains("\r\nLine: 0\r\n"));
    EXPECT_EQ(answerer.seen[1], "No active document.");
    EXPECT_EQ(answerer.captions, QStringList({"Sorvane", "Sorvane"}));
    EXPECT_FALSE(w.voyage().hasSea());
    EXPECT_FALSE(part<QTimer>(w, "gameTimer")->isActive());
    for (const char *action : {"newVoyageAction", "pauseAction", "setSailAction", "buyFuelAction"})
        EXPECT_FALSE(part<QAction>(w, action)->isEnabled()) << action;
    EXPECT_EQ(part<QLabel>(w, "statusLabel")->text(), "");
    // The commands find no ship and do nothing.
    w.setSail();
    w.buyFuel();
    w.onGameTick();
    w.togglePause();
    w.onFrameDue();
    // The count is still two, so none of the five calls above opened a box of its own.
    EXPECT_EQ(answerer.seen.size(), 2);
    // No sea is drawn: the surface stays as set-up cleared it.
    EXPECT_EQ(w.backSurface()->image().pixel(100, 100) & 0xFFFFFF, 0u);
}

TEST_F(Window, TicksShowMoneyGaugesAndTheRepairPrice)
{
    // The values are set on the ship directly and reach the labels and gauges with the next tick.
    // The half shows how the gauge rounds: 98.5 reads 98, not 99.
    ship->hull = 98.5;
    ship->reputation = 30000;  // over 301 ticks: needle at 100
    w.onGameTick();
    EXPECT_EQ(part<QLabel>(w, "repairPriceLabel")->text(), "22");
    EXPECT_EQ(part<Gauge>(w, "hullGauge")->value(), 98);
    EXPECT_EQ(part<Gauge>(w, "reputationGauge")->value(), 100);
    ship->reputation = -1e7;
    w.onGameTick();
    EXPECT_EQ(part<Gauge>(w, "reputationGauge")->value(), -100);  // the needle stops at its limit
}

TEST_F(Window, TheMouseOverTheSeaWritesOnlyTheHiddenLabels)
{
    // sendEvent delivers the move before it returns, so the labels can be read at once. Their text
    // is set even though they stay hidden.
    QMouseEvent move(QEvent::MouseMove, QPointF(12, 34), QPointF(12, 34), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(part<SeaView>(w, "seaView"), &move);
    EXPECT_EQ(part<QLabel>(w, "mouseXLabel")->text(), "12");
    EXPECT_EQ(part<QLabel>(w, "mouseYLabel")->text(), "34");
    EXPECT_FALSE(part<QLabel>(w, "mouseXLabel")->isVisible());
}

TEST_F(Window, AFrameFillsTheSeaAndPresentsIt)
{
    // drawFrame is called directly, without waiting for a frame to be due.
    w.drawFrame();
    const QImage &back = w.backSurface()->image();
    EXPECT_EQ(back.size(), QSize(482, 368));
    // The mask drops the alpha byte, which pixel() returns along with the colour.
    EXPECT_EQ(back.pixel(470, 5) & 0xFFFFFF, kSeaColour);  // open sea in the corner
}

// Each entry of the table makes one change to the scene, and the loop then offers three chances to
// draw. Exactly one frame must come of them: none would mean a change missed, three a sea redrawn
// without need.
TEST_F(Window, AFrameIsDrawnOnlyWhenTheSceneChangedAndOnceForEachChange)
{
    DialogAnswerer answerer;
    answerer.answers = {QMessageBox::Ok, QMessageBox::Yes};
    part<QTimer>(w, "gameTimer")->stop();  // the test makes the ticks
    w.onFrameDue();                        // whatever the set-up left due
    const int start = w.framesPresented();
    for (int i = 0; i < 10; ++i)
        w.onFrameDue();
    EXPECT_EQ(w.framesPresented(), start) << "a frame without a change";

    // This is declared outside the loop because the new game entry sets it again in the middle of
    // its change.
    int before = 0;
    auto *seaView = part<SeaView>(w, "seaView");
    auto *frameTimer = part<QObject>(w, "frameTimer");
    const struct {
        const char *change;
        std::function<void()> make;
    } changes[] = {
        {"a tick", [&] { w.onGameTick(); }},
        {"a helm step",
         [&] {
             // The release is posted before the press. The press runs the helm's own loop, which
             // serves events until the button is up, so the waiting release ends it after its
             // step; without it mousePress would not return.
             QCoreApplication::postEvent(part<Panel>(w, "helmLeft"),
                                         new QMouseEvent(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5),
                                                         Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
             QTest::mousePress(part<Panel>(w, "helmLeft"), Qt::LeftButton, {}, QPoint(5, 5));
         }},
        {"a new game",
         [&] {
             // An empty tank at sea loses the game on the next tick, which brings up the two boxes
             // answered at the top of the test.
             ship->fuel = 0;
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
        {"an expose of the sea",
         [&] {
             // The old and new sizes are equal, so nothing is laid out anew; the event alone must
             // make a frame due.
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
    // Over all the changes only the lost game opened boxes, and in this order.
    EXPECT_EQ(answerer.seen, (QStringList{"You lost this game!", "Play new game?"}));
}

// Ticks and frames are separate: out of sight the ship sails on, tick by tick, while the surface
// keeps its last picture. The return then brings one frame for all the ticks missed, not one for
// each.
TEST_F(Window, NoFrameIsPresentedWhileNobodySeesTheSeaAndTheTicksGoOn)
{
    const struct {
        const char *how;
        std::function<void()> away, back;
    } ways[] = {
        {"minimised", [&] { w.showMinimized(); }, [&] { w.showNormal(); }},
        {"hidden", [&] { w.hide(); }, [&] { w.show(); }},
    };
    part<QTimer>(w, "gameTimer")->stop();  // the test makes the ticks
    // The ship must be under way, or ticksSailed would not count the ticks and the sea might look
    // the same on return.
    w.setSail();
    for (const auto &way : ways) {
        SCOPED_TRACE(way.how);
        // A frame still due from the step before is taken now, so that it is not counted against
        // this way of leaving.
        w.onFrameDue();
        const int frames = w.framesPresented();
        // A deep copy, which later drawing on the surface cannot change.
        const QImage shown = w.backSurface()->image().copy();
        const int ticks = ship->ticksSailed;
        way.away();
        QCoreApplication::processEvents();
        for (int i = 0; i < 5; ++i) {
            w.onGameTick();
            // Both ways to a frame are tried, the direct call and the one that asks whether a
            // frame is due. Neither may present anything while the window is away.
            w.drawFrame();  // as the helm loop draws
            w.onFrameDue();
        }
        EXPECT_EQ(ship->ticksSailed, ticks + 5) << "the ticks go on";
        EXPECT_EQ(w.framesPresented(), frames);
        EXPECT_TRUE(w.backSurface()->image() == shown) << "the view keeps the frame presented last";
        way.back();
        // onFrameDue is not called here: the window's return has to bring the frame by itself,
        // through its events.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        EXPECT_EQ(w.framesPresented(), frames + 1) << "one frame, as the ticks left the sea";
        EXPECT_FALSE(w.backSurface()->image() == shown) << "the sea as the ticks left it";
    }
}

}  // namespace
