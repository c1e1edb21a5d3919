#include "shell/gauge.h"

#include "shell/contrast.h"

#include <QPainter>
#include <QtMath>
#include <algorithm>

Gauge::Gauge(QWidget *parent, Kind kind, int minValue, int maxValue, bool border)
    : QWidget(parent), kind_(kind), min_(minValue), max_(maxValue), border_(border)
{
    value_ = std::clamp(0, min_, max_);
}

void Gauge::setValue(int value)
{
    value = std::clamp(value, min_, max_);
    if (value == value_)
        return;
    value_ = value;
    update();
}

QList<int> Gauge::marks() const
{
    QList<int> values;
    for (int i = 0; i <= kDialSteps; ++i)
        values << min_ + (max_ - min_) * i / kDialSteps;
    return values;
}

void Gauge::setZoom(int zoom)
{
    zoom_ = std::max(1, zoom);
    update();
}

void Gauge::paintEvent(QPaintEvent *)
{
    // Cannot throw: plain painting of the value. Drawn as laid out, scaled
    // by the zoom: the bar and the border in whole blocks, the dial smooth.
    QPainter p(this);
    p.scale(zoom_, zoom_);
    QRect r(0, 0, width() / zoom_, height() / zoom_);
    // Black on white; the bar's black, which meets the panel, stands out of a dark one.
    const QColor ink = readableOn(Qt::black, parentWidget() ? parentWidget()->palette().color(QPalette::Window)
                                                            : palette().color(QPalette::Window));
    if (border_) {
        p.fillRect(r, ink);
        r.adjust(1, 1, -1, -1);
    }
    p.fillRect(r, Qt::white);
    const double share = double(value_ - min_) / (max_ - min_);
    if (kind_ == VerticalBar) {
        const int h = qRound(r.height() * share);
        p.fillRect(QRect(r.left(), r.bottom() - h + 1, r.width(), h), ink);
        return;
    }
    // The dial is the upper half of an ellipse standing on the bottom edge.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    const QPointF centre(r.center().x() + 0.5, r.bottom());
    const double rx = r.width() / 2.0 - 1, ry = r.height() - 2.0;
    p.drawArc(QRectF(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry), 0, 180 * 16);
    for (int i = 0; i <= kDialSteps; ++i) {
        const double a = M_PI * i / kDialSteps;
        const QPointF dir(std::cos(a) * rx, -std::sin(a) * ry);
        p.drawLine(centre + dir * 0.85, centre + dir);
    }
    const double a = M_PI * (1 - share);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(centre, centre + QPointF(std::cos(a) * (rx - 3), -std::sin(a) * (ry - 3)));
}
