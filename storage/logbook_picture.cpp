#include "storage/logbook_picture.h"

#include "base/isolated.h"
#include "rules/medal_words.h"
#include "rules/pace.h"
#include "rules/voyage.h"
#include "sea/sea_size.h"

#include <QCoreApplication>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {

// The logbook's words in the player's language (each source marked where it stands).
QString say(const char *source)
{
    return QCoreApplication::translate("Logbook", source);
}

// The sea's name as the player reads it elsewhere: a shipped sea's in the
// catalogues' "Sea" context, any other as its chart writes it.
QString seaName(const VoyageTrace &trace)
{
    return QCoreApplication::translate("Sea", trace.sea.name.toUtf8().constData());
}

// The picture's grid: a heading of three lines, then the route on the left
// with the reputation beside it, then the fuel, the hull and the money.
constexpr int kGap = 8;
constexpr int kHeadingHeight = 58;
constexpr int kKeyHeight = 22;
constexpr int kSmallPlotHeight = 220;
constexpr int kPortBadgeRadius = 9;
constexpr int kTextPixels = 12;
// A plot holds at most this many points of each line: more would only cost
// drawing time, and a docking's own point is always among them.
constexpr std::size_t kMostPlotPoints = 1500;

const QColor kAverageColour{30, 90, 200};
const QColor kWinColour{20, 150, 60};
const QColor kLoseColour{200, 40, 40};
const QColor kFuelColour{200, 120, 0};
const QColor kHullColour{120, 70, 160};
const QColor kMoneyColour{20, 130, 120};
const QColor kRockLossColour{230, 30, 30};
const QColor kCloudLossColour{190, 60, 220};

template <class Value> std::vector<QPointF> pointsOf(const VoyageTrace &trace, Value &&value)
{
    std::vector<QPointF> points;
    const std::size_t n = trace.samples.size();
    const std::size_t every = std::max<std::size_t>(1, (n + kMostPlotPoints - 1) / kMostPlotPoints);
    std::size_t docking = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const TraceSample &s = trace.samples[i];
        const bool docks = docking < trace.dockings.size() && trace.dockings[docking].tick == s.tick;
        docking += docks;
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
    plot.xMax = std::max(1, trace.ticks());
    plot.xText = [locale](double tick) { return logbookTime(int(tick), locale); };
    plot.yText = [locale](double v) { return locale.toString(v, 'g', 6); };
    for (const TraceDocking &d : trace.dockings)
        plot.marks.push_back({double(d.tick), locale.toString(d.number)});
    return plot;
}

void drawText(QPainter &painter, const QRect &box, int flags, const QString &text, bool bold = false)
{
    QFont font = painter.font();
    font.setBold(bold);
    painter.setFont(font);
    painter.drawText(box, flags, text);
    font.setBold(false);
    painter.setFont(font);
}

void drawRoute(QPainter &painter, const VoyageTrace &trace, const QLocale &locale)
{
    const QRect route = logbookLayout().route;
    painter.fillRect(route, QColor(0, 1, 244));
    if (!trace.stillSea.isNull())
        painter.drawImage(route.topLeft(), trace.stillSea);
    painter.save();
    painter.setClipRect(route);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const auto path = [](const auto &points, auto at) {
        QPainterPath p;
        for (std::size_t i = 0; i < points.size(); ++i)
            i == 0 ? p.moveTo(routePoint(at(points[i]))) : p.lineTo(routePoint(at(points[i])));
        return p;
    };
    if (!trace.ghost.empty()) {
        painter.setPen(QPen(kGhostColour, 2, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(path(trace.ghost, [](const QPointF &p) { return p; }));
    }
    painter.setPen(QPen(kTrackColour, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path(trace.samples, [](const TraceSample &s) { return s.at; }));

    for (const TraceHullLoss &loss : trace.hullLosses) {
        painter.setPen(QPen(loss.rock ? kRockLossColour : kCloudLossColour, 2));
        painter.setBrush(Qt::NoBrush);
        const double r = std::clamp(3 + loss.lost / 4, 4.0, 10.0);
        painter.drawEllipse(QPointF(routePoint(loss.at)), r, r);
    }
    if (trace.end && !trace.samples.empty()) {
        // The end: a square, green for a win and red for a loss.
        const QPoint at = routePoint(trace.samples.back().at);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(trace.end->outcome == Outcome::Won ? kWinColour : kLoseColour);
        painter.drawRect(QRectF(at.x() - 5.5, at.y() - 5.5, 11, 11));
    }
    // The labels first, so that no label hides another port's badge.
    const std::vector<PortLabel> labels = portLabels(trace, locale);
    for (const PortLabel &label : labels) {
        if (label.box.isNull())
            continue;
        painter.fillRect(label.box, QColor(255, 255, 255, 210));
        painter.setPen(Qt::black);
        drawText(painter, label.box.adjusted(3, 1, -3, -1), Qt::AlignLeft | Qt::AlignTop, label.text);
    }
    for (const PortLabel &label : labels) {
        painter.setPen(QPen(Qt::black, 1.5));
        painter.setBrush(kPortBadgeColour);
        painter.drawEllipse(QPointF(label.at), kPortBadgeRadius, kPortBadgeRadius);
        const QRect badge(label.at.x() - kPortBadgeRadius, label.at.y() - kPortBadgeRadius, 2 * kPortBadgeRadius,
                          2 * kPortBadgeRadius);
        drawText(painter, badge, Qt::AlignCenter, locale.toString(label.number), true);
    }
    painter.restore();
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(route.adjusted(0, 0, -1, -1));
}

void drawKey(QPainter &painter)
{
    const QRect key = logbookLayout().routeKey;
    int x = key.left();
    const int y = key.center().y();
    const auto entry = [&](const QString &text, auto mark) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, true);
        mark(QPoint(x + 7, y));
        painter.restore();
        x += 18;
        const int w = painter.fontMetrics().horizontalAdvance(text);
        painter.setPen(Qt::black);
        painter.drawText(QRect(x, key.top(), w + 2, key.height()), Qt::AlignVCenter, text);
        x += w + 14;
    };
    entry(say(QT_TRANSLATE_NOOP("Logbook", "route")), [&](QPoint at) {
        painter.setPen(QPen(kTrackColour, 3));
        painter.drawLine(at - QPoint(7, 0), at + QPoint(7, 0));
    });
    entry(say(QT_TRANSLATE_NOOP("Logbook", "hull lost on a rock")), [&](QPoint at) {
        painter.setPen(QPen(kRockLossColour, 2));
        painter.drawEllipse(QPointF(at), 5, 5);
    });
    entry(say(QT_TRANSLATE_NOOP("Logbook", "in a cloud")), [&](QPoint at) {
        painter.setPen(QPen(kCloudLossColour, 2));
        painter.drawEllipse(QPointF(at), 5, 5);
    });
    entry(say(QT_TRANSLATE_NOOP("Logbook", "the end")), [&](QPoint at) {
        painter.setPen(Qt::black);
        painter.setBrush(Qt::gray);
        painter.drawRect(QRect(at.x() - 5, at.y() - 5, 10, 10));
    });
}

}  // namespace

QFont logbookFont()
{
    QFont font;
    font.setPixelSize(kTextPixels);
    return font;
}

std::vector<PortLabel> portLabels(const VoyageTrace &trace, const QLocale &locale)
{
    // One badge for each place docked at (an island that drifts is docked
    // at a new place each time; places whose badges would overlap are one),
    // numbered for the first docking there; its
    // label lists every docking there in order, with its time.
    std::vector<std::vector<const TraceDocking *>> places;
    for (const TraceDocking &d : trace.dockings) {
        auto it = std::find_if(places.begin(), places.end(), [&](const auto &g) {
            return g.front()->port == d.port && QLineF(g.front()->at, d.at).length() <= 2 * kPortBadgeRadius + 2;
        });
        if (it == places.end())
            places.push_back({&d});
        else
            it->push_back(&d);
    }
    const QRect route = logbookLayout().route;
    const QFontMetrics metrics(logbookFont());
    std::vector<PortLabel> labels;
    for (const auto &visits : places) {
        PortLabel label;
        label.at = routePoint(visits.front()->at);
        label.number = visits.front()->number;
        QStringList lines;
        for (const TraceDocking *d : visits)
            lines << QCoreApplication::translate("Logbook", "%1 at %2", "a docking's number and time")
                         .arg(locale.toString(d->number), logbookTime(d->tick, locale));
        label.text = lines.join(QLatin1Char('\n'));
        labels.push_back(label);
    }
    // Each label beside its badge, right, left, above or below, where it
    // covers no badge and no label placed before it; where none is free the
    // badge stands alone (the plots' marks keep every docking's time).
    const auto badgeBox = [](QPoint at) {
        return QRect(at.x() - kPortBadgeRadius, at.y() - kPortBadgeRadius, 2 * kPortBadgeRadius + 1,
                     2 * kPortBadgeRadius + 1);
    };
    std::vector<QRect> taken;
    for (const PortLabel &label : labels)
        taken.push_back(badgeBox(label.at));
    for (PortLabel &label : labels) {
        const QRect size =
            metrics.boundingRect(QRect(0, 0, 200, 1000), Qt::AlignLeft, label.text).adjusted(-3, -1, 3, 1);
        const int w = size.width(), h = size.height(), r = kPortBadgeRadius + 2;
        const QPoint at = label.at;
        for (const QPoint corner : {QPoint(at.x() + r, at.y() - h / 2), QPoint(at.x() - r - w, at.y() - h / 2),
                                    QPoint(at.x() - w / 2, at.y() - r - h), QPoint(at.x() - w / 2, at.y() + r)}) {
            const QRect box(corner, QSize(w, h));
            if (!route.contains(box) ||
                std::any_of(taken.begin(), taken.end(), [&](const QRect &t) { return t.intersects(box); }))
                continue;
            label.box = box;
            taken.push_back(box);
            break;
        }
    }
    return labels;
}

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
    const double smallWidth = (width - 4.0 * kGap) / 3;
    l.fuel = QRectF(kGap, smallTop, smallWidth, kSmallPlotHeight);
    l.hull = QRectF(2 * kGap + smallWidth, smallTop, smallWidth, kSmallPlotHeight);
    l.money = QRectF(3 * kGap + 2 * smallWidth, smallTop, smallWidth, kSmallPlotHeight);
    l.size = QSize(width, smallTop + kSmallPlotHeight + kGap);
    return l;
}

QPoint routePoint(QPointF seaPoint)
{
    // A sprite's pixel is its centre truncated, as the frame draws it.
    return logbookLayout().route.topLeft() + QPoint(int(seaPoint.x()), int(seaPoint.y()));
}

QString logbookTime(int ticks, const QLocale &locale)
{
    const int seconds = std::max(0, ticks) / kTicksPerSecond;
    const QString ss = locale.toString(seconds % 60).rightJustified(2, locale.zeroDigit().front());
    return QCoreApplication::translate("Logbook", "%1:%2", "minutes:seconds").arg(locale.toString(seconds / 60), ss);
}

LogbookPlots logbookPlots(const VoyageTrace &trace, const QLocale &locale)
{
    LogbookPlots plots;
    plots.reputation = timePlot(trace, say(QT_TRANSLATE_NOOP("Logbook", "Reputation average")), locale);
    plots.reputation.legendBelowTitle = true;  // a title and three entries: too long for one row in most languages
    plots.reputation.series.push_back({say(QT_TRANSLATE_NOOP("Logbook", "average")), kAverageColour,
                                       pointsOf(trace, [](const TraceSample &s) { return s.average; })});
    // A docking loses when the sum is below -50: on the average's axis that
    // is -50 over the ticks counted so far, a line that rises towards 0.
    plots.reputation.series.push_back({say(QT_TRANSLATE_NOOP("Logbook", "sum of −50 loses")), kLoseColour,
                                       pointsOf(trace,
                                                [](const TraceSample &s) {
                                                    return s.reputationTicks > 0 ? kLosingReputation / s.reputationTicks
                                                                                 : 0.0;
                                                }),
                                       1.5});
    plots.reputation.levels.push_back({kWinningAverage, say(QT_TRANSLATE_NOOP("Logbook", "100 wins")), kWinColour});

    plots.fuel = timePlot(trace, say(QT_TRANSLATE_NOOP("Logbook", "Fuel")), locale);
    plots.fuel.series.push_back({"", kFuelColour, pointsOf(trace, [](const TraceSample &s) { return s.fuel; })});
    plots.fuel.yMin = 0;
    plots.hull = timePlot(trace, say(QT_TRANSLATE_NOOP("Logbook", "Hull")), locale);
    plots.hull.series.push_back({"", kHullColour, pointsOf(trace, [](const TraceSample &s) { return s.hull; })});
    plots.hull.yMin = 0;
    plots.money = timePlot(trace, say(QT_TRANSLATE_NOOP("Logbook", "Money")), locale);
    plots.money.series.push_back(
        {"", kMoneyColour, pointsOf(trace, [](const TraceSample &s) { return double(s.money); })});
    plots.money.yMin = 0;
    return plots;
}

std::vector<LogbookFigure> logbookFigures(const VoyageTrace &trace, const QLocale &locale)
{
    QString outcome = say(QT_TRANSLATE_NOOP("Logbook", "Not proved"));
    if (trace.proved)
        outcome = trace.end ? outcomeLabel(trace.end->outcome) : say(QT_TRANSLATE_NOOP("Logbook", "Stopped under way"));
    const TraceSample last = trace.samples.empty() ? TraceSample{} : trace.samples.back();
    std::vector<LogbookFigure> figures{
        {say(QT_TRANSLATE_NOOP("Logbook", "Sea")), isolated(seaName(trace))},
        {say(QT_TRANSLATE_NOOP("Logbook", "Outcome")), outcome},
        {say(QT_TRANSLATE_NOOP("Logbook", "Average")), shownAverage(last.average, locale)},
        {say(QT_TRANSLATE_NOOP("Logbook", "Ports")), locale.toString(int(trace.dockings.size()))},
        {say(QT_TRANSLATE_NOOP("Logbook", "Time")), logbookTime(last.tick, locale)},
        {say(QT_TRANSLATE_NOOP("Logbook", "Money")), locale.toString(last.money)},
    };
    // A proved win's medal: bronze at least, silver and gold by its sea's times.
    if (trace.proved && trace.end)
        if (const Medal medal = medalFor(trace.end->outcome == Outcome::Won, trace.end->ticksSailed, trace.medals);
            medal != Medal::None)
            figures.push_back({say(QT_TRANSLATE_NOOP("Logbook", "Medal")), medalName(medal)});
    return figures;
}

QImage drawLogbook(const VoyageTrace &trace, const QLocale &locale)
{
    const LogbookLayout layout = logbookLayout();
    QImage image(layout.size, QImage::Format_RGB32);
    image.fill(QColor(248, 246, 240));
    QPainter painter(&image);
    painter.setFont(logbookFont());

    // The heading: the sea and its outcome, the figures, and why a file is not proved.
    const std::vector<LogbookFigure> figures = logbookFigures(trace, locale);
    const int line = layout.heading.height() / 3;
    QRect row(layout.heading.topLeft(), QSize(layout.heading.width(), line));
    painter.setPen(Qt::black);
    drawText(painter, row, Qt::AlignLeft | Qt::AlignVCenter,
             say(QT_TRANSLATE_NOOP("Logbook", "Logbook: %1 — %2")).arg(figures[0].value, figures[1].value), true);
    QStringList rest;
    for (std::size_t i = 2; i < figures.size(); ++i)
        rest << say(QT_TRANSLATE_NOOP("Logbook", "%1: %2")).arg(figures[i].name, figures[i].value);
    row.translate(0, line);
    drawText(painter, row, Qt::AlignLeft | Qt::AlignVCenter, rest.join(QStringLiteral("   ")));
    if (!trace.proved) {
        row.translate(0, line);
        painter.setPen(kLoseColour);
        drawText(painter, row, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                 painter.fontMetrics().elidedText(trace.why, Qt::ElideRight, row.width()));
    }

    drawRoute(painter, trace, locale);
    drawKey(painter);
    const LogbookPlots plots = logbookPlots(trace, locale);
    plots.reputation.draw(painter, layout.reputation);
    plots.fuel.draw(painter, layout.fuel);
    plots.hull.draw(painter, layout.hull);
    plots.money.draw(painter, layout.money);
    return image;
}
