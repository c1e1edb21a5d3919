/*
 * Turns requests for a frame into single firings aligned to the screen's refresh. A request only
 * marks a frame as pending; schedule() arms the timer when the timer is enabled and the
 * application active, and is run again whenever one of these changes. A request made while off or
 * inactive is therefore kept, not lost.
 */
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
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive && enabled_)
            emit activated();
        schedule();
    });
    // A missing screen or a rate below 20 keeps the default of 60 a second.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        if (screen->refreshRate() >= 20)
            period_ = 1000.0 / screen->refreshRate();
    clock_.start();
}

void FrameTimer::setEnabled(bool on)
{
    enabled_ = on;
    schedule();
}

void FrameTimer::request()
{
    pending_ = true;
    schedule();
}

void FrameTimer::cancel()
{
    pending_ = false;
    timer_.stop();
}

void FrameTimer::schedule()
{
    if (!enabled_ || !pending_ || QGuiApplication::applicationState() != Qt::ApplicationActive) {
        timer_.stop();
        return;
    }
    if (timer_.isActive())
        return;
    // The next refresh on a grid of whole periods: frames stay even without
    // spinning the event loop.
    const double now = clock_.nsecsElapsed() / 1e6;
    // With a period of 20 ms and now at 47, the next grid point is 60, so the wait is 13 ms.
    const double next = std::ceil(now / period_) * period_;
    timer_.start(std::max(0, int(std::lround(next - now))));
}

void FrameTimer::fire()
{
    // Cleared before the signal, so a slot that asks for another frame is heard.
    pending_ = false;
    emit fired();
}
