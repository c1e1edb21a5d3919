#pragma once
// A small line plot drawn with QPainter onto any paint device (a QImage
// headless, a widget on screen): lines of (x, y) points over a frame with
// round ticks on both axes, horizontal levels (a goal, a limit) and marks
// on the x axis (the moments that matter). It draws what it is given and
// nothing else: no text of its own, so callers pass translated words.
#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QFont;
class QFontMetricsF;
class QPainter;

struct PlotSeries {
    QString name;  // in the legend; empty: none
    QColor colour;
    std::vector<QPointF> points;  // in order of x
    double width = 2;             // the pen's, in pixels
};

// A horizontal line across the plot at y, named in the legend.
struct PlotLevel {
    double y = 0;
    QString name;
    QColor colour;
};

// A short upright tick on the x axis, with a label beneath it (a number).
struct PlotMark {
    double x = 0;
    QString label;
};

class LinePlot {
public:
    QString title;
    std::vector<PlotSeries> series;
    std::vector<PlotLevel> levels;
    std::vector<PlotMark> marks;
    QColor markColour{200, 60, 40};
    // The ranges shown: each end is the data's (levels included) unless set.
    std::optional<double> xMin, xMax, yMin, yMax;
    // The legend on a row of its own under the title, where a long title and
    // a long legend would not both be whole on one.
    bool legendBelowTitle = false;
    // How a tick's value is written on each axis (default: a plain number).
    std::function<QString(double)> xText, yText;

    // Draws the title, axes, levels, series, marks and legend into `area`.
    void draw(QPainter &painter, const QRectF &area) const;

    // The title as drawn in `area` in `font` (its family: the size is the
    // plot's own): whole where the legend leaves it room, elided otherwise.
    QString shownTitle(const QFont &font, const QRectF &area) const;

    // Where the data lie within `area` once the axes' labels have their room
    // (for the painter and for whoever reads the picture back).
    QRectF frame(const QRectF &area) const;
    // A value's point in pixels within the frame of `area`.
    QPointF map(const QRectF &area, QPointF value) const;

    // The ranges after the unset ends are taken from the data, widened so
    // that a flat line still has room.
    struct Range {
        double lo = 0, hi = 1;
    };
    Range xRange() const;
    Range yRange() const;

private:
    // Calls f(name, pen, left) for each entry of the legend, right to left.
    template <class F> void forEachLegendEntry(const QFontMetricsF &metrics, const QRectF &frame, F &&f) const;
};

// A round step (1, 2 or 5 times a power of ten) that cuts `span` into about
// `parts` pieces.
double roundStep(double span, int parts);
