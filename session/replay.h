#pragma once
// Watching a recorded voyage: the voyage sails it again, a tick at each beat
// of its own timer, at 1x, 2x, 4x or 8x the game's pace; it pauses, seeks
// to any tick (back and forth), jumps to the end, and stops for good at a
// hash that differs.
#include "rules/seek.h"

#include <QObject>
#include <QTimer>
#include <memory>

class Replay : public QObject {
    Q_OBJECT
public:
    static constexpr int kFastest = 8;  // 1x, 2x, 4x, 8x

    // hands: how the log's commands are given (and shown).
    Replay(Voyage &voyage, PlayerCommands &hands, VoyageLog log, QObject *parent = nullptr);
    ~Replay() override;

    // Begins the log's game and the beats; throws ChartError when its sea
    // cannot be built.
    void start();
    void faster();
    void slower();
    int speed() const { return speed_; }
    bool canGoFaster() const { return speed_ < kFastest; }
    bool canGoSlower() const { return speed_ > 1; }
    void setPaused(bool paused);
    bool isPaused() const { return paused_; }
    // While the window waits (a dialog or a menu is open) no beat comes; it
    // is no pause: the status does not say so.
    void setWaiting(bool waiting);
    // Sails the rest at once.
    void jumpToEnd();
    // Stands at this tick of the log at once (kept within it), as sailing
    // there from the start leaves it; the beats go on from there.
    void seekTo(int tick);
    int lastTick() const { return log_.lastTick(); }
    const VoyageLog &log() const { return log_; }

    bool isOver() const { return resail().status() != Resail::Status::Sailing; }
    const Resail &resail() const { return seeking_->resail(); }
    // "Replay 4× · 1:23 of 5:40"
    QString statusText() const;
    // Once the whole log is sailed: what it leaves unproved (an end it
    // claims and never reaches, commands after its last hash), or empty.
    const QString &unproved() const { return unproved_; }
    // Why a re-sailed log stopped short, for the player: the line that does
    // not fit, or the tick where a hash differs.
    static QString whyItStopped(const Resail &resail);

signals:
    void stepped();  // a tick was sailed
    void ended();    // the whole log was sailed
    void desynced(int tick);

private:
    void beat();
    void schedule();
    void report();

    VoyageLog log_;
    std::unique_ptr<SeekingResail> seeking_;
    QTimer timer_;
    int speed_ = 1;
    bool paused_ = false, waiting_ = false;
    QString unproved_;
};
