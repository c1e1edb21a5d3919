// Playing from the keyboard alone: the lever's keys, the helm keys, the port
// keys, pause and help, through the real window with real key events.
#include "display/surface.h"
#include "shell/gauge.h"
#include "shell/main_window.h"
#include "shell/panel.h"
#include "shell/speed_lever.h"
#include "window_kit.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Sends key events to the main window and checks what they do to the ship, the voyage, the panels
// and the focus. Tests on this fixture get a window apiece and send most keys to its lever; the
// KeyTable tests build their own windows, so no table row inherits the state of another. A held
// helm key or an open box keeps the key press from returning, so whatever must happen meanwhile (a
// release, an answer, a look at the state) is arranged beforehand, by a timer, a posted event or a
// DialogAnswerer. Ticks that a check counts on are made by calling onGameTick directly.
struct Keys : WindowFixture {
    SpeedLever *lever = nullptr;
    void SetUp() override
    {
        WindowFixture::SetUp();
        lever = part<SpeedLever>(w, "speedLever");
        // A fatal failure here also skips the test body, so no test runs with the keys going to
        // another widget than the player's would.
        ASSERT_EQ(w.focusWidget(), lever);
    }
    // Keys go where the player's would: to the lever, which has the focus,
    // in the active window (a closed box gives it back, as a desktop does).
    void press(Qt::Key key)
    {
        activate(w);
        QTest::keyPress(lever, key);
    }
    void click(Qt::Key key)
    {
        activate(w);
        QTest::keyClick(lever, key);
    }
    // Queues the release instead of sending it, so that it arrives once an event loop runs. A test
    // calls it before press, because press on a helm key does not return until the release has
    // come.
    void postRelease(Qt::Key key)
    {
        // The event queue takes ownership and deletes the event after delivery, so it has to be
        // made with new.
        QCoreApplication::postEvent(lever, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
    }
};

// Left, Up and Page Up lower the value by one, Right, Down and Page Down raise it by one, and Home
// and End jump to the ends, -1 and 5. A step past an end stays there: Right from 5 gives 5, Left
// from -1 gives -1.
TEST_F(Keys, TheLeverAnswersItsKeysAsATrackBar)
{
    const struct {
        int from;
        Qt::Key key;
        int to;
    } cases[] = {
        {5, Qt::Key_Left, 4},   {5, Qt::Key_Up, 4},       {5, Qt::Key_Right, 5},  {5, Qt::Key_Down, 5},
        {2, Qt::Key_Left, 1},   {2, Qt::Key_Up, 1},       {2, Qt::Key_Right, 3},  {2, Qt::Key_Down, 3},
        {2, Qt::Key_PageUp, 1}, {2, Qt::Key_PageDown, 3}, {2, Qt::Key_Home, -1},  {2, Qt::Key_End, 5},
        {-1, Qt::Key_Left, -1}, {-1, Qt::Key_Up, -1},     {-1, Qt::Key_Right, 0}, {-1, Qt::Key_PageDown, 0},
        {0, Qt::Key_Home, -1},  {0, Qt::Key_End, 5},
    };
    for (const auto &c : cases) {
        lever->setValue(c.from);
        click(c.key);
        EXPECT_EQ(lever->value(), c.to) << "from " << c.from << " key " << c.key;
        // The ship must follow the lever at once, with no game tick between the key and the check.
        EXPECT_EQ(ship->speed, c.to);
    }
}

// Each row holds one helm key for three steps of 3 degrees' worth of heading, left counting up and
// right counting down, and lets go from a timer that runs inside the blocked press.
TEST_F(Keys, AHeldHelmKeyTurnsStepByStepUntilItsRelease)
{
    const struct {
        // The other key is a helm key for the opposite side, pressed and released while the first
        // one is held.
        Qt::Key key, other;
        const char *panel;
        double step;
        bool arrowsSteer = false;  // Settings > Arrow Keys Steer
    } cases[] = {
        {Qt::Key_A, Qt::Key_D, "helmLeft", 3},
        {Qt::Key_Comma, Qt::Key_Period, "helmLeft", 3},
        {Qt::Key_D, Qt::Key_A, "helmRight", -3},
        {Qt::Key_Period, Qt::Key_Comma, "helmRight", -3},
        {Qt::Key_Left, Qt::Key_Right, "helmLeft", 3, true},
        {Qt::Key_Right, Qt::Key_Left, "helmRight", -3, true},
        {Qt::Key_A, Qt::Key_Right, "helmLeft", 3, true},
    };
    QAction *arrows = part<QAction>(w, "arrowsAction");
    for (const auto &c : cases) {
        // Triggering toggles the setting, so it is done only when the row wants the other state.
        // The rows that need it on stand last, which makes one change enough on the way through
        // them.
        if (arrows->isChecked() != c.arrowsSteer)
            arrows->trigger();
        ship->heading = 0;
        const int speed = lever->value();
        Panel *panel = part<Panel>(w, c.panel);
        // A value no heading reaches, standing for "not released yet". The test against 1e8 below
        // lets the release happen once, and a hold that ends early leaves 1e9 here, which fails
        // the comparison after it.
        double atRelease = 1e9;
        bool sunken = false, repeated = false;
        QTimer watch;
        // Runs in the event loop of the held key, while press below is still waiting. It is the
        // only thing that sends the release, so without it press would have nothing to end the
        // turn.
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (!repeated) {
                // While held: the key repeats and the other helm key is
                // pressed; neither starts a loop of its own.
                repeated = true;
                QTest::keyPress(lever, c.key, Qt::NoModifier, -1);
                // The last argument marks the event as an auto-repeat, which the plain press above
                // is not; a hold has to take both without turning faster.
                QKeyEvent repeat(QEvent::KeyPress, c.key, Qt::NoModifier, QString(), true);
                QCoreApplication::sendEvent(lever, &repeat);
                QTest::keyPress(lever, c.other);
                // Letting go of the other key must not end the turn: the heading still has to
                // reach 9 after this.
                QTest::keyRelease(lever, c.other);
            }
            // Three steps: 3, 6, 9. The watch looks every millisecond to catch 9 before a fourth
            // step would make it 12.
            if (std::abs(ship->heading) >= 9 && atRelease > 1e8) {
                // Read before the release, since the panel is raised again by the time press
                // returns.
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
        EXPECT_FALSE(w.voyage().isHelmHeld());
        // This counts most in the arrow rows, where the same Left or Right would move the lever if
        // it did not steer.
        EXPECT_EQ(lever->value(), speed) << "the lever stays where it was";
    }
    // The last row left the setting on; this turns it off again.
    arrows->trigger();
    // A tap turns one step.
    ship->heading = 0;
    // Posted first, so that it is already waiting when the hold begins: the heading goes from 0 to
    // 3 and no further.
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
    // The hull gained 10 points, which at the 15 money a point named in the help is 150; the other
    // 50 of the 200 spent went on fuel.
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
    // Still the one refusal from the start: F at sea is ignored outright and brings up no box
    // about money.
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
        // Taken after the pause began, so any difference below was made while paused.
        const double x = ship->x, fuel = ship->fuel, reputation = ship->reputation;
        const int ticks = ship->ticks, money = ship->money;
        w.onGameTick();  // a tick that was already on its way does nothing
        click(Qt::Key_A);
        // Put back in port by hand, so that a G which got through would show as inPort turning
        // false. It stays true after the pause, which gives the next round a port to sail from.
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
        // Up took the lever from 5 to 4, and the ship's speed follows it even while paused.
        EXPECT_EQ(ship->speed, 4);
        // The frozen sea, dimmed, with "Paused" in its middle.
        const QColor corner(w.backSurface()->image().pixel(470, 5));
        EXPECT_LT(corner.blue(), 200);
        click(pauseKey);
        EXPECT_FALSE(w.voyage().isPaused());
        EXPECT_TRUE(timer->isActive());
        EXPECT_EQ(timer->interval(), 200);
        w.onGameTick();
        // Exactly one more than at the pause: the tick made while paused was dropped, not saved up
        // for later.
        EXPECT_EQ(ship->ticks, ticks + 1);
        // Back to 5, so that Up gives 4 in the next round too.
        click(Qt::Key_End);
    }
}

TEST_F(Keys, TheSeaWaitsBehindHelpWithoutPausingAndSailsOnAsItWas)
{
    for (bool pausedBefore : {false, true}) {
        if (pausedBefore)
            click(Qt::Key_P);
        DialogAnswerer answerer;
        // Each flag starts as the opposite of what is expected, so the checks fail if the callback
        // never runs.
        bool waitedWhileOpen = false, tickingWhileOpen = true, pausedWhileOpen = !pausedBefore;
        // Called while the help box is open, the one moment when the waiting can be seen;
        // returning true lets the box be closed.
        answerer.closeWhen = [&] {
            waitedWhileOpen = w.isWaiting();
            tickingWhileOpen = part<QTimer>(w, "gameTimer")->isActive();
            pausedWhileOpen = w.voyage().isPaused();
            return true;
        };
        click(Qt::Key_F1);
        ASSERT_EQ(answerer.captions, QStringList{"How to Play"});
        EXPECT_TRUE(answerer.seen[0].contains("F1")) << answerer.seen[0].toStdString();
        EXPECT_TRUE(waitedWhileOpen);
        EXPECT_FALSE(tickingWhileOpen);
        EXPECT_EQ(pausedWhileOpen, pausedBefore) << "waiting is no pause";
        EXPECT_EQ(w.voyage().isPaused(), pausedBefore);
        EXPECT_FALSE(w.isWaiting());
        // Closing the box starts the timer again only if the voyage was not paused before it
        // opened.
        EXPECT_EQ(part<QTimer>(w, "gameTimer")->isActive(), !pausedBefore);
    }
}

// Each key of the window, from the lever (where the player's keys go), in a
// fresh window: what it does, or that it does nothing to the game.
TEST(KeyTable, EveryShortcutDoesItsActionAndModifiedGameKeysDoNothing)
{
    // One row: setUp runs before the key, answers are given to the boxes the key brings up, and
    // expect checks the result.
    struct Case {
        const char *what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::function<void(MainWindow &)> setUp;
        std::deque<QMessageBox::StandardButton> answers;
        std::function<void(MainWindow &, Ship &, const DialogAnswerer &)> expect;
    };
    // A command (the lever a notch up) makes the voyage one the player would lose.
    const auto givenACommand = [](MainWindow &w) { QTest::keyClick(part<SpeedLever>(w, "speedLever"), Qt::Key_Up); };
    // The state the loop below gives each window: money and hull are set there, the rest is as a
    // new window has it. A modified key that acted as its plain one would change one of these.
    const auto untouched = [](MainWindow &w, Ship &ship, const DialogAnswerer &answerer) {
        EXPECT_TRUE(ship.inPort);
        EXPECT_EQ(ship.heading, 0);
        EXPECT_EQ(ship.fuel, 300);
        EXPECT_EQ(ship.hull, 90);
        EXPECT_EQ(ship.money, 600);
        EXPECT_EQ(ship.ticks, 300);
        EXPECT_FALSE(w.voyage().isPaused());
        EXPECT_TRUE(answerer.seen.isEmpty());
    };
    const auto paused = [](MainWindow &w, Ship &, const DialogAnswerer &) {
        EXPECT_TRUE(w.voyage().isPaused());
        EXPECT_TRUE(part<QAction>(w, "pauseAction")->isChecked());
        EXPECT_EQ(part<QLabel>(w, "statusLabel")->text(),
                  isolated("Home waters") + QString::fromUtf8("  \u00b7  Paused"));
    };
    const Case cases[] = {
        {"G sets sail",
         Qt::Key_G,
         Qt::NoModifier,
         {},
         {},
         [](MainWindow &w, Ship &ship, const DialogAnswerer &) {
             EXPECT_FALSE(ship.inPort);
             for (const char *action : {"setSailAction", "buyFuelAction", "repairAction"})
                 EXPECT_FALSE(part<QAction>(w, action)->isEnabled()) << "at sea: " << action;
         }},
        {"F buys fuel",
         Qt::Key_F,
         Qt::NoModifier,
         {},
         {},
         [](MainWindow &, Ship &ship, const DialogAnswerer &) { EXPECT_EQ(ship.fuel, 350); }},
        {"R repairs",
         Qt::Key_R,
         Qt::NoModifier,
         {},
         {},
         [](MainWindow &, Ship &ship, const DialogAnswerer &) { EXPECT_EQ(ship.hull, 100); }},
        {"Ctrl+N before any command starts a new voyage without asking",
         Qt::Key_N,
         Qt::ControlModifier,
         {},
         {},
         [](MainWindow &, Ship &ship, const DialogAnswerer &answerer) {
             EXPECT_TRUE(answerer.seen.isEmpty());
             // The loop gave the ship 600, so 0 shows that a new voyage has begun.
             EXPECT_EQ(ship.money, 0);
         }},
        {"F at sea does nothing",
         Qt::Key_F,
         Qt::NoModifier,
         [](MainWindow &w) { w.setSail(); },
         {},
         [](MainWindow &, Ship &ship, const DialogAnswerer &) { EXPECT_EQ(ship.fuel, 300); }},
        {"P pauses", Qt::Key_P, Qt::NoModifier, {}, {}, paused},
        {"Escape pauses", Qt::Key_Escape, Qt::NoModifier, {}, {}, paused},
        {"the Pause key pauses", Qt::Key_Pause, Qt::NoModifier, {}, {}, paused},
        {"Ctrl+R does not repair", Qt::Key_R, Qt::ControlModifier, {}, {}, untouched},
        {"Ctrl+F does not buy", Qt::Key_F, Qt::ControlModifier, {}, {}, untouched},
        {"Ctrl+D does not steer", Qt::Key_D, Qt::ControlModifier, {}, {}, untouched},
        {"Ctrl+A does not steer", Qt::Key_A, Qt::ControlModifier, {}, {}, untouched},
        {"Alt+G opens the Game menu and does not set sail",
         Qt::Key_G,
         Qt::AltModifier,
         {},
         {},
         [untouched](MainWindow &w, Ship &ship, const DialogAnswerer &answerer) {
             untouched(w, ship, answerer);
             QWidget *popup = QApplication::activePopupWidget();
             // Guards the cast and the close below; it leaves only this check, and the table goes
             // on with the next row.
             ASSERT_NE(popup, nullptr);
             EXPECT_EQ(static_cast<QMenu *>(popup)->title(), "&Game");
             // Closed here because the row's window is destroyed right after, and an open popup
             // would take the next row's input.
             popup->close();
         }},
        {"Ctrl+N asks, and No leaves the voyage as it was",
         Qt::Key_N,
         Qt::ControlModifier,
         givenACommand,
         {QMessageBox::No},
         [](MainWindow &, Ship &ship, const DialogAnswerer &answerer) {
             EXPECT_EQ(answerer.seen, QStringList{"Abandon this voyage and start a new one?"});
             EXPECT_EQ(ship.money, 600);
             EXPECT_EQ(ship.ticks, 300);
         }},
        {"Ctrl+N asks, and Yes starts a new voyage",
         Qt::Key_N,
         Qt::ControlModifier,
         givenACommand,
         {QMessageBox::Yes},
         [](MainWindow &w, Ship &ship, const DialogAnswerer &answerer) {
             EXPECT_EQ(answerer.seen, QStringList{"Abandon this voyage and start a new one?"});
             EXPECT_EQ(ship.money, 0);
             // The window's first voyage has 300 here, as the row for No shows, so 800 also tells
             // the new voyage from the old one.
             EXPECT_EQ(ship.ticks, 800);
             EXPECT_EQ(part<QLabel>(w, "moneyLabel")->text(), "0");
         }},
        {"F1 shows how to play",
         Qt::Key_F1,
         Qt::NoModifier,
         {},
         {QMessageBox::Ok},
         [](MainWindow &w, Ship &, const DialogAnswerer &answerer) {
             // Fatal, since the checks below read the first entry.
             ASSERT_EQ(answerer.seen.size(), 1);
             EXPECT_TRUE(answerer.seen[0].contains("pays 500")) << answerer.seen[0].toStdString();
             EXPECT_TRUE(answerer.seen[0].contains("15 money a hull point"));
             EXPECT_TRUE(answerer.seen[0].contains("below -50"));
             EXPECT_FALSE(w.voyage().isPaused());
         }},
        {"Ctrl+Q quits",
         Qt::Key_Q,
         Qt::ControlModifier,
         {},
         {},
         [](MainWindow &w, Ship &, const DialogAnswerer &) { EXPECT_FALSE(w.isVisible()); }},
    };
    for (const Case &c : cases) {
        QTemporaryDir data;
        MainWindow w(testWindow(data));
        showAndWait(w);
        part<QTimer>(w, "gameTimer")->stop();  // the test's own pace: no tick
        // Held across the key, and read by rows that start a new voyage, so a new voyage has to
        // reuse this Ship object; replacing it would leave the reference dangling.
        Ship &ship = *w.voyage().world().ship;
        // Enough money and a damaged hull, so that F and R have something to do: fuel goes from
        // 300 to 350, hull from 90 to 100.
        ship.money = 600;
        ship.hull = 90;
        // An empty braces entry makes an empty std::function, and calling that would throw.
        if (c.setUp)
            c.setUp(w);
        // Made after setUp, so that it starts with no boxes seen and seen holds those of the key
        // under test.
        DialogAnswerer answerer;
        answerer.answers = c.answers;
        QTest::keyClick(w.focusWidget(), c.key, c.modifiers);
        SCOPED_TRACE(c.what);
        c.expect(w, ship, answerer);
    }
}

TEST(KeyTable, PauseIsOnlyForAVoyageUnderWayAndThePortKeysFollowThePanel)
{
    QTemporaryDir data;
    MainWindow w(testWindow(data));
    showAndWait(w);
    EXPECT_TRUE(part<QAction>(w, "pauseAction")->isEnabled());
    EXPECT_TRUE(part<QAction>(w, "setSailAction")->isEnabled());
    // Starts true, so the check also fails if the second box never appears.
    bool pauseDuringTheQuestion = true;
    DialogAnswerer answerer;  // OK to the outcome, then Yes
    answerer.answers = {QMessageBox::Ok, QMessageBox::Yes};
    answerer.closeWhen = [&] {
        // The second box is the question about a new game; the outcome comes first.
        if (answerer.seen.size() == 2)
            pauseDuringTheQuestion = part<QAction>(w, "pauseAction")->isEnabled();
        return true;
    };
    setSailDry(w);
    w.onGameTick();  // dry at sea: lost
    EXPECT_FALSE(pauseDuringTheQuestion) << "no voyage under way while the game is over";
    EXPECT_TRUE(part<QAction>(w, "pauseAction")->isEnabled());
    EXPECT_TRUE(part<QAction>(w, "setSailAction")->isEnabled());
}

TEST_F(Keys, EscapeIsNoAnswerToPlayNewGame)
{
    bool escaped = false;
    QTimer poll;
    // The tick below does not return while the boxes are open, so they are answered from this
    // timer, which finds whichever box is up.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (box->text() != "Play new game?") {
            box->button(QMessageBox::Ok)->click();
        } else if (!escaped) {
            // Set before the key is sent, so that a poll arriving meanwhile does not send a second
            // Escape. The next poll then finds it set and answers Yes, which ends the loop.
            escaped = true;
            QTest::keyClick(box, Qt::Key_Escape);
            EXPECT_TRUE(box->isVisible()) << "the question stays";
        } else {
            box->button(QMessageBox::Yes)->click();
        }
    });
    poll.start(5);
    setSailDry(w);
    w.onGameTick();
    poll.stop();
    EXPECT_TRUE(escaped);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.voyage().isUnderWay()) << "Yes, after the Escape, started a new voyage";
}

TEST_F(Keys, TheLeverHasTheFocusAtStartAndAfterEveryBoxAndMenu)
{
    EXPECT_EQ(w.focusWidget(), lever) << "at start";
    DialogAnswerer answerer;
    click(Qt::Key_F1);
    // Lets the window take the focus back before it is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(w.focusWidget(), lever) << "after a box";
    // Alt+G opens the Game menu, Escape closes it: the arrows are the lever's again.
    QTest::keyClick(w.focusWidget(), Qt::Key_G, Qt::AltModifier);
    QWidget *popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    QTest::keyClick(popup, Qt::Key_Escape);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(w.focusWidget(), lever) << "after a menu";
    const int before = lever->value();
    QTest::keyClick(w.focusWidget(), Qt::Key_Up);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no menu opened by an arrow";
    // Up stops at -1, so this needs a lever that stands higher, as it does at the start.
    EXPECT_NE(lever->value(), before);
}

TEST_F(Keys, AHeldHelmKeyLetsGoWhenAMenuOpens)
{
    // Set before the press, which blocks, and fired from inside the hold. No release is ever sent
    // here, so the menu alone has to end the turn; if it did not, press would not return.
    QTimer::singleShot(150, &w, [this] { w.menuBar()->actions().first()->menu()->popup(QPoint(0, 0)); });
    press(Qt::Key_A);  // returns when the helm lets go
    EXPECT_FALSE(w.voyage().isHelmHeld());
    // Shows that the turn had begun before the menu opened, so there was a hold to end.
    EXPECT_GT(ship->heading, 0);
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    EXPECT_EQ(part<Panel>(w, "helmLeft")->frameShadow(), QFrame::Raised);
}

}  // namespace
