/*
 * Lays out and paints one voyage's logbook as a single image. drawLogbook() is the way in: it
 * takes its boxes from logbookLayout(), writes the figures into the heading, leaves the route and
 * its key to their own painters, then draws the plots that logbookPlots() builds from the trace's
 * samples over one time axis. The layout takes nothing from the voyage, so the route's code can
 * ask for it again and get the same boxes. The font set on the painter has to be logbookFont(),
 * the one the port labels are measured with.
 */
#include "storage/logbook_picture.h"

#include "base/isolated.h"
#include "rules/medal_words.h"
#include "rules/pace.h"
#include "rules/voyage.h"
#include "sea/sea_size.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>

namespace {

// The sea's name as the player reads it elsewhere: a shipped sea's in the
// catalogues' "Sea" context, any other as its chart writes it.
QString seaName(const VoyageTrace &trace)
{
    // translate() gives its source text back when no catalogue holds it, so a sea without a
    // translation keeps its chart's name.
    return QCoreApplication::translate("Sea", trace.sea.name.toUtf8().constData());
}

// The picture's grid: a heading of three lines, then the route on the left
// with the reputation beside it, then the fuel, the hull and the money.
constexpr int kGap = 8;
constexpr int kHeadingHeight = 58;
constexpr int kKeyHeight = 22;
constexpr int kSmallPlotHeight = 220;
constexpr int kTextPixels = 12;
// A plot holds at most this many points of each line: more would only cost
// drawing time, and a docking's own point is always among them.
constexpr std::size_t kMostPlotPoints = 1500;

const QColor kAverageColour{30, 90, 200};
const QColor kFuelColour{200, 120, 0};
const QColor kHullColour{120, 70, 160};
const QColor kMoneyColour{20, 130, 120};

// Makes a line's points from the samples, value giving the height of each. The dockings must stand
// in tick order and each have a sample at its tick, for a single cursor walks them alongside the
// samples and waits at the first one it has not met.
template <class Value> std::vector<QPointF> pointsOf(const VoyageTrace &trace, Value &&value)
{
    std::vector<QPointF> points;
    const std::size_t n = trace.samples.size();
    // Rounded up, so that the evenly spaced points stay within the limit: 4000 samples give 5499 /
    // 1500 = 3, and every third is kept, 1334 in all. No samples would give 0, which max() lifts
    // to 1.
    const std::size_t every = std::max<std::size_t>(1, (n + kMostPlotPoints - 1) / kMostPlotPoints);
    std::size_t docking = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const TraceSample &s = trace.samples[i];
        const bool docks = docking < trace.dockings.size() && trace.dockings[docking].tick == s.tick;
        docking += docks;
        // A docking's sample and the last one are kept even off the step, on top of the evenly
        // spaced ones, so the line has a point at each docking's mark and reaches the voyage's
        // end.
        if (docks || i % every == 0 || i + 1 == n)
            points.emplace_back(s.tick, value(s));
    }
    return points;
}

LinePlot timePlot(const VoyageTrace &trace, const QString &title, const QLocale &locale)
{
    LinePlot plot;
    plot.title = title;
    plot.xMin = 0;
    // A voyage of 0 ticks still gets an axis one tick wide.
    plot.xMax = std::max(1, trace.ticks());
    // The locale is captured by value, as the plot outlives this call.
    plot.xText = [locale](double tick) { return logbookTime(int(tick), locale); };
    plot.yText = [locale](double v) { return locale.toString(v, 'g', 6); };
    for (const TraceDocking &d : trace.dockings)
        plot.marks.push_back({double(d.tick), locale.toString(d.number)});
    return plot;
}

}  // namespace

// lupdate collects only literals, and source is a variable here, so a caller wraps its words in
// QT_TRANSLATE_NOOP with this same context.
QString logbookWords(const char *source)
{
    return QCoreApplication::translate("Logbook", source);
}

// Leaves the painter's font not bold, whatever it was before, so what is measured with
// fontMetrics() afterwards is the plain face.
void drawLogbookText(QPainter &painter, const QRect &box, int flags, const QString &text, bool bold)
{
    QFont font = painter.font();
    font.setBold(bold);
    painter.setFont(font);
    painter.drawText(box, flags, text);
    font.setBold(false);
    painter.setFont(font);
}

QFont logbookFont()
{
    QFont font;
    font.setPixelSize(kTextPixels);
    return font;
}

// Works downwards: the route starts at 58 + 8 = 66, its key follows directly, and the small plots
// start 8 below the key. A QRect's bottom() and right() are the last pixel inside it, hence the +
// 1 where another box follows.
LogbookLayout logbookLayout()
{
    LogbookLayout l;
    const int routeTop = kHeadingHeight + kGap;
    l.route = QRect(QPoint(kGap, routeTop), kSeaSize);
    const int width = 2 * kSeaSize.width() + 3 * kGap;
    l.heading = QRect(kGap, 4, width - 2 * kGap, kHeadingHeight - 4);
    l.routeKey = QRect(kGap, l.route.bottom() + 1, kSeaSize.width(), kKeyHeight);
    l.reputation = QRectF(l.route.right() + 1 + kGap, routeTop - 4, kSeaSize.width(), kSeaSize.height() + kKeyHeight);
    const int smallTop = l.routeKey.bottom() + 1 + kGap;
    // Four gaps, at both edges and between the three plots, come off the width before it is shared
    // out.
    const double smallWidth = (width - 4.0 * kGap) / 3;
    l.fuel = QRectF(kGap, smallTop, smallWidth, kSmallPlotHeight);
    l.hull = QRectF(2 * kGap + smallWidth, smallTop, smallWidth, kSmallPlotHeight);
    l.money = QRectF(3 * kGap + 2 * smallWidth, smallTop, smallWidth, kSmallPlotHeight);
    l.size = QSize(width, smallTop + kSmallPlotHeight + kGap);
    return l;
}

// Whole seconds, rounded down; negative ticks count as 0. The seconds are padded with the locale's
// own zero, so 125 seconds read 2:05.
QString logbookTime(int ticks, const QLocale &locale)
{
    const int seconds = std::max(0, ticks) / kTicksPerSecond;
    const QString ss = locale.toString(seconds % 60).rightJustified(2, locale.zeroDigit().front());
    return QCoreApplication::translate("Logbook", "%1:%2", "minutes:seconds").arg(locale.toString(seconds / 60), ss);
}

LogbookPlots logbookPlots(const VoyageTrace &trace, const QLocale &locale)
{
    LogbookPlots plots;
    plots.reputation = timePlot(trace, logbookWords(QT_TRANSLATE_NOOP("Logbook", "Reputation average")), locale);
    plots.reputation.legendBelowTitle = true;  // a title and three entries: too long for one row in most languages
    plots.reputation.series.push_back({logbookWords(QT_TRANSLATE_NOOP("Logbook", "average")), kAverageColour,
                                       pointsOf(trace, [](const TraceSample &s) { return s.average; })});
    // A docking loses when the sum is below -50: on the average's axis that
    // is -50 over the ticks counted so far, a line that rises towards 0.
    plots.reputation.series.push_back({logbookWords(QT_TRANSLATE_NOOP("Logbook", "sum of −50 loses")), kLoseColour,
                                       pointsOf(trace,
                                                [](const TraceSample &s) {
                                                    // With no tick counted there is nothing to divide
                                                    // by, and the line lies at 0; at one tick it is at
                                                    // -50, at fifty at -1.
                                                    return s.reputationTicks > 0 ? kLosingReputation / s.reputationTicks
                                                                                 : 0.0;
                                                }),
                                       1.5});
    plots.reputation.levels.push_back(
        {kWinningAverage, logbookWords(QT_TRANSLATE_NOOP("Logbook", "100 wins")), kWinColour});

    plots.fuel = timePlot(trace, logbookWords(QT_TRANSLATE_NOOP("Logbook", "Fuel")), locale);
    plots.fuel.series.push_back({"", kFuelColour, pointsOf(trace, [](const TraceSample &s) { return s.fuel; })});
    // Fuel, hull and money start from 0; the reputation plot sets no lower end, as its losing line
    // runs below 0.
    plots.fuel.yMin = 0;
    plots.hull = timePlot(trace, logbookWords(QT_TRANSLATE_NOOP("Logbook", "Hull")), locale);
    plots.hull.series.push_back({"", kHullColour, pointsOf(trace, [](const TraceSample &s) { return s.hull; })});
    plots.hull.yMin = 0;
    plots.money = timePlot(trace, logbookWords(QT_TRANSLATE_NOOP("Logbook", "Money")), locale);
    plots.money.series.push_back(
        {"", kMoneyColour, pointsOf(trace, [](const TraceSample &s) { return double(s.money); })});
    plots.money.yMin = 0;
    return plots;
}

std::vector<LogbookFigure> logbookFigures(const VoyageTrace &trace, const QLocale &locale)
{
    QString outcome = logbookWords(QT_TRANSLATE_NOOP("Logbook", "Not proved"));
    if (trace.proved)
        outcome = trace.end ? outcomeLabel(trace.end->outcome)
                            : logbookWords(QT_TRANSLATE_NOOP("Logbook", "Stopped under way"));
    const TraceSample last = trace.samples.empty() ? TraceSample{} : trace.samples.back();
    // drawLogbook() takes the first two entries by position for its top line and lists the rest
    // below, so the sea and the outcome must stay first.
    std::vector<LogbookFigure> figures{
        {logbookWords(QT_TRANSLATE_NOOP("Logbook", "Sea")), isolated(seaName(trace))},
        {logbookWords(QT_TRANSLATE_NOOP("Logbook", "Outcome")), outcome},
        {logbookWords(QT_TRANSLATE_NOOP("Logbook", "Average")), shownAverage(last.average, locale)},
        {logbookWords(QT_TRANSLATE_NOOP("Logbook", "Ports")), locale.toString(int(trace.dockings.size()))},
        {logbookWords(QT_TRANSLATE_NOOP("Logbook", "Time")), logbookTime(last.tick, locale)},
        {logbookWords(QT_TRANSLATE_NOOP("Logbook", "Money")), locale.toString(last.money)},
    };
    // A proved win's medal: bronze at least, silver and gold by its sea's times.
    if (trace.proved && trace.end)
        if (const Medal medal = medalFor(trace.end->outcome == Outcome::Won, trace.end->ticksSailed, trace.medals);
            medal != Medal::None)
            figures.push_back({logbookWords(QT_TRANSLATE_NOOP("Logbook", "Medal")), medalName(medal)});
    return figures;
}

QImage drawLogbook(const VoyageTrace &trace, const QLocale &locale)
{
    const LogbookLayout layout = logbookLayout();
    QImage image(layout.size, QImage::Format_RGB32);
    // A new QImage's pixels are uninitialised, so the whole picture is filled before anything is
    // drawn.
    image.fill(QColor(248, 246, 240));
    QPainter painter(&image);
    painter.setFont(logbookFont());

    // The heading: the sea and its outcome, the figures, and why a file is not proved.
    const std::vector<LogbookFigure> figures = logbookFigures(trace, locale);
    // The 54 pixels make three lines of 18; the third is used only when the voyage is not proved.
    const int line = layout.heading.height() / 3;
    QRect row(layout.heading.topLeft(), QSize(layout.heading.width(), line));
    painter.setPen(Qt::black);
    // One arg() call fills both places, so a %2 inside a sea's name is not replaced.
    drawLogbookText(
        painter, row, Qt::AlignLeft | Qt::AlignVCenter,
        logbookWords(QT_TRANSLATE_NOOP("Logbook", "Logbook: %1 — %2")).arg(figures[0].value, figures[1].value), true);
    QStringList rest;
    for (std::size_t i = 2; i < figures.size(); ++i)
        rest << logbookWords(QT_TRANSLATE_NOOP("Logbook", "%1: %2")).arg(figures[i].name, figures[i].value);
    row.translate(0, line);
    drawLogbookText(painter, row, Qt::AlignLeft | Qt::AlignVCenter, rest.join(QStringLiteral("   ")));
    if (!trace.proved) {
        row.translate(0, line);
        painter.setPen(kLoseColour);
        drawLogbookText(painter, row, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                        painter.fontMetrics().elidedText(trace.why, Qt::ElideRight, row.width()));
    }

    drawRoute(painter, trace, locale);
    drawRouteKey(painter);
    const LogbookPlots plots = logbookPlots(trace, locale);
    plots.reputation.draw(painter, layout.reputation);
    plots.fuel.draw(painter, layout.fuel);
    plots.hull.draw(painter, layout.hull);
    plots.money.draw(painter, layout.money);
    return image;
}
