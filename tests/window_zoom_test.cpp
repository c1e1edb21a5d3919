// The board at a whole zoom through the real window, on a 3840 x 2160
// screen beside a 1024 x 768 one and a 1680 x 1050 one (tests/screens.json):
// its pixels, the pointer's input at every zoom, the zoom a replay's
// timeline leaves room for, and the zoom, full screen and place kept
// between runs.
#include "editor/sea_canvas.h"
#include "editor/sea_editor.h"
#include "sea/sea_size.h"
#include "shell/board.h"
#include "shell/panel.h"
#include "shell/sea_view.h"
#include "shell/speed_lever.h"
#include "window_kit.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

// The 1x frame scaled by nearest neighbour: what the sea view must show at zoom.
QImage scaledSea(const QImage &sea, int zoom)
{
    // At zoom 2 each pixel becomes a block of 2 x 2 in its own colour. A smooth transformation
    // would blend neighbours, and the exact comparison would fail.
    return sea.scaled(sea.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// One data folder serves all the windows a test opens, so calling open() again is a restart that
// finds the settings of the run before. The folder is declared before the window and therefore
// outlives it.
struct ZoomFixture : ::testing::Test {
    QTemporaryDir data;
    std::unique_ptr<MainWindow> w;
    void open(std::uint32_t seed = 4242)
    {
        // Closing is what makes the window keep its zoom and place, so it has to come before the
        // next window is built and reads them.
        if (w)
            w->close();  // the last run closes first: what it kept is read by the next
        w.reset();
        w = std::make_unique<MainWindow>(testWindow(data, seed));
        showAndWait(*w);
    }
    void TearDown() override
    {
        if (w)
            w->close();
    }
};

using Zoom = ZoomFixture;

TEST_F(Zoom, TheSeaAtZoomIsTheFrameOfOneXScaledByNearestNeighbour)
{
    open();
    // No tick may come between the zooms: each is compared with the same frame, and a ship that
    // had moved would look like a scaling error.
    part<QTimer>(*w, "gameTimer")->stop();
    for (int i = 0; i < 3; ++i)
        w->onGameTick();
    w->onFrameDue();
    // A deep copy, because the frames drawn later go to the same surface and would otherwise
    // change what they are compared with.
    const QImage frame = w->backSurface()->image().copy();
    // Ending on 1 also checks the way back down, where something left over from a larger zoom
    // would show.
    for (int zoom : {2, 3, 1}) {
        w->setZoom(zoom);
        ASSERT_EQ(w->zoom(), zoom);
        w->onFrameDue();
        EXPECT_EQ(w->backSurface()->image(), frame) << "the back surface stays at 1x";
        EXPECT_EQ(w->board().size(), Board::kSize * zoom);
        // Images of different formats do not compare equal, so the grab is brought to RGB32 first.
        const QImage shown = part<SeaView>(*w, "seaView")->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown, scaledSea(frame, zoom)) << "zoom " << zoom;
    }
}

TEST_F(Zoom, EveryControlStandsInItsPlaceTimesTheZoomWithItsTextsAtTheZoomTimesTheirSize)
{
    open();
    // A first start on this screen opens at 3, so the places to measure against need the zoom set
    // to 1 beforehand.
    w->setZoom(1);
    // The pointers are kept across the changes of zoom, so controls must be moved and resized, not
    // made anew. Nested ones are included; as geometry is relative to the parent, their places
    // scale by the same factor.
    const QList<QWidget *> controls = w->board().findChildren<QWidget *>();
    QList<QRect> atOne;
    for (const QWidget *control : controls)
        atOne << control->geometry();
    const int pixels = w->board().font().pixelSize();
    for (int zoom : {2, 3}) {
        w->setZoom(zoom);
        EXPECT_EQ(w->board().font().pixelSize(), pixels * zoom);
        for (int i = 0; i < controls.size(); ++i) {
            const QRect &one = atOne[i];
            const QRect at = controls[i]->geometry();
            // A caption widened for its words may take a pixel more at zoom.
            EXPECT_NEAR(at.x(), one.x() * zoom, zoom) << controls[i]->objectName().toStdString();
            EXPECT_EQ(at.y(), one.y() * zoom) << controls[i]->objectName().toStdString();
            // The slack is counted in pixels of the 1x board: one for the left edge and two for
            // the width. At zoom 3 a control 50 wide may thus measure 144 to 156. Tops and heights
            // get no slack, since words do not change them.
            EXPECT_NEAR(at.width(), one.width() * zoom, 2 * zoom) << controls[i]->objectName().toStdString();
            EXPECT_EQ(at.height(), one.height() * zoom) << controls[i]->objectName().toStdString();
        }
    }
}

// What the pointer changed, as far as a player can tell.
struct VoyageState {
    // The numbers are compared exactly, without tolerance. That works because the runs compared
    // start from the same seed and get the same input, so a difference in the last digit already
    // means the zoom had an effect.
    double heading, speed, fuel, hull;
    int money, lever;
    bool inPort, helmHeld;
    std::string holder, mouse;
    bool operator==(const VoyageState &) const = default;
};

VoyageState stateOf(MainWindow &w)
{
    const Ship &ship = *w.voyage().world().ship;
    // The values fill the struct by position, so this order must follow its members. Two
    // neighbouring doubles swapped here would compile and go unnoticed.
    return {ship.heading,
            ship.speed,
            ship.fuel,
            ship.hull,
            ship.money,
            part<SpeedLever>(w, "speedLever")->value(),
            ship.inPort,
            w.voyage().isHelmHeld(),
            w.helm().name(),
            (part<QLabel>(w, "mouseXLabel")->text() + "," + part<QLabel>(w, "mouseYLabel")->text()).toStdString()};
}

std::ostream &operator<<(std::ostream &out, const VoyageState &s)
{
    // GoogleTest prints both states through this when they differ, so a new member should be added
    // here too, or a failure could show two lines that look alike.
    return out << "heading " << s.heading << " speed " << s.speed << " fuel " << s.fuel << " hull " << s.hull
               << " money " << s.money << " lever " << s.lever << " in port " << s.inPort << " held " << s.helmHeld
               << " " << s.holder << " mouse " << s.mouse;
}

// The pointer at a point of the board as laid out at 1x, on the board at
// its zoom: the middle of the block that point became.
struct Pointer {
    // at() must come first: it finds the widget under the point, and the other calls send to that
    // widget without looking again.
    MainWindow &w;
    int zoom;
    QWidget *target = nullptr;
    QPoint local;

    void at(QPoint board)
    {
        // The offset picks the middle of the block. At zoom 3 the point (40, 420) becomes (121,
        // 1261), inside the block from 120 to 122 across; at zoom 2 the offset is 1, and at 1x it
        // is 0.
        const QPoint p = board * zoom + QPoint(zoom / 2, zoom / 2);
        target = w.board().childAt(p);
        ASSERT_NE(target, nullptr);
        local = target->mapFrom(&w.board(), p);
    }
    void send(QEvent::Type type, QPoint board, Qt::MouseButtons held, Qt::MouseButton button = Qt::LeftButton)
    {
        // Moves and releases go to the widget pressed, wherever the pointer is.
        const QPoint p = target->mapFrom(&w.board(), board * zoom + QPoint(zoom / 2, zoom / 2));
        // "button" is the one that changed and "held" those down after the event, as Qt wants
        // them: a press has left in both, a release none held, and a move has no button of its
        // own.
        QMouseEvent event(type, QPointF(p), target->mapToGlobal(QPointF(p)), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
    }
    void postRelease(QPoint board)
    {
        // The release is queued where send() would deliver it at once, for a press whose handler
        // serves events until the button is let go. Queued beforehand it is found by that handler;
        // sent afterwards, it would never get its turn. The event queue takes ownership of the
        // event.
        const QPoint p = target->mapFrom(&w.board(), board * zoom + QPoint(zoom / 2, zoom / 2));
        QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonRelease, QPointF(p),
                                                            target->mapToGlobal(QPointF(p)), Qt::LeftButton,
                                                            Qt::NoButton, Qt::NoModifier));
    }
    void click(QPoint board)
    {
        at(board);
        send(QEvent::MouseButtonPress, board, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, board, Qt::NoButton);
    }
};

// Points of the board at 1x: the helm panels, the lever, the port buttons, the sea.
constexpr QPoint kHelmLeft{40, 420}, kHelmRight{104, 420}, kOutside{300, 450};
// The handle is where the lever stands in a new window. If it started elsewhere, the drag would
// begin on the groove and turn into a click.
constexpr QPoint kLeverHandle{150, 481}, kLeverTop{150, 384}, kLeverAboveHandle{150, 420};
constexpr QPoint kBuyFuel{578, 67}, kRepair{578, 123}, kGo{578, 203};
constexpr QPoint kSeaPoint{12, 34};

struct PointerCase {
    const char *name;
    std::function<void(MainWindow &, Pointer &)> act;
};

// Each row has to change something in VoyageState at 1x, or the test fails on its first pass. The
// order matters as well: a later test takes the lever's drag by its index.
const PointerCase kPointerCases[] = {
    {"helm held and released inside",
     [](MainWindow &, Pointer &p) {
         p.at(kHelmLeft);
         p.postRelease(kHelmLeft);  // arrives while the helm serves events
         p.send(QEvent::MouseButtonPress, kHelmLeft, Qt::LeftButton);
     }},
    {"helm held and released outside",
     [](MainWindow &, Pointer &p) {
         p.at(kHelmRight);
         // The point lies beyond the helm, yet the release still goes to the helm, as it does for
         // a real mouse that was pressed there.
         p.postRelease(kOutside);
         p.send(QEvent::MouseButtonPress, kHelmRight, Qt::LeftButton);
     }},
    {"lever dragged",
     [](MainWindow &, Pointer &p) {
         p.at(kLeverHandle);
         p.send(QEvent::MouseButtonPress, kLeverHandle, Qt::LeftButton);
         // The left button stays held while none changes, which is what makes this move a drag.
         p.send(QEvent::MouseMove, kLeverTop, Qt::LeftButton, Qt::NoButton);
         p.send(QEvent::MouseButtonRelease, kLeverTop, Qt::NoButton);
     }},
    {"lever clicked above its handle", [](MainWindow &, Pointer &p) { p.click(kLeverAboveHandle); }},
    {"buy fuel", [](MainWindow &, Pointer &p) { p.click(kBuyFuel); }},
    {"repair ship", [](MainWindow &, Pointer &p) { p.click(kRepair); }},
    {"GO", [](MainWindow &, Pointer &p) { p.click(kGo); }},
    {"the mouse over the sea",
     [](MainWindow &, Pointer &p) {
         p.at(kSeaPoint);
         p.send(QEvent::MouseMove, kSeaPoint, Qt::NoButton, Qt::NoButton);
     }},
    {"a click on the sea during the demo",
     [](MainWindow &w, Pointer &p) {
         w.startDemo();
         p.click(QPoint(200, 200));
     }},
};

// The fixture already derives from testing::Test, so the parameter comes through the bare
// interface; TestWithParam would bring in a second Test base.
class PointerAtZoom : public ZoomFixture, public ::testing::WithParamInterface<PointerCase> {};

TEST_P(PointerAtZoom, ActsAtEveryZoomAsAtOneX)
{
    std::optional<VoyageState> atOne;
    for (int zoom : {1, 2, 3}) {
        // Each zoom gets a new window with the same seed, so what one pass bought or steered does
        // not carry over into the next.
        open();
        part<QTimer>(*w, "gameTimer")->stop();
        Ship &ship = *w->voyage().world().ship;
        ship.money = 1000;  // enough for fuel and repairs
        ship.hull = 50;
        // Set on each pass, because the data folder is shared and the window would otherwise open
        // at the zoom the last pass kept.
        w->setZoom(zoom);
        ASSERT_EQ(w->zoom(), zoom);
        const VoyageState before = stateOf(*w);
        Pointer pointer{*w, zoom, nullptr, {}};
        GetParam().act(*w, pointer);
        QCoreApplication::processEvents();
        const VoyageState after = stateOf(*w);
        // The pass at 1x sets the measure for the others. It must also have changed the voyage, or
        // points that missed their controls would agree at all three zooms and prove nothing.
        if (!atOne) {
            EXPECT_NE(after, before) << "the input does something";
            atOne = after;
        } else {
            EXPECT_EQ(after, *atOne) << "zoom " << zoom;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, PointerAtZoom, ::testing::ValuesIn(kPointerCases),
                         [](const ::testing::TestParamInfo<PointerCase> &row) {
                             std::string name;
                             for (const char *c = row.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

TEST_F(Zoom, TheLeverDraggedFromItsHandleMovesMoreThanAStep)
{
    // The drag of the table is a drag, not a click on the groove.
    open();
    w->setZoom(1);
    Pointer pointer{*w, 1, nullptr, {}};
    // Index 2 is the row "lever dragged". A row put in before it would run some other input here.
    kPointerCases[2].act(*w, pointer);
    // The value falls towards the top of the lever. A click on the groove moves it by one step, so
    // ending at 1 or less shows that the handle followed the pointer.
    EXPECT_LE(part<SpeedLever>(*w, "speedLever")->value(), 1);
}

TEST_F(Zoom, AFirstStartTakesTheLargestZoomWithinFourFifthsOfTheScreenAndOpensWhereItAlwaysDid)
{
    // The data folder is new, so no kept zoom or place is found. Four fifths of 2160 lines are
    // 1728: three boards take 1476, and a fourth would need 1968.
    open();
    // 2160 lines: 4/5 of them hold three boards of 492 and the bars, not four.
    EXPECT_EQ(w->zoom(), 3);
    EXPECT_EQ(w->frameGeometry().topLeft(), QPoint(215, 109));
}

TEST_F(Zoom, ZoomInStopsAtTheLargestZoomThatFitsAndZoomOutAtOne)
{
    // The window starts at 3, so the first of the six presses reaches 4 and the rest must do
    // nothing. Four boards take 1968 of the 2160 lines, and five would need 2460.
    open();
    auto *zoomIn = part<QAction>(*w, "zoomInAction");
    auto *zoomOut = part<QAction>(*w, "zoomOutAction");
    // 2160 lines hold four boards and the bars.
    for (int i = 0; i < 6; ++i)
        QTest::keySequence(w.get(), QKeySequence(Qt::CTRL | Qt::Key_Equal));
    EXPECT_EQ(w->zoom(), 4);
    EXPECT_FALSE(zoomIn->isEnabled());
    EXPECT_EQ(w->largestZoom(), 4);
    QTest::keySequence(w.get(), QKeySequence(Qt::CTRL | Qt::Key_Minus));
    EXPECT_EQ(w->zoom(), 3);
    EXPECT_TRUE(zoomIn->isEnabled());
    QTest::keySequence(w.get(), QKeySequence(Qt::CTRL | Qt::Key_0));
    EXPECT_EQ(w->zoom(), 1);
    EXPECT_FALSE(zoomOut->isEnabled());
    // Ctrl and Plus works beside Ctrl and Equal, used above, since keyboards differ in which of
    // the two is at hand.
    QTest::keySequence(w.get(), QKeySequence(Qt::CTRL | Qt::Key_Plus));
    EXPECT_EQ(w->zoom(), 2);
}

TEST_F(Zoom, AWindowThatGrowsStaysWholeOnItsScreen)
{
    open();
    w->setZoom(1);
    // At 1x the window fits here. Three boards of 492 lines from 1500 down would end near 2976,
    // well below the screen's 2160, so growing has to move the window as well.
    w->move(3000, 1500);
    w->setZoom(3);
    ASSERT_TRUE(waitFor([&] { return w->height() > 1500; }));
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(w->frameGeometry()));
}

TEST_F(Zoom, OnASmallerScreenAZoomItCannotHoldComesDown)
{
    open();
    w->setZoom(3);
    w->move(3840 + 10, 10);  // the 1024 x 768 screen
    // The change of screen arrives through events, and the zoom comes down with it. The small
    // screen's 768 lines hold one board of 492 but not two.
    ASSERT_TRUE(waitFor([&] { return w->screen() != QGuiApplication::primaryScreen(); }));
    EXPECT_EQ(w->zoom(), 1);
    EXPECT_FALSE(part<QAction>(*w, "zoomInAction")->isEnabled());
}

TEST_F(Zoom, AReplaysTimelineKeepsTheWindowWholeAtTheLargestZoom)
{
    // 1050 lines hold two boards of 492 and the bars, not the timeline too.
    open();
    w->setZoom(1);
    w->move(4864 + 10, 10);  // the 1680 x 1050 screen
    ASSERT_TRUE(waitFor([&] { return w->screen()->geometry().height() == 1050; }));
    w->setZoom(2);
    ASSERT_EQ(w->zoom(), 2);
    auto *zoomIn = part<QAction>(*w, "zoomInAction");
    w->watchVoyage(QStringLiteral(SORVANE_SOURCE_DIR "/tests/replays/map05.voyage"));
    ASSERT_TRUE(isHeldBy(*w, "replay"));
    QCoreApplication::processEvents();
    ASSERT_NE(w->findChild<QToolBar *>("timelineBar"), nullptr);
    EXPECT_EQ(w->zoom(), 1);
    EXPECT_FALSE(zoomIn->isEnabled());
    EXPECT_TRUE(w->screen()->availableGeometry().contains(w->frameGeometry()));
    // The timeline gone, its room is the zoom's again.
    part<QAction>(*w, "leaveAction")->trigger();
    ASSERT_TRUE(waitFor([&] { return !isHeldBy(*w, "replay"); }));
    EXPECT_TRUE(zoomIn->isEnabled());
}

TEST_F(Zoom, ZoomWorksWhilePausedAndWhileTheDemoOrAReplayHoldsTheHelm)
{
    open();
    w->togglePause();
    QTest::keySequence(w.get(), QKeySequence(Qt::CTRL | Qt::Key_Minus));
    EXPECT_EQ(w->zoom(), 2);
    // The demo is started from a paused voyage, so the second half also shows that the pause does
    // not stand in the way of the change of helm.
    w->startDemo();
    ASSERT_TRUE(isHeldBy(*w, "demo"));
    QTest::keySequence(w.get(), QKeySequence(Qt::CTRL | Qt::Key_Minus));
    EXPECT_EQ(w->zoom(), 1);
    EXPECT_TRUE(isHeldBy(*w, "demo")) << "a zoom key is no key that takes the helm";
}

TEST_F(Zoom, TheEditorsSeaFollowsTheBoardsZoomChangedDuringATrial)
{
    open();
    ASSERT_EQ(w->zoom(), 3);
    part<QAction>(*w, "makeSeaAction")->trigger();
    // The pointer is used until the end, because the editor is merely hidden during the trial and
    // comes back as the same object.
    SeaEditor *editor = w->seaEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->canvas().size(), kSeaSize * 3);
    editor->sailIt();  // the editor hides; the trial sails in the window
    ASSERT_TRUE(isHeldBy(*w, "trial"));
    // The zoom changes while the editor is out of sight, so its canvas has to catch up by the time
    // it is shown again.
    QTest::keySequence(w.get(), QKeySequence(Qt::CTRL | Qt::Key_Minus));
    EXPECT_EQ(w->zoom(), 2);
    w->stopWatching();  // Escape: the editor comes back, at the board's zoom
    ASSERT_TRUE(waitFor([&] { return editor->isVisible(); }));
    EXPECT_EQ(editor->canvas().size(), kSeaSize * 2);
    editor->close();
}

TEST_F(Zoom, TheZoomAndThePlaceComeBackAfterARestart)
{
    open();
    // Both values differ from those of a first start, which are zoom 3 and (215, 109), so finding
    // them again means they were kept and not chosen anew.
    w->setZoom(2);
    w->move(300, 200);
    open();
    EXPECT_EQ(w->zoom(), 2);
    EXPECT_EQ(w->frameGeometry().topLeft(), QPoint(300, 200));
    EXPECT_FALSE(w->isFullScreen());
}

TEST_F(Zoom, APlaceOnNoScreenFallsBackToTheMiddleOfThePrimaryScreen)
{
    open();
    w->setZoom(1);
    // The two screens together are 4864 wide, so this place lies on neither. Taken as kept, it
    // would open the window out of reach.
    w->move(9000, 5000);  // a screen since unplugged
    open();
    const QPoint middle = QGuiApplication::primaryScreen()->availableGeometry().center();
    EXPECT_LE((w->frameGeometry().center() - middle).manhattanLength(), 4);  // halves rounded
}

TEST_F(Zoom, FullScreenTakesTheLargestZoomThatFitsAndComesBackAfterARestart)
{
    open();
    w->setZoom(2);
    QTest::keyClick(w.get(), Qt::Key_F11);
    ASSERT_TRUE(waitFor([&] { return w->isFullScreen(); }));
    // The full screen flag can be set before the layout has its new size. The zoom depends on that
    // size, so both are waited for.
    ASSERT_TRUE(waitFor([&] { return w->centralWidget()->size().height() > 2000; }));
    EXPECT_EQ(w->zoom(), 4);
    EXPECT_TRUE(part<QAction>(*w, "fullScreenAction")->isChecked());
    EXPECT_FALSE(part<QAction>(*w, "zoomInAction")->isEnabled());
    // Centred, with the menu and status bars kept.
    const QRect stage = w->centralWidget()->rect();
    const QRect board = w->board().geometry();
    // When the space left over is odd, the two margins cannot be equal, hence the one pixel of
    // slack.
    EXPECT_NEAR(board.center().x(), stage.center().x(), 1);
    EXPECT_NEAR(board.center().y(), stage.center().y(), 1);
    EXPECT_TRUE(w->menuBar()->isVisible());
    EXPECT_TRUE(w->statusBar()->isVisible());
    open();
    // The second run has to come up in full screen by itself. It must also have kept the window's
    // own zoom of 2 beside the 4 shown now, since leaving full screen goes back to it.
    ASSERT_TRUE(waitFor([&] { return w->isFullScreen() && w->zoom() == 4; }));
    QTest::keySequence(w.get(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
    ASSERT_TRUE(waitFor([&] { return !w->isFullScreen(); }));
    EXPECT_EQ(w->zoom(), 2) << "back to the zoom it had";
    EXPECT_EQ(w->size(), w->minimumSize()) << "a window of the board's size again";
}

TEST_F(Zoom, TheWindowIconIsDrawnAtEachSizeNotEnlarged)
{
    open();
    const QIcon icon = w->windowIcon();
    EXPECT_EQ(icon.availableSizes(),
              (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}}));
    // A 32 px icon on a desktop at 2x: the 64 px picture as it was drawn;
    // a 16 px one the small picture drawn for that size.
    // (Compared premultiplied, as a pixmap keeps them: its edges' half-clear
    // pixels do not come back bit for bit unpremultiplied.)
    const auto pixels = [](const QImage &image) { return image.convertToFormat(QImage::Format_ARGB32_Premultiplied); };
    EXPECT_EQ(pixels(icon.pixmap(QSize(32, 32), 2.0).toImage()), pixels(QImage(":/icons/64/sorvane.png")));
    EXPECT_EQ(pixels(icon.pixmap(QSize(16, 16), 1.0).toImage()), pixels(QImage(":/icons/16/sorvane.png")));
}

}  // namespace
