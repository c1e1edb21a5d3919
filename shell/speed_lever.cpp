#include "shell/speed_lever.h"

#include "sea/ship.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionSlider>

SpeedLever::SpeedLever(QWidget *parent) : QSlider(Qt::Vertical, parent)
{
    setRange(int(kReverseSpeed), int(kFullSpeed));
    setValue(int(kStartSpeed));  // the ship's speed at start
    setSingleStep(1);
    setPageStep(1);
    setTickPosition(QSlider::TicksBothSides);
    setTickInterval(1);
    // Minimum at the top; Down and Page Down move the lever down.
    setInvertedAppearance(true);
    setInvertedControls(true);
    setFocusPolicy(Qt::StrongFocus);
    // A plain track: no part of it is filled up to the handle.
    QPalette pal = palette();
    pal.setColor(QPalette::Highlight, pal.color(QPalette::Button));
    setPalette(pal);
}

void SpeedLever::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        setValue(value() - 1);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        setValue(value() + 1);
        break;
    case Qt::Key_Home:
        setValue(minimum());
        break;
    case Qt::Key_End:
        setValue(maximum());
        break;
    default:
        event->ignore();  // on to the window: the helm, port and pause keys
        return;
    }
    event->accept();
}

void SpeedLever::paintEvent(QPaintEvent *event)
{
    // Cannot throw: plain painting.
    QSlider::paintEvent(event);
    // The selection from reverse to stop, beside the groove.
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, this);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
    const int span = groove.height() - handle.height();
    auto yOf = [&](int v) {
        return groove.top() + handle.height() / 2 +
               QStyle::sliderPositionFromValue(minimum(), maximum(), v, span, opt.upsideDown);
    };
    const int x = groove.center().x();
    QPainter p(this);
    p.fillRect(QRect(QPoint(x - 1, yOf(int(kReverseSpeed))), QPoint(x + 1, yOf(0))), QColor(0, 0, 160));
}
