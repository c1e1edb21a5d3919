/*
 * Paints the voyage's route over the sea, and the key beneath it. drawRoute() works from back to
 * front: sea, ghost, track, hull losses, end, labels and last the badges, with routePoint()
 * turning sea points into picture points. portLabels() paints nothing: it decides which dockings
 * share a badge and where each label finds room, and drawRoute() follows it. Places come from
 * logbookLayout(), so the painter's coordinates must be those of the whole picture.
 */
#include "storage/logbook_route.h"

#include "rules/voyage.h"
#include "storage/logbook_picture.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {

constexpr int kPortBadgeRadius = 9;

const QColor kRockLossColour{230, 30, 30};
const QColor kCloudLossColour{190, 60, 220};

}  // namespace

// The route's corner is at (8, 66), so the sea point (10.9, 4.2) is drawn at (8 + 10, 66 + 4) =
// (18, 70).
QPoint routePoint(QPointF seaPoint)
{
    // A sprite's pixel is its centre truncated, as the frame draws it.
    return logbookLayout().route.topLeft() + QPoint(int(seaPoint.x()), int(seaPoint.y()));
}

std::vector<PortLabel> portLabels(const VoyageTrace &trace, const QLocale &locale)
{
    // One badge for each place docked at (an island that drifts is docked
    // at a new place each time; places whose badges would overlap are one),
    // numbered for the first docking there; its
    // label lists every docking there in order, with its time.
    std::vector<std::vector<const TraceDocking *>> places;
    // Each docking is compared with the first of a group, not the latest, so a group cannot creep
    // along with a drifting island. The limit is 2 * 9 + 2 = 20: the same port docked at 20 pixels
    // away joins the group, at 21 it starts another.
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
    // All badges are entered before any label is placed, so a label keeps off the badges of later
    // ports too, and off its own.
    std::vector<QRect> taken;
    for (const PortLabel &label : labels)
        taken.push_back(badgeBox(label.at));
    for (PortLabel &label : labels) {
        // Only the size is used. The margin of 3 at the sides and 1 above and below is taken off
        // again by drawRoute() when it writes the text, so the two must change together: a text of
        // 60 by 30 gets a box of 66 by 32.
        const QRect size =
            metrics.boundingRect(QRect(0, 0, 200, 1000), Qt::AlignLeft, label.text).adjusted(-3, -1, 3, 1);
        const int w = size.width(), h = size.height(), r = kPortBadgeRadius + 2;
        const QPoint at = label.at;
        // The first corner that fits is taken. r is 11, two more than the badge's radius, or the
        // label would meet its own badge in taken and never fit.
        for (const QPoint corner : {QPoint(at.x() + r, at.y() - h / 2), QPoint(at.x() - r - w, at.y() - h / 2),
                                    QPoint(at.x() - w / 2, at.y() - r - h), QPoint(at.x() - w / 2, at.y() + r)}) {
            const QRect box(corner, QSize(w, h));
            if (!route.contains(box) ||
                std::any_of(taken.begin(), taken.end(), [&](const QRect &t) { return t.intersects(box); }))
                continue;
            label.box = box;
            // A placed label takes its room from those after it, so the places docked at first
            // choose first.
            taken.push_back(box);
            break;
        }
    }
    return labels;
}

void drawRoute(QPainter &painter, const VoyageTrace &trace, const QLocale &locale)
{
    const QRect route = logbookLayout().route;
    // This colour is what shows when the trace has no still sea.
    painter.fillRect(route, QColor(0, 1, 244));
    if (!trace.stillSea.isNull())
        painter.drawImage(route.topLeft(), trace.stillSea);
    painter.save();
    // Wide strokes, rings and badges near an edge are cut there instead of running into the key
    // and the plots.
    painter.setClipRect(route);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const auto path = [](const auto &points, auto at) {
        QPainterPath p;
        // The first point must move, not draw: a new QPainterPath starts at (0, 0), and a line
        // from there would come in from the picture's corner.
        for (std::size_t i = 0; i < points.size(); ++i)
            i == 0 ? p.moveTo(routePoint(at(points[i]))) : p.lineTo(routePoint(at(points[i])));
        return p;
    };
    // Drawn before the track, so that the voyage's own route lies on top where the two meet.
    if (!trace.ghost.empty()) {
        painter.setPen(QPen(kGhostColour, 2, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(path(trace.ghost, [](const QPointF &p) { return p; }));
    }
    painter.setPen(QPen(kTrackColour, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path(trace.samples, [](const TraceSample &s) { return s.at; }));

    for (const TraceHullLoss &loss : trace.hullLosses) {
        painter.setPen(QPen(loss.rock ? kRockLossColour : kCloudLossColour, 2));
        painter.setBrush(Qt::NoBrush);
        // A loss of 12 gives a radius of 3 + 3 = 6; losses under 4 stay at 4, and those over 28 at
        // 10.
        const double r = std::clamp(3 + loss.lost / 4, 4.0, 10.0);
        painter.drawEllipse(QPointF(routePoint(loss.at)), r, r);
    }
    // A voyage without an end gets no square. The square stands at the last sample, so there must
    // be one.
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
        drawLogbookText(painter, label.box.adjusted(3, 1, -3, -1), Qt::AlignLeft | Qt::AlignTop, label.text);
    }
    // One black pen serves both the ring and the number in it.
    for (const PortLabel &label : labels) {
        painter.setPen(QPen(Qt::black, 1.5));
        painter.setBrush(kPortBadgeColour);
        painter.drawEllipse(QPointF(label.at), kPortBadgeRadius, kPortBadgeRadius);
        const QRect badge(label.at.x() - kPortBadgeRadius, label.at.y() - kPortBadgeRadius, 2 * kPortBadgeRadius,
                          2 * kPortBadgeRadius);
        drawLogbookText(painter, badge, Qt::AlignCenter, locale.toString(label.number), true);
    }
    // Ends the clip and the antialiasing, so the frame's lines come out sharp. With a one-pixel
    // pen drawRect() covers one pixel more each way than its rectangle, hence the -1s.
    painter.restore();
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(route.adjusted(0, 0, -1, -1));
}

void drawRouteKey(QPainter &painter)
{
    const QRect key = logbookLayout().routeKey;
    int x = key.left();
    const int y = key.center().y();
    // Draws a mark with its words and moves x on: 18 for the mark, then the words' width and 14 of
    // space, so words 30 wide put the next entry 62 further. save() and restore() keep a mark's
    // pen, brush and antialiasing from the words and the next mark.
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
    entry(logbookWords(QT_TRANSLATE_NOOP("Logbook", "route")), [&](QPoint at) {
        painter.setPen(QPen(kTrackColour, 3));
        painter.drawLine(at - QPoint(7, 0), at + QPoint(7, 0));
    });
    entry(logbookWords(QT_TRANSLATE_NOOP("Logbook", "hull lost on a rock")), [&](QPoint at) {
        painter.setPen(QPen(kRockLossColour, 2));
        painter.drawEllipse(QPointF(at), 5, 5);
    });
    entry(logbookWords(QT_TRANSLATE_NOOP("Logbook", "in a cloud")), [&](QPoint at) {
        painter.setPen(QPen(kCloudLossColour, 2));
        painter.drawEllipse(QPointF(at), 5, 5);
    });
    entry(logbookWords(QT_TRANSLATE_NOOP("Logbook", "the end")), [&](QPoint at) {
        painter.setPen(Qt::black);
        // Grey, as the square on the route is green or red by the outcome.
        painter.setBrush(Qt::gray);
        painter.drawRect(QRect(at.x() - 5, at.y() - 5, 10, 10));
    });
}
