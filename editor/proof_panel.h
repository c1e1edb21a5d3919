#pragma once
// The editor's proof of its sea: a "Prove It" button, a progress bar over
// the seeds, and the figures as the chart checker prints them (wins of 20,
// the median ticks of a win, the least fuel and hull, the most common way to
// lose, the difficulty score, the medals' times). The proof runs on a worker (SeaProof), so the
// editor stays usable; a change of the sea cancels it and clears the figures.
#include "editor/sea_proof.h"

#include <QWidget>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;

class ProofPanel : public QWidget {
    Q_OBJECT
public:
    explicit ProofPanel(QWidget *parent = nullptr);

    void prove(const SeaDescription &sea);  // also what its button does, with the sea given by setSea
    // The sea changed: a proof under way is cancelled, the figures cleared
    // (the same sea again changes nothing).
    void setSea(const SeaDescription &sea);
    std::optional<SeaProofResult> result() const { return result_; }  // the last finished proof of the current sea
    bool isProving() const { return proof_.isRunning(); }

signals:
    void proved(const SeaProofResult &result);

private:
    void showProgress(int seedsDone, int seedsInAll);
    void showResult(const SeaProofResult &result);
    void showFailure(const QString &why);
    void clearFigures();

    SeaProof proof_;
    std::optional<SeaDescription> sea_;
    std::optional<SeaProofResult> result_;
    QPushButton *proveButton_;
    QProgressBar *progressBar_;
    QLabel *winsLabel_, *medianLabel_, *fuelLabel_, *hullLabel_, *lossLabel_, *difficultyLabel_, *medalsLabel_,
        *noteLabel_;
};
