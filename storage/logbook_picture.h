#pragma once
// The logbook of one voyage as one picture, drawn headless with QPainter:
// the figures above; the route over the still sea (the track, the ports
// docked numbered in order with the time of each, where the hull was lost,
// the end); the reputation average against what wins and loses; the fuel,
// the hull and the money over the voyage's time, with the dockings marked.
// The window shows it and saves it, and `sorvane-chart --log-png` writes it.
#include "display/line_plot.h"
#include "storage/logbook_route.h"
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

// The font of the picture's words: its size in pixels, the same on every screen.
QFont logbookFont();

// A line of the picture's words in its box, bold or not.
// The logbook's words in the player's language (each source marked where it stands).
QString logbookWords(const char *source);
void drawLogbookText(QPainter &painter, const QRect &box, int flags, const QString &text, bool bold = false);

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

// A win's and a loss's colours: the route's end and the reputation's plot.
inline const QColor kWinColour{20, 150, 60};
inline const QColor kLoseColour{200, 40, 40};
