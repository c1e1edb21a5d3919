#include "shell/speed_lever.h"

#include "sea/ship.h"

#include <algorithm>

#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionSlider>

// The application's style, with the slider's measures times the zoom.
class SpeedLever::ZoomedStyle : public QProxyStyle {
public:
    int zoom = 1;
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        const int base = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
        case PM_SliderThickness:
        case PM_SliderLength:
        case PM_SliderControlThickness:
        case PM_SliderTickmarkOffset:
            return base * zoom;
        default:
            return base;
        }
    }
};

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

SpeedLever::~SpeedLever() = default;

void SpeedLever::setZoom(int zoom)
{
    zoom = std::max(1, zoom);
    if (zoom == zoom_)
        return;
    zoom_ = zoom;
    if (zoom_ == 1) {
        setStyle(nullptr);  // the application's own, as laid out
        style_.reset();
        return;
    }
    if (!style_)
        style_ = std::make_unique<ZoomedStyle>();
    style_->zoom = zoom_;
    setStyle(style_.get());
    updateGeometry();
    update();
}

void SpeedLever::keyPressEvent(QKeyEvent *event)
{
    const bool sideways = event->key() == Qt::Key_Left || event->key() == Qt::Key_Right;
    if (sideways && sidewaysPassedOn_) {
        event->ignore();  // on to the window: the helm's keys
        return;
    }
    const int before = value();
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
    if (sideways && value() != before)
        emit movedBySidewaysArrow();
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
    // Three pixels wide at 1x, about the groove's centre.
    const int top = yOf(int(kReverseSpeed));
    p.fillRect(QRect(x - zoom_, top, 3 * zoom_, yOf(0) - top + 1), QColor(0, 0, 160));
}
