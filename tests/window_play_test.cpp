// Playing through the real window with mouse and keyboard events.
#include "shell/f_ship.h"
#include "shell/panel.h"
#include "shell/speed_lever.h"
#include "window_kit.h"

#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void PostRelease(QWidget *target)
{
    const QPointF at(5, 5);
    QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonRelease, at, target->mapToGlobal(at),
                                                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

struct Play : ::testing::Test {
    TF_Ship w;
    TShip *ship = nullptr;
    void SetUp() override
    {
        ShowAndWait(w);
        ship = w.Voyage().World.Ship;
        ASSERT_NE(ship, nullptr);
    }
};

TEST_F(Play, PressingAndReleasingAHelmPanelTurnsTheShip)
{
    PostRelease(w.Panel1);  // arrives while the helm serves events
    QTest::mousePress(w.Panel1, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(ship->Angle, 3);
    EXPECT_FALSE(w.Voyage().World.Steering);
    PostRelease(w.Panel2);
    QTest::mousePress(w.Panel2, Qt::RightButton, {}, QPoint(5, 5));
    PostRelease(w.Panel2);
    QTest::mousePress(w.Panel2, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(ship->Angle, -3);
}

TEST_F(Play, TheKeysMoveTheLeverAndTheLeverSetsTheSpeed)
{
    const struct { Qt::Key key; int value; } keys[] = {
        {Qt::Key_Up, 4}, {Qt::Key_Up, 3}, {Qt::Key_PageUp, 2}, {Qt::Key_Down, 3}, {Qt::Key_PageDown, 4},
        {Qt::Key_Home, -1}, {Qt::Key_Up, -1}, {Qt::Key_End, 5}, {Qt::Key_Down, 5},
    };
    for (const auto &k : keys) {
        QTest::keyClick(w.edSpeed, k.key);
        EXPECT_EQ(w.edSpeed->value(), k.value);
        EXPECT_EQ(ship->Speed, k.value);
    }
}

TEST_F(Play, GoDisablesThePortPanelAndItsButtons)
{
    QTest::mouseClick(w.SpeedButton1, Qt::LeftButton);
    EXPECT_FALSE(ship->InPort);
    EXPECT_FALSE(w.edPort->isEnabled());
    EXPECT_FALSE(w.edFuel->isEnabled());
    const double fuel = ship->Fuel;
    QTest::mouseClick(w.edFuel, Qt::LeftButton);  // a disabled button does nothing
    EXPECT_EQ(ship->Fuel, fuel);
}

TEST_F(Play, ARefusedPurchaseShowsItsMessageWhileTicksGoOn)
{
    const int ticks = ship->Ticks;
    TDialogAnswerer answerer;
    answerer.closeWhen = [&] { return ship->Ticks >= ticks + 2; };
    QTest::mouseClick(w.edFuel, Qt::LeftButton);
    EXPECT_EQ(answerer.seen, QStringList{"You not enought money to buy fuel"});
    EXPECT_GE(ship->Ticks, ticks + 2);
    EXPECT_EQ(w.edMoney->text(), "0");
}

TEST_F(Play, BuyingAndRepairingShowTheNewMoney)
{
    ship->Money = 600;
    ship->Fuel = 100;
    ship->Hull = 90;
    QTest::mouseClick(w.edFuel, Qt::LeftButton);
    EXPECT_EQ(w.edMoney->text(), "550");
    QTest::mouseClick(w.SpeedButton2, Qt::LeftButton);
    EXPECT_EQ(w.edMoney->text(), "400");
    EXPECT_EQ(ship->Hull, 100);
}

TEST_F(Play, ALostGameAsksAndYesStartsANewOne)
{
    TDialogAnswerer answerer;
    answerer.answers = {QMessageBox::Ok, QMessageBox::Yes};
    ship->Fuel = 0;
    QTest::mouseClick(w.SpeedButton1, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return answerer.seen.size() == 2 && ship->Ticks >= 801; }));
    EXPECT_EQ(answerer.seen, (QStringList{"You lost this game!", "Play new game?"}));
    EXPECT_TRUE(w.tmGame->isActive());
    EXPECT_TRUE(w.edPort->isEnabled());
    EXPECT_TRUE(w.isVisible());
}

TEST_F(Play, ClosingTheWindowDuringAHoldEndsTheHelm)
{
    QTimer::singleShot(300, &w, [this] { w.close(); });
    QTest::mousePress(w.Panel1, Qt::LeftButton, {}, QPoint(5, 5));  // returns only when the loop ends
    EXPECT_TRUE(w.Closing());
    EXPECT_FALSE(w.isVisible());
    EXPECT_GT(ship->Angle, 0);
}

TEST_F(Play, DecliningANewGameDuringAHoldClosesTheWindow)
{
    TDialogAnswerer answerer;  // OK, then No
    ship->Fuel = 0;
    w.SpeedButton1Click();
    QTest::mousePress(w.Panel1, Qt::RightButton, {}, QPoint(5, 5));  // no release ever comes
    EXPECT_EQ(answerer.seen, (QStringList{"You lost this game!", "Play new game?"}));
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.tmGame->isActive());
}

}  // namespace
