#include "editor/sea_proof.h"

#include <QMetaObject>
#include <exception>
#include <vector>

SeaProof::SeaProof(QObject *parent) : QObject(parent) {}

SeaProof::~SeaProof()
{
    cancel();
}

void SeaProof::start(const SeaDescription &sea)
{
    cancel();
    running_ = true;
    worker_ = std::jthread([this, chart = chartOf(sea)](std::stop_token stop) { sailAll(stop, chart); });
}

void SeaProof::cancel()
{
    // The worker stops within a tick; what it already queued is dropped
    // when it arrives, since its stop was asked for.
    worker_.request_stop();
    if (worker_.joinable())
        worker_.join();
    running_ = false;
}

void SeaProof::waitForWorker()
{
    if (worker_.joinable())
        worker_.join();
}

void SeaProof::deliver(std::stop_token stop, std::function<void()> what)
{
    QMetaObject::invokeMethod(
        this,
        [stop, what = std::move(what)] {
            if (!stop.stop_requested())
                what();
        },
        Qt::QueuedConnection);
}

void SeaProof::sailAll(std::stop_token stop, QByteArray chartBytes)
{
    // The trial's voyage, captain and pictures are made here and never
    // leave this thread.
    try {
        Chart chart;
        chart.load(chartBytes);
        SeaTrial trial(std::move(chart));
        trial.freshSea(0);  // a sea that cannot be built fails before any seed
        std::vector<TrialVoyage> voyages;
        for (int seed = 1; seed <= kProofSeeds; ++seed) {
            const TrialVoyage voyage = trial.sail(0, std::uint32_t(seed), stop);
            if (stop.stop_requested())
                return;
            voyages.push_back(voyage);
            deliver(stop, [this, seed] { emit progressed(seed, kProofSeeds); });
        }
        SeaProofResult result;
        result.figures = figuresOf(voyages);
        result.difficulty = difficultyOf(result.figures);
        result.marks = difficultyMarks(result.difficulty);
        result.medals = medalTimesOf(result.figures);
        deliver(stop, [this, result] {
            running_ = false;
            emit finished(result);
        });
    } catch (const std::exception &e) {
        deliver(stop, [this, why = QString::fromStdString(e.what())] {
            running_ = false;
            emit failed(why);
        });
    }
}
