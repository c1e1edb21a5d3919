// The real window, offscreen: its controls, its start-up with a good and
// with a missing chart, and what a few ticks show.
#include "shell/f_ship.h"
#include "shell/gauge.h"
#include "display/failure.h"
#include "shell/guard.h"
#include "shell/sea_view.h"
#include "shell/panel.h"
#include "shell/speed_lever.h"
#include "window_kit.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

namespace {

TEST(Window, StartsWithTheSeaOfMap0AndTheStatusAtZero)
{
    TF_Ship w;
    ShowAndWait(w);
    ASSERT_NE(w.Voyage().World.Ship, nullptr);
    EXPECT_EQ(w.windowTitle(), "Sorvane");
    EXPECT_EQ(w.size(), QSize(667, 492));
    EXPECT_EQ(w.DXDraw1->geometry(), QRect(0, 0, 482, 368));
    EXPECT_EQ(w.Panel3->geometry(), QRect(482, 0, 185, 368));
    EXPECT_EQ(w.Panel4->geometry(), QRect(0, 368, 667, 124));
    EXPECT_EQ(w.edMoney->text(), "0");
    EXPECT_EQ(w.lbHull->text(), "0");
    EXPECT_EQ(w.edMood->Progress(), 0);
    EXPECT_EQ(w.edHull->Progress(), 0);
    EXPECT_TRUE(w.edPort->isEnabled());
    EXPECT_EQ(w.edSpeed->value(), 5);
    EXPECT_EQ(w.focusWidget(), w.edSpeed);
    EXPECT_EQ(w.Panel1->Tag, 3);
    EXPECT_EQ(w.Panel2->Tag, -3);
    EXPECT_TRUE(w.tmGame->isActive());
    EXPECT_EQ(w.tmGame->interval(), 200);
    EXPECT_EQ(w.Voyage().World.Items->size(), 21u);  // the shipped chart
    EXPECT_FALSE(w.lbX->isVisible());
}

TEST(Window, AMissingChartShowsTwoErrorsAndLeavesAnEmptySea)
{
    TDialogAnswerer answerer;
    TF_Ship w(QDir::temp().filePath("no-such-folder/sorvane.xml"));
    ShowAndWait(w);
    ASSERT_EQ(answerer.seen.size(), 2);
    EXPECT_TRUE(answerer.seen[0].startsWith("Cannot read the chart file ")) << answerer.seen[0].toStdString();
    EXPECT_TRUE(answerer.seen[0].contains("\r\nLine: 0\r\n"));
    EXPECT_EQ(answerer.seen[1], "No active document.");
    EXPECT_EQ(answerer.captions, QStringList({"Sorvane", "Sorvane"}));
    EXPECT_EQ(w.Voyage().World.Ship, nullptr);
    EXPECT_FALSE(w.tmGame->isActive());
    // The commands find no ship and do nothing.
    w.SpeedButton1Click();
    w.edFuelClick();
    w.tmGameTimer();
    EXPECT_EQ(answerer.seen.size(), 2);
}

TEST(Window, TicksShowMoneyGaugesAndTheRepairPrice)
{
    TF_Ship w;
    ShowAndWait(w);
    TShip &ship = *w.Voyage().World.Ship;
    ship.Hull = 98.5;
    ship.Rating = 30000;  // over 301 ticks: needle at 100
    w.tmGameTimer();
    EXPECT_EQ(w.lbHull->text(), "22");
    EXPECT_EQ(w.edHull->Progress(), 98);
    EXPECT_EQ(w.edMood->Progress(), 100);
    ship.Rating = -1e7;
    w.tmGameTimer();
    EXPECT_EQ(w.edMood->Progress(), -100);  // the needle stops at its limit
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
        EXPECT_EQ(ErrorBoxText(c.in), c.out);
}

TEST(Window, TheMouseOverTheSeaWritesOnlyTheHiddenLabels)
{
    TF_Ship w;
    ShowAndWait(w);
    w.DXDraw1MouseMove(12, 34);
    EXPECT_EQ(w.lbX->text(), "12");
    EXPECT_EQ(w.lbY->text(), "34");
    EXPECT_FALSE(w.lbX->isVisible());
}

TEST(Window, AFrameFillsTheSeaAndPresentsIt)
{
    TF_Ship w;
    ShowAndWait(w);
    w.DXTimer1Timer();
    const QImage &back = w.BackSurface()->Image();
    EXPECT_EQ(back.size(), QSize(482, 368));
    EXPECT_EQ(back.pixel(470, 5) & 0xFFFFFF, 500u);  // open sea in the corner
}

}  // namespace
