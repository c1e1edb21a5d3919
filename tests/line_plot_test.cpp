// The line plot: round steps, values mapped to the pixels they are drawn at,
// ranges that keep a flat line and the levels in view, and a title that
// never runs into the legend.
#include "display/line_plot.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Antialiased lines blend at their edges: the ink is near, not exact.
bool isNear(QColor got, QColor want)
{
    return std::abs(got.red() - want.red()) < 40 && std::abs(got.green() - want.green()) < 40 &&
           std::abs(got.blue() - want.blue()) < 40;
}

TEST(LinePlot, RoundStepsCutASpanIntoAboutSoManyParts)
{
    struct Case {
        double span;
        int parts;
        double step;
    };
    for (const Case &c : std::initializer_list<Case>{
             {100, 5, 20}, {3000, 5, 1000}, {1, 4, 0.5}, {7, 5, 2}, {0.03, 3, 0.01}, {0, 5, 1}, {-4, 5, 1}, {10, 0, 1}})
        EXPECT_DOUBLE_EQ(roundStep(c.span, c.parts), c.step) << c.span << " in " << c.parts;
}

TEST(LinePlot, ValuesMapToTheCornersOfTheFrame)
{
    LinePlot plot;
    plot.series.push_back({"", Qt::blue, {{0, -50}, {200, 150}}});
    plot.yMin = -50;
    plot.yMax = 150;
    const QRectF area(10, 20, 400, 200);
    const QRectF f = plot.frame(area);
    EXPECT_TRUE(area.contains(f));
    EXPECT_EQ(plot.map(area, {0, -50}), f.bottomLeft());
    EXPECT_EQ(plot.map(area, {200, 150}), f.topRight());
    EXPECT_EQ(plot.map(area, {100, 50}), f.center());
}

TEST(LinePlot, RangesHoldTheLevelsAndLeaveAFlatLineRoom)
{
    LinePlot flat;
    flat.series.push_back({"", Qt::blue, {{0, 300}, {10, 300}}});
    const LinePlot::Range r = flat.yRange();
    EXPECT_LT(r.lo, 300);
    EXPECT_GT(r.hi, 300);

    LinePlot withLevel = flat;
    withLevel.levels.push_back({500, "full", Qt::red});
    EXPECT_GE(withLevel.yRange().hi, 500);
    EXPECT_LE(withLevel.yRange().lo, 300);

    // A flat line on a fixed bottom keeps the bottom: no room below it.
    LinePlot floor;
    floor.series.push_back({"", Qt::blue, {{0, 0}, {10, 0}}});
    floor.yMin = 0;
    EXPECT_EQ(floor.yRange().lo, 0);
    EXPECT_GT(floor.yRange().hi, 0);

    LinePlot empty;
    EXPECT_LT(empty.xRange().lo, empty.xRange().hi);
    EXPECT_LT(empty.yRange().lo, empty.yRange().hi);
}

TEST(LinePlot, TheLineIsDrawnThroughItsMappedPoints)
{
    LinePlot plot;
    const QColor ink(0, 160, 0);
    plot.title = "Fuel";
    plot.series.push_back({"fuel", ink, {{0, 0}, {50, 80}, {100, 20}}, 3});
    plot.levels.push_back({100, "full", QColor(200, 0, 0)});
    plot.marks.push_back({50, "1"});
    QImage image(420, 240, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QRectF area(0, 0, 420, 240);
    {
        QPainter painter(&image);
        plot.draw(painter, area);
    }
    // Along each leg of the line the pixel under the mapped point is the ink.
    for (const QPointF &value : {QPointF(25, 40), QPointF(50, 80), QPointF(75, 50)}) {
        const QPoint at = plot.map(area, value).toPoint();
        EXPECT_TRUE(isNear(image.pixel(at), ink)) << value.x() << "," << value.y();
    }
    // The level runs across the frame, dashed: some of its row is its colour.
    const int row = int(plot.map(area, {0, 100}).y());
    int red = 0;
    for (int x = int(plot.frame(area).left()); x < int(plot.frame(area).right()); ++x)
        red += QColor(image.pixel(x, row)).red() > 150 && QColor(image.pixel(x, row)).green() < 80;
    EXPECT_GT(red, 50);
}

TEST(LinePlot, ATitleTooLongForItsRowStopsShortOfTheLegend)
{
    // The top row of a plot as wide as the logbook's, in a long language.
    const QRectF area(0, 0, 480, 200);
    LinePlot plot;
    plot.series.push_back({"Durchschnitt", Qt::blue, {{0, 0}, {10, 100}}});
    plot.levels = {{-50, "Summe unter \u221250 verliert", Qt::red}, {100, "100 gewinnt", Qt::green}};
    const auto topRow = [&](const QString &title) {
        LinePlot drawn = plot;
        drawn.title = title;
        QImage image(area.size().toSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        drawn.draw(painter, area);
        return image.copy(0, 0, image.width(), int(drawn.frame(area).top()) - 1);
    };
    const QImage legendOnly = topRow({});
    int legendLeft = legendOnly.width();
    for (int x = 0; x < legendOnly.width() && legendLeft == legendOnly.width(); ++x)
        for (int y = 0; y < legendOnly.height(); ++y)
            if (legendOnly.pixel(x, y) != qRgb(255, 255, 255)) {
                legendLeft = x;
                break;
            }
    ASSERT_LT(legendLeft, legendOnly.width());
    const QImage both = topRow("Durchschnittlicher Ruf in jedem Hafen");
    int titleRight = -1;  // the title's ink: where both differ from the legend alone
    for (int x = 0; x < both.width(); ++x)
        for (int y = 0; y < both.height(); ++y)
            if (both.pixel(x, y) != legendOnly.pixel(x, y))
                titleRight = std::max(titleRight, x);
    ASSERT_GE(titleRight, 0) << "some of the title shows";
    EXPECT_LT(titleRight, legendLeft);
}

}  // namespace
