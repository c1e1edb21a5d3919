/*
 * Sails a log again from a timer. Changes of speed, pause or waiting go through schedule(), the
 * only place that starts the timer; moves through the log end in report(), which stops it and
 * signals the outcome once the resail is over. stepped() goes out first, so listeners see the last
 * tick before the outcome.
 */
#include "session/replay.h"

#include "session/time_sailed.h"
#include "storage/voyage_check.h"

#include <QCoreApplication>
#include <QLocale>

// log_ is declared before seeking_, so it is already filled when the resail is built from it; the
// parameter has been moved from by then.
Replay::Replay(Voyage &voyage, PlayerCommands &hands, VoyageLog log, QObject *parent)
    : QObject(parent), log_(std::move(log)), seeking_(std::make_unique<SeekingResail>(voyage, log_, hands))
{
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Replay::beat);
}

Replay::~Replay() = default;

void Replay::start()
{
    seeking_->begin();
    schedule();
    report();  // a log with nothing to sail is over at once
}

void Replay::faster()
{
    speed_ = std::min(speed_ * 2, kFastest);
    schedule();
}

void Replay::slower()
{
    // At speed 1 the halving gives 0, which the floor lifts back to 1, so schedule() never divides
    // by zero.
    speed_ = std::max(speed_ / 2, 1);
    schedule();
}

void Replay::setPaused(bool paused)
{
    paused_ = paused;
    schedule();
}

void Replay::setWaiting(bool waiting)
{
    if (waiting == waiting_)
        return;  // the beat keeps its phase
    waiting_ = waiting;
    schedule();
}

void Replay::jumpToEnd()
{
    seeking_->resail().sailTo(log_.lastTick());
    emit stepped();
    report();
}

void Replay::seekTo(int tick)
{
    seeking_->seek(tick);
    unproved_.clear();  // said again if the end is reached
    emit stepped();
    // If the seek leaves the log unfinished, this restarts the timer that report() stopped at the
    // end.
    schedule();
    report();
}

void Replay::schedule()
{
    if (paused_ || waiting_ || isOver()) {
        timer_.stop();
        return;
    }
    // Starting a running timer restarts it, so a new speed counts from now, not after the old
    // interval.
    timer_.start(kTickIntervalMs / speed_);
}

void Replay::beat()
{
    seeking_->resail().step();
    emit stepped();
    report();
}

void Replay::report()
{
    if (!isOver())
        return;
    timer_.stop();
    if (resail().status() == Resail::Status::Desync) {
        emit desynced(resail().desyncTick());
        return;
    }
    // The outcome shown is the one sailed: a file's end line alone proves nothing.
    unproved_ = unprovedSentence(log_, resail());
    emit ended();
}

QString Replay::statusText() const
{
    const QLocale locale;
    QString text = tr("Replay %1\u00d7 \u00b7 %2 of %3")
                       .arg(speed_)
                       .arg(timeSailed(resail().tick(), locale), timeSailed(log_.lastTick(), locale));
    if (paused_)
        text += QString::fromUtf8("  \u00b7  ") + tr("Paused");
    return text;
}

QString Replay::whyItStopped(const Resail &resail)
{
    if (!resail.misfit().isEmpty())
        return resail.misfit();
    const int tick = resail.desyncTick();
    return QCoreApplication::translate("MainWindow", "This voyage no longer fits this Sorvane at %1 (tick %2).")
        .arg(timeSailed(tick, QLocale()))
        .arg(tick);
}
