// The board's own colours against the panel the desktop's palette gives:
// exactly the board's in the light look, and at least 3 : 1 on a dark one.
#include "shell/board.h"
#include "shell/contrast.h"
#include "shell/gauge.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <gtest/gtest.h>

namespace {

// Reads the colour from the label's own palette rather than from drawn pixels, so text smoothing
// cannot blur the value compared.
QColor textOf(const Board &board, const char *name)
{
    return board.findChild<QLabel *>(name)->palette().color(QPalette::WindowText);
}

// The colour the hull bar is drawn in where it is full.
QColor fullBarOf(Board &board)
{
    // The value is set to 100 first so that the middle pixel, sampled below, lies in the filled
    // part of the bar and not in its white empty part.
    auto *hull = board.findChild<Gauge *>("hullGauge");
    hull->setValue(100);
    const QImage drawn = hull->grab().toImage();
    return drawn.pixelColor(drawn.width() / 2, drawn.height() / 2);
}

TEST(BoardColours, StandOutOfEveryPanelAndKeepTheLightLook)
{
    // Kept for three uses: the light row's colours, the base each look's palette is built on, and
    // the palette put back at the end.
    const QPalette desktop = QApplication::palette();
    const struct {
        const char *look;
        QColor window, text;
    } looks[] = {
        {"light", desktop.color(QPalette::Window), desktop.color(QPalette::WindowText)},
        {"dark", QColor(0x35, 0x35, 0x35), QColor(0xee, 0xee, 0xee)},
        {"black", QColor(0, 0, 0), QColor(0xff, 0xff, 0xff)},
        {"dark green", QColor(0x10, 0x30, 0x10), QColor(0xdd, 0xff, 0xdd)},
    };
    for (const auto &look : looks) {
        SCOPED_TRACE(look.look);
        QPalette palette = desktop;
        palette.setColor(QPalette::Window, look.window);
        palette.setColor(QPalette::WindowText, look.text);
        // Set before the board is built, so that each look gets a new board made under its own
        // palette.
        QApplication::setPalette(palette);
        Board board(nullptr);
        // Taken from the board, not from the table, so the ratios are measured against the
        // background the board really has.
        const QColor panel = board.palette().color(QPalette::Window);
        const QColor reverse = textOf(board, "reverseCaption"), stop = textOf(board, "stopCaption");
        const QColor full = fullBarOf(board);
        if (std::string(look.look) == "light") {
            EXPECT_EQ(reverse, QColor(0, 128, 0));
            EXPECT_EQ(stop, QColor(255, 0, 0));
            EXPECT_EQ(full, QColor(Qt::black));
        }
        EXPECT_GE(contrastRatio(reverse, panel), kLeastContrast) << qPrintable(reverse.name());
        EXPECT_GE(contrastRatio(stop, panel), kLeastContrast) << qPrintable(stop.name());
        EXPECT_GE(contrastRatio(full, panel), kLeastContrast) << qPrintable(full.name());
        // The full bar still reads against the bar's white where it is empty.
        EXPECT_GE(contrastRatio(full, Qt::white), kLeastContrast) << qPrintable(full.name());
    }
    // The palette belongs to the whole application, so without this the last look would carry over
    // into later tests of the same process.
    QApplication::setPalette(desktop);
}

TEST(BoardColours, ContrastIsMeasuredAsTheWebDoes)
{
    // The lighter colour stands second in the first pair and first in the last, so the ratio must
    // not depend on the order of its arguments. White on black is (1 + 0.05) / (0 + 0.05) = 21,
    // and a colour on itself is 1, the least there can be.
    const struct {
        QColor a, b;
        double ratio;
    } pairs[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::white, 1.0},
        {QColor(0, 128, 0), Qt::white, 5.14},
        {QColor(255, 0, 0), Qt::black, 5.25},
    };
    for (const auto &p : pairs)
        EXPECT_NEAR(contrastRatio(p.a, p.b), p.ratio, 0.01) << qPrintable(p.a.name() + " on " + p.b.name());
}

}  // namespace
