#pragma once
// The frame timer: fires once per screen refresh while it is on and the
// application is active, aiming at deadlines so that frames stay even
// without spinning the event loop.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class FrameTimer : public QObject {
    Q_OBJECT
public:
    explicit FrameTimer(QObject *parent);
    void setEnabled(bool on);

signals:
    void fired();

private:
    void schedule();
    void fire();

    QTimer timer_;
    QElapsedTimer clock_;
    double period_ = 1000.0 / 60;
    double next_ = 0;
    bool enabled_ = false;
};
