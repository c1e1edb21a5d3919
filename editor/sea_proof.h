#pragma once
// Proves a sea on a worker thread: the reference captain sails it from seeds
// 1..20 (SeaTrial::sail on a one-map chart made by chartOf), and the figures
// come back to the thread that owns the proof by queued calls. Starting
// again, cancelling or destroying the proof stops the worker between two
// ticks and joins it; nothing of a stopped proof is delivered after that.
#include "captain/medals.h"
#include "captain/sea_trial.h"
#include "charts/sea_description.h"

#include <QObject>
#include <QString>
#include <thread>

struct SeaProofResult {
    SeaFigures figures;
    double difficulty = 0;
    int marks = 0;      // difficultyMarks(difficulty): what a saved sea carries
    MedalTimes medals;  // medalTimesOf(figures): carried too
};

// The seeds a proof sails: 1 to kProofSeeds, as the chart checker does by default.
constexpr int kProofSeeds = 20;

class SeaProof : public QObject {
    Q_OBJECT
public:
    explicit SeaProof(QObject *parent = nullptr);
    ~SeaProof() override;  // cancels and joins

    void start(const SeaDescription &sea);  // cancels any proof running first
    void cancel();                          // no finished() after this for that proof
    bool isRunning() const { return running_; }
    // Blocks until the worker has sailed every seed or stopped; what it found
    // still comes by the queued calls (for tests, and a caller that must wait).
    void waitForWorker();

signals:
    void progressed(int seedsDone, int seedsInAll);
    void finished(const SeaProofResult &result);
    // The sea could not be sailed at all (its chart does not build): why.
    void failed(const QString &why);

private:
    // On the worker: everything it needs is its own.
    void sailAll(std::stop_token stop, QByteArray chart);
    // Runs on the proof's own thread unless the proof was stopped meanwhile.
    void deliver(std::stop_token stop, std::function<void()> what);

    std::jthread worker_;
    bool running_ = false;
};
