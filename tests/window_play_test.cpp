// Playing through the real window with mouse and keyboard events.
#include "shell/main_window.h"
#include "shell/panel.h"
#include "shell/speed_lever.h"
#include "window_kit.h"

#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Plays the window with mouse and key events and checks the ship and the controls. Pressing a helm
// panel runs a loop that ends with a release or a closing window, so the release is queued here
// before the press and delivered by that loop. The queue takes ownership of the event. Other tests
// put a timer or a DialogAnswerer in place of the release.
void postRelease(QWidget *target)
{
    const QPointF at(5, 5);
    QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonRelease, at, target->mapToGlobal(at),
                                                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

using Play = WindowFixture;

TEST_F(Play, PressingAndReleasingAHelmPanelTurnsTheShip)
{
    postRelease(part<Panel>(w, "helmLeft"));  // arrives while the helm serves events
    QTest::mousePress(part<Panel>(w, "helmLeft"), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(ship->heading, 3);
    EXPECT_FALSE(w.voyage().isHelmHeld());
    // Any of the two buttons turns the ship, and this left-button release ends the right-button
    // hold as well. The heading goes from 3 to 0 with the first press and to -3 with the second.
    postRelease(part<Panel>(w, "helmRight"));
    QTest::mousePress(part<Panel>(w, "helmRight"), Qt::RightButton, {}, QPoint(5, 5));
    postRelease(part<Panel>(w, "helmRight"));
    QTest::mousePress(part<Panel>(w, "helmRight"), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(ship->heading, -3);
}

TEST_F(Play, TheKeysMoveTheLeverAndTheLeverSetsTheSpeed)
{
    // The rows build on one another, starting from the lever's 5, so their order matters. The
    // second Up after Home stays at -1 and the last Down stays at 5.
    const struct {
        Qt::Key key;
        int value;
    } keys[] = {
        {Qt::Key_Up, 4},    {Qt::Key_Up, 3},  {Qt::Key_PageUp, 2}, {Qt::Key_Down, 3}, {Qt::Key_PageDown, 4},
        {Qt::Key_Home, -1}, {Qt::Key_Up, -1}, {Qt::Key_End, 5},    {Qt::Key_Down, 5},
    };
    for (const auto &k : keys) {
        QTest::keyClick(part<SpeedLever>(w, "speedLever"), k.key);
        EXPECT_EQ(part<SpeedLever>(w, "speedLever")->value(), k.value);
        EXPECT_EQ(ship->speed, k.value);
    }
}

TEST_F(Play, GoDisablesThePortPanelAndItsButtons)
{
    QTest::mouseClick(part<QToolButton>(w, "goButton"), Qt::LeftButton);
    EXPECT_FALSE(ship->inPort);
    EXPECT_FALSE(part<Panel>(w, "portPanel")->isEnabled());
    EXPECT_FALSE(part<QToolButton>(w, "buyFuelButton")->isEnabled());
    const double fuel = ship->fuel;
    QTest::mouseClick(part<QToolButton>(w, "buyFuelButton"), Qt::LeftButton);  // a disabled button does nothing
    EXPECT_EQ(ship->fuel, fuel);
}

TEST_F(Play, ARefusedPurchaseShowsItsMessageWhileTicksGoOn)
{
    const int ticks = ship->ticks;
    DialogAnswerer answerer;
    // Keeps the refusal open until two more ticks have passed. The click returns only then, which
    // shows that the game timer runs on behind this box.
    answerer.closeWhen = [&] { return ship->ticks >= ticks + 2; };
    QTest::mouseClick(part<QToolButton>(w, "buyFuelButton"), Qt::LeftButton);
    EXPECT_EQ(answerer.seen, QStringList{"You not enought money to buy fuel"});
    EXPECT_GE(ship->ticks, ticks + 2);
    EXPECT_EQ(part<QLabel>(w, "moneyLabel")->text(), "0");
}

TEST_F(Play, BuyingAndRepairingShowTheNewMoney)
{
    ship->money = 600;
    ship->fuel = 100;
    ship->hull = 90;
    QTest::mouseClick(part<QToolButton>(w, "buyFuelButton"), Qt::LeftButton);
    // 50 for the fuel leaves 550; ten hull points at 15 each then leave 400.
    EXPECT_EQ(part<QLabel>(w, "moneyLabel")->text(), "550");
    QTest::mouseClick(part<QToolButton>(w, "repairButton"), Qt::LeftButton);
    EXPECT_EQ(part<QLabel>(w, "moneyLabel")->text(), "400");
    EXPECT_EQ(ship->hull, 100);
}

TEST_F(Play, ALostGameAsksAndYesStartsANewOne)
{
    DialogAnswerer answerer;
    answerer.answers = {QMessageBox::Ok, QMessageBox::Yes};
    ship->fuel = 0;
    QTest::mouseClick(part<QToolButton>(w, "goButton"), Qt::LeftButton);
    // The loss comes from the real timer, so events are served until it has happened. A new voyage
    // starts at tick 800, so 801 means that it is already running.
    ASSERT_TRUE(waitFor([&] { return answerer.seen.size() == 2 && ship->ticks >= 801; }));
    EXPECT_EQ(answerer.seen, (QStringList{"You lost this game!", "Play new game?"}));
    EXPECT_TRUE(part<QTimer>(w, "gameTimer")->isActive());
    EXPECT_TRUE(part<Panel>(w, "portPanel")->isEnabled());
    EXPECT_TRUE(w.isVisible());
}

TEST_F(Play, ClosingTheWindowDuringAHoldEndsTheHelm)
{
    // Closing the window is what ends this hold, as no release is queued.
    QTimer::singleShot(300, &w, [this] { w.close(); });
    QTest::mousePress(part<Panel>(w, "helmLeft"), Qt::LeftButton, {}, QPoint(5, 5));  // returns only when the loop ends
    EXPECT_TRUE(w.isClosing());
    EXPECT_FALSE(w.isVisible());
    EXPECT_GT(ship->heading, 0);
}

TEST_F(Play, DecliningANewGameDuringAHoldClosesTheWindow)
{
    DialogAnswerer answerer;  // OK, then No
    ship->fuel = 0;
    w.setSail();
    // The hold's loop also serves the game timer, whose tick finds the tank empty and loses the
    // voyage. The boxes open inside the hold, and No closes the window, which lets the press
    // return.
    QTest::mousePress(part<Panel>(w, "helmLeft"), Qt::RightButton, {}, QPoint(5, 5));  // no release ever comes
    EXPECT_EQ(answerer.seen, (QStringList{"You lost this game!", "Play new game?"}));
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(part<QTimer>(w, "gameTimer")->isActive());
}

}  // namespace
