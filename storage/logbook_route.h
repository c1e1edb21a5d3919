#pragma once
// The logbook's route: the track over the still sea, the ghost's track, where
// the hull was lost, the end, and the ports docked numbered in order with
// the time of each; and the key beneath it.
#include "storage/voyage_trace.h"

#include <QColor>
#include <QLocale>
#include <QPoint>
#include <QRect>
#include <QString>
#include <vector>

class QPainter;

// The point of the picture where a point of the sea is drawn.
QPoint routePoint(QPointF seaPoint);

// A place docked at, as the route marks it: a badge with the number of the
// first docking there, and beside it a label with every docking there.
struct PortLabel {
    QPoint at;
    int number = 0;
    QString text;
    QRect box;  // the label's, in the picture; none where it finds no free room
};
std::vector<PortLabel> portLabels(const VoyageTrace &trace, const QLocale &locale = QLocale());

// The route and its key, each in its place of the logbook's layout.
void drawRoute(QPainter &painter, const VoyageTrace &trace, const QLocale &locale);
void drawRouteKey(QPainter &painter);

// What the picture draws on the route, for whoever reads it back.
inline const QColor kTrackColour{255, 214, 0};
inline const QColor kGhostColour{235, 235, 235};
inline const QColor kPortBadgeColour{255, 255, 255};
