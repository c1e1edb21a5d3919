/*
 * Plays a log back through a Resail, one tick per timer beat. Changes of speed, pause and waiting
 * all end in schedule(), which decides whether the timer runs and how fast. A beat and a jump both
 * emit stepped() first and then call report(), which stops the timer and emits the closing signal
 * once the resail is over.
 */
#include "shell/playback.h"

#include "shell/hall_of_fame_dialog.h"

#include <QLocale>

Playback::Playback(Voyage &voyage, PlayerCommands &hands, VoyageLog log, QObject *parent)
    : QObject(parent), log_(std::move(log)), resail_(std::make_unique<Resail>(voyage, log_, hands))
{
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Playback::beat);
}

Playback::~Playback() = default;

void Playback::start()
{
    resail_->begin();
    schedule();
}

void Playback::faster()
{
    speed_ = std::min(speed_ * 2, kFastest);
    schedule();
}

void Playback::slower()
{
    // Integer halving takes 1 to 0; the floor of 1 also keeps the division in schedule() from
    // dividing by zero.
    speed_ = std::max(speed_ / 2, 1);
    schedule();
}

void Playback::setPaused(bool paused)
{
    paused_ = paused;
    schedule();
}

void Playback::setWaiting(bool waiting)
{
    if (waiting == waiting_)
        return;  // the beat keeps its phase
    waiting_ = waiting;
    schedule();
}

void Playback::jumpToEnd()
{
    resail_->sailTo(log_.lastTick());
    emit stepped();
    report();
}

void Playback::schedule()
{
    if (paused_ || waiting_ || isOver()) {
        timer_.stop();
        return;
    }
    // Starting a running QTimer again restarts its interval, so a speed change counts from now.
    timer_.start(kTickIntervalMs / speed_);
}

void Playback::beat()
{
    resail_->step();
    emit stepped();
    report();
}

void Playback::report()
{
    if (!isOver())
        return;
    timer_.stop();
    if (resail_->status() == Resail::Status::Desync)
        emit desynced(resail_->desyncTick());
    else
        emit ended();
}

QString Playback::statusText() const
{
    const QLocale locale;
    QString text = tr("Replay %1\u00d7 \u00b7 %2 of %3")
                       .arg(speed_)
                       .arg(HallOfFameDialog::timeSailed(resail_->tick(), locale),
                            HallOfFameDialog::timeSailed(log_.lastTick(), locale));
    if (paused_)
        text += QString::fromUtf8("  \u00b7  ") + tr("Paused");
    return text;
}
