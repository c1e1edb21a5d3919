#include "display/line_plot.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

// The room around the frame: the y labels on the left, the title and legend
// above, the x labels and the marks' labels beneath. Text is set in pixels,
// so the room is the same on every screen and in every picture.
constexpr double kLeftRoom = 54, kRightRoom = 12, kTopRoom = 22, kBottomRoom = 32;
constexpr int kTextPixels = 11;
constexpr int kTicksWanted = 5;
constexpr double kMarkLength = 7;
// A legend entry: a sample of its line, a gap, its words; entries apart by a gap.
constexpr double kSampleRoom = 20, kSampleLength = 16, kEntryGap = 10;

const QColor kAxisColour{70, 70, 70};
const QColor kGridColour{225, 225, 225};

QString plainNumber(double value)
{
    return QString::number(value, 'g', 6);
}

template <class F> void forEachTick(double lo, double hi, F &&f)
{
    const double step = roundStep(hi - lo, kTicksWanted);
    for (double v = std::ceil(lo / step) * step; v <= hi + step * 1e-9; v += step)
        f(std::abs(v) < step * 1e-9 ? 0.0 : v);
}

}  // namespace

double roundStep(double span, int parts)
{
    if (!(span > 0) || parts < 1)
        return 1;
    const double rough = span / parts;
    const double power = std::pow(10, std::floor(std::log10(rough)));
    for (const double m : {1.0, 2.0, 5.0})
        if (m * power >= rough)
            return m * power;
    return 10 * power;
}

LinePlot::Range LinePlot::xRange() const
{
    double lo = INFINITY, hi = -INFINITY;
    for (const PlotSeries &s : series)
        for (const QPointF &p : s.points)
            lo = std::min(lo, p.x()), hi = std::max(hi, p.x());
    for (const PlotMark &m : marks)
        lo = std::min(lo, m.x), hi = std::max(hi, m.x);
    Range r{xMin.value_or(std::isfinite(lo) ? lo : 0), xMax.value_or(std::isfinite(hi) ? hi : 1)};
    if (!(r.hi > r.lo))
        r.hi = r.lo + 1;
    return r;
}

LinePlot::Range LinePlot::yRange() const
{
    double lo = INFINITY, hi = -INFINITY;
    for (const PlotSeries &s : series)
        for (const QPointF &p : s.points)
            lo = std::min(lo, p.y()), hi = std::max(hi, p.y());
    for (const PlotLevel &l : levels)
        lo = std::min(lo, l.y), hi = std::max(hi, l.y);
    Range r{yMin.value_or(std::isfinite(lo) ? lo : 0), yMax.value_or(std::isfinite(hi) ? hi : 1)};
    if (!(r.hi > r.lo)) {
        // A flat line sits in the middle of a range of its own size, or
        // above a fixed bottom (a flat 0 of money: 0 to 1, not -1 to 1).
        const double pad = std::max(1.0, std::abs(r.lo) / 2);
        if (yMin)
            r = {r.lo, r.lo + 2 * pad};
        else if (yMax)
            r = {r.hi - 2 * pad, r.hi};
        else
            r = {r.lo - pad, r.lo + pad};
    } else if (!yMin || !yMax) {
        // Room above and below, so a line along an end stays visible.
        const double pad = (r.hi - r.lo) * 0.05;
        r = {yMin ? r.lo : r.lo - pad, yMax ? r.hi : r.hi + pad};
    }
    return r;
}

QRectF LinePlot::frame(const QRectF &area) const
{
    return area.adjusted(kLeftRoom, kTopRoom + (legendBelowTitle ? kTopRoom - 4 : 0), -kRightRoom, -kBottomRoom);
}

QPointF LinePlot::map(const QRectF &area, QPointF value) const
{
    const QRectF f = frame(area);
    const Range xr = xRange(), yr = yRange();
    return {f.left() + (value.x() - xr.lo) / (xr.hi - xr.lo) * f.width(),
            f.bottom() - (value.y() - yr.lo) / (yr.hi - yr.lo) * f.height()};
}

template <class F> void LinePlot::forEachLegendEntry(const QFontMetricsF &metrics, const QRectF &frame, F &&f) const
{
    // From the right: the levels' entries, then the series', each left of the one before.
    double right = frame.right();
    const auto entry = [&](const QString &name, const QPen &pen) {
        if (name.isEmpty())
            return;
        right -= metrics.horizontalAdvance(name) + kSampleRoom;
        f(name, pen, right);
        right -= kEntryGap;
    };
    for (auto it = levels.rbegin(); it != levels.rend(); ++it)
        entry(it->name, QPen(it->colour, 1.5, Qt::DashLine));
    for (auto it = series.rbegin(); it != series.rend(); ++it)
        entry(it->name, QPen(it->colour, it->width));
}

QString LinePlot::shownTitle(const QFont &font, const QRectF &area) const
{
    // Whole where the legend leaves it room, elided rather than drawn over the legend.
    QFont plain = font;
    plain.setPixelSize(kTextPixels);
    plain.setBold(false);
    QFont bold = plain;
    bold.setBold(true);
    const QRectF f = frame(area);
    double left = f.right() + kEntryGap;
    if (!legendBelowTitle)
        forEachLegendEntry(QFontMetricsF(plain), f, [&](const QString &, const QPen &, double at) { left = at; });
    return QFontMetricsF(bold).elidedText(title, Qt::ElideRight, std::max(0.0, left - kEntryGap - f.left()));
}

void LinePlot::draw(QPainter &painter, const QRectF &area) const
{
    painter.save();
    QFont font = painter.font();
    font.setPixelSize(kTextPixels);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const QRectF f = frame(area);
    const Range xr = xRange(), yr = yRange();
    const auto xLabel = xText ? xText : plainNumber;
    const auto yLabel = yText ? yText : plainNumber;

    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(f, Qt::white);
    // The grid and the ticks' labels.
    forEachTick(yr.lo, yr.hi, [&](double v) {
        const double y = std::round(map(area, {xr.lo, v}).y()) + 0.5;
        painter.setPen(kGridColour);
        painter.drawLine(QPointF(f.left(), y), QPointF(f.right(), y));
        painter.setPen(kAxisColour);
        const QRectF box(area.left(), y - metrics.height(), kLeftRoom - 6, 2 * metrics.height());
        painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, yLabel(v));
    });
    forEachTick(xr.lo, xr.hi, [&](double v) {
        const double x = std::round(map(area, {v, yr.lo}).x()) + 0.5;
        painter.setPen(kGridColour);
        painter.drawLine(QPointF(x, f.top()), QPointF(x, f.bottom()));
        painter.setPen(kAxisColour);
        const QRectF box(x - 40, f.bottom() + 2, 80, metrics.height());
        painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop, xLabel(v));
    });
    painter.setPen(kAxisColour);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(f);

    // The marks stand on the x axis beneath the lines, their labels under
    // the ticks' row.
    // A label that would touch the one before it is left out.
    painter.setPen(QPen(markColour, 2));
    double labelEnd = -INFINITY;
    for (const PlotMark &m : marks) {
        const double x = map(area, {m.x, yr.lo}).x();
        painter.drawLine(QPointF(x, f.bottom() - kMarkLength), QPointF(x, f.bottom() + 1));
        const double half = metrics.horizontalAdvance(m.label) / 2 + 2;
        if (x - half < labelEnd)
            continue;
        labelEnd = x + half;
        if (!m.label.isEmpty())
            painter.drawText(QRectF(x - 20, f.bottom() + 2 + metrics.height(), 40, metrics.height()),
                             Qt::AlignHCenter | Qt::AlignTop, m.label);
    }

    painter.setClipRect(f.adjusted(-1, -1, 1, 1));
    for (const PlotLevel &level : levels) {
        QPen pen(level.colour, 1.5, Qt::DashLine);
        painter.setPen(pen);
        const double y = map(area, {xr.lo, level.y}).y();
        painter.drawLine(QPointF(f.left(), y), QPointF(f.right(), y));
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const PlotSeries &s : series) {
        if (s.points.empty())
            continue;
        QPainterPath path(map(area, s.points.front()));
        for (std::size_t i = 1; i < s.points.size(); ++i)
            path.lineTo(map(area, s.points[i]));
        painter.setPen(QPen(s.colour, s.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(path);
    }
    painter.setClipping(false);
    painter.setRenderHint(QPainter::Antialiasing, false);

    // The legend on the right of the top row (or of its own row under the
    // title), the title in the room it leaves.
    const double legendTop = area.top() + (legendBelowTitle ? kTopRoom - 4 : 0);
    double right = f.right();
    forEachLegendEntry(metrics, f, [&](const QString &name, const QPen &pen, double at) {
        right = legendBelowTitle ? f.right() + kEntryGap : at;
        painter.setPen(Qt::black);
        const double w = metrics.horizontalAdvance(name);
        painter.drawText(QRectF(at + kSampleRoom, legendTop, w + 1, kTopRoom - 4), Qt::AlignLeft | Qt::AlignVCenter,
                         name);
        painter.setPen(pen);
        const double y = legendTop + (kTopRoom - 4) / 2;
        painter.drawLine(QPointF(at, y), QPointF(at + kSampleLength, y));
    });
    painter.setPen(Qt::black);
    QFont bold = font;
    bold.setBold(true);
    painter.setFont(bold);
    painter.drawText(QRectF(f.left(), area.top(), std::max(0.0, right - kEntryGap - f.left()), kTopRoom - 4),
                     Qt::AlignLeft | Qt::AlignVCenter, shownTitle(painter.font(), area));
    painter.restore();
}
