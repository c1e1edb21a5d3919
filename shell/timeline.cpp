#include "shell/timeline.h"

#include "rules/pace.h"
#include "session/time_sailed.h"
#include "shell/accessible_value.h"

#include <QLocale>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOptionSlider>

namespace {

// A click beside the handle, and Page Up and Down, go ten seconds; the
// arrows (when it has the focus) one.
constexpr int kPageSeconds = 10;
constexpr int kMarkLength = 5;  // a docking's mark under the groove, in pixels

}  // namespace

Timeline::Timeline(int lastTick, std::vector<int> dockings, QWidget *parent)
    : QSlider(Qt::Horizontal, parent), dockings_(std::move(dockings)),
      value_(new AccessibleValue(this, QAccessible::Slider, 0, lastTick))
{
    setObjectName("timeline");
    setAccessibleName(tr("Timeline"));
    setRange(0, lastTick);
    setSingleStep(kTicksPerSecond);
    setPageStep(kPageSeconds * kTicksPerSecond);
    setFocusPolicy(Qt::StrongFocus);  // Tab reaches it too, for a screen reader
    describe();
    connect(this, &QSlider::valueChanged, this, [this](int tick) {
        describe();
        emit seekRequested(tick);
    });
}

void Timeline::showTick(int tick)
{
    const QSignalBlocker quiet(this);
    setValue(tick);
    describe();
}

void Timeline::describe()
{
    const QLocale locale;
    value_->set(tr("%1 of %2").arg(timeSailed(value(), locale), timeSailed(maximum(), locale)), value());
}

void Timeline::paintEvent(QPaintEvent *event)
{
    // Cannot throw: plain painting.
    QSlider::paintEvent(event);
    if (dockings_.empty() || maximum() <= 0)
        return;
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, this);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
    const int span = groove.width() - handle.width();
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    const int top = std::min(height() - kMarkLength, groove.center().y() + handle.height() / 2);
    for (const int tick : dockings_) {
        const int x = groove.left() + handle.width() / 2 +
                      QStyle::sliderPositionFromValue(minimum(), maximum(), tick, std::max(span, 0));
        painter.drawLine(x, top, x, top + kMarkLength);
    }
}
