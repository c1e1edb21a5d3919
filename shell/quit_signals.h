#pragma once
// The ends the desktop asks for: SIGTERM (a logout, a shutdown), SIGINT and
// SIGHUP. Each is turned into quitRequested() on the event loop, so the
// window closes as Quit does (the voyage kept to resume, the records saved)
// instead of the process dying with what it had not yet written.
#include <QObject>

class QSocketNotifier;

class QuitSignals : public QObject {
    Q_OBJECT

public:
    // Takes over the three signals for the process; one at a time.
    explicit QuitSignals(QObject *parent = nullptr);
    ~QuitSignals() override;

signals:
    void quitRequested(int signal);

private:
    void readSignal();

    QSocketNotifier *notifier_ = nullptr;
};
