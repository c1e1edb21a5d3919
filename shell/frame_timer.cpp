#include "shell/frame_timer.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

FrameTimer::FrameTimer(QObject *parent) : QObject(parent)
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &FrameTimer::fire);
    // Frames only while the application is the active one.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this] { schedule(); });
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        if (screen->refreshRate() >= 20)
            period_ = 1000.0 / screen->refreshRate();
    clock_.start();
}

void FrameTimer::setEnabled(bool on)
{
    enabled_ = on;
    next_ = clock_.nsecsElapsed() / 1e6;
    schedule();
}

void FrameTimer::schedule()
{
    if (!enabled_ || QGuiApplication::applicationState() != Qt::ApplicationActive) {
        timer_.stop();
        return;
    }
    const double now = clock_.nsecsElapsed() / 1e6;
    if (next_ < now - period_)  // fell behind (a dialog, a hold): start afresh
        next_ = now;
    timer_.start(std::max(0, int(std::lround(next_ - now))));
}

void FrameTimer::fire()
{
    next_ += period_;
    emit fired();
    schedule();
}
