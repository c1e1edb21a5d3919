#pragma once
// The logbook of one voyage as one picture, drawn headless with QPainter:
// the figures above; the route over the still sea (the track, the ports
// docked numbered in order with the time of each, where the hull was lost,
// the end); the reputation average against what wins and loses; the fuel,
// the hull and the money over the voyage's time, with the dockings marked.
// The window shows it and saves it, and `sorvane-chart --log-png` writes it.
#include "display/line_plot.h"
#include "storage/voyage_trace.h"

#include <QFont>
#include <QImage>
#include <QLocale>
#include <QRect>
#include <vector>

// Where each part stands in the picture.
struct LogbookLayout {
    QSize size;
    QRect heading;
    QRect route;  // the sea at one pixel a pixel
    QRect routeKey;
    QRectF reputation, fuel, hull, money;
};
LogbookLayout logbookLayout();

// The four plots as the picture draws them (for the painter and whoever
// reads the picture back).
struct LogbookPlots {
    LinePlot reputation, fuel, hull, money;
};
LogbookPlots logbookPlots(const VoyageTrace &trace, const QLocale &locale = QLocale());

// The point of the picture where a point of the sea is drawn.
QPoint routePoint(QPointF seaPoint);

// The font of the picture's words: its size in pixels, the same on every screen.
QFont logbookFont();

// A place docked at, as the route marks it: a badge with the number of the
// first docking there, and beside it a label with every docking there.
struct PortLabel {
    QPoint at;
    int number = 0;
    QString text;
    QRect box;  // the label's, in the picture; none where it finds no free room
};
std::vector<PortLabel> portLabels(const VoyageTrace &trace, const QLocale &locale = QLocale());

// The voyage's figures as the logbook says them, in the player's language:
// its sea, outcome, average, ports, time and money, and a proved win's medal.
struct LogbookFigure {
    QString name;
    QString value;
};
std::vector<LogbookFigure> logbookFigures(const VoyageTrace &trace, const QLocale &locale = QLocale());

// The time of a tick of the voyage, m:ss in the locale's digits.
QString logbookTime(int ticks, const QLocale &locale = QLocale());

QImage drawLogbook(const VoyageTrace &trace, const QLocale &locale = QLocale());

// What the picture draws on the route, for whoever reads it back.
inline const QColor kTrackColour{255, 214, 0};
inline const QColor kGhostColour{235, 235, 235};
inline const QColor kPortBadgeColour{255, 255, 255};
