#pragma once
// The frame timer: paced to the screen's refresh, it fires at the next
// refresh after a frame was asked for, and only while it is on and the
// application is active; with nothing asked for it does not wake at all.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class FrameTimer : public QObject {
    Q_OBJECT
public:
    explicit FrameTimer(QObject *parent);
    void setEnabled(bool on);
    // A frame is wanted: fires once, at the next refresh.
    void request();
    // The frame asked for was drawn some other way: no firing for it.
    void cancel();

signals:
    void fired();
    // The application has become the active one again.
    void activated();

private:
    void schedule();
    void fire();

    QTimer timer_;
    QElapsedTimer clock_;
    double period_ = 1000.0 / 60;
    bool enabled_ = false, pending_ = false;
};
