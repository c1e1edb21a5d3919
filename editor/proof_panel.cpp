/*
 * Runs the captain's proof of one sea and shows how it goes and what came of it. The panel keeps
 * the sea it was last given and the last finished result; another sea or a new proof drops that
 * result together with the figures on show. A proof starts in prove, and the worker's signals
 * bring showProgress while it runs, then showResult or showFailure. The button is off until there
 * is a sea and while a proof runs.
 */
#include "editor/proof_panel.h"

#include "captain/proof_figures.h"
#include "rules/medal_words.h"

#include <QFormLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Made without a parent: the form layout hands the label to the panel once it is part of the
// panel's own layout.
QLabel *figureLabel(const char *name)
{
    auto *label = new QLabel;
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

ProofPanel::ProofPanel(QWidget *parent)
    : QWidget(parent), proveButton_(new QPushButton(tr("&Prove It"))), progressBar_(new QProgressBar),
      winsLabel_(figureLabel("winsLabel")), medianLabel_(figureLabel("medianLabel")),
      fuelLabel_(figureLabel("fuelLabel")), hullLabel_(figureLabel("hullLabel")), lossLabel_(figureLabel("lossLabel")),
      difficultyLabel_(figureLabel("difficultyLabel")), medalsLabel_(figureLabel("medalsLabel")),
      noteLabel_(figureLabel("proofNoteLabel"))
{
    proveButton_->setObjectName("proveButton");
    proveButton_->setEnabled(false);  // until there is a sea
    progressBar_->setObjectName("proofProgress");
    progressBar_->setRange(0, kProofSeeds);
    progressBar_->setValue(0);
    // Qt fills in %v with the value and %m with the maximum: 7 done of 20 reads "7 of 20 seeds".
    progressBar_->setFormat(tr("%v of %m seeds"));
    noteLabel_->setWordWrap(true);
    // The note can carry a failure's reason, which is not to be read as HTML.
    noteLabel_->setTextFormat(Qt::PlainText);
    auto *figures = new QFormLayout;
    figures->addRow(tr("Wins:"), winsLabel_);
    figures->addRow(tr("Median ticks of a win:"), medianLabel_);
    figures->addRow(tr("Least fuel:"), fuelLabel_);
    figures->addRow(tr("Least hull:"), hullLabel_);
    figures->addRow(tr("Lost most to:"), lossLabel_);
    figures->addRow(tr("Difficulty:"), difficultyLabel_);
    figures->addRow(tr("Medals:"), medalsLabel_);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(proveButton_);
    layout->addWidget(progressBar_);
    layout->addLayout(figures);
    layout->addWidget(noteLabel_);
    layout->addStretch();
    // The argument refers into sea_ itself, so prove must not reset sea_ while it still needs the
    // argument; assigning the sea to itself leaves it as it was.
    connect(proveButton_, &QPushButton::clicked, this, [this] {
        if (sea_)
            prove(*sea_);
    });
    connect(&proof_, &SeaProof::progressed, this, &ProofPanel::showProgress);
    connect(&proof_, &SeaProof::finished, this, &ProofPanel::showResult);
    connect(&proof_, &SeaProof::failed, this, &ProofPanel::showFailure);
}

void ProofPanel::prove(const SeaDescription &sea)
{
    proof_.cancel();
    sea_ = sea;
    result_.reset();
    clearFigures();
    // Set after clearFigures, which empties the note too.
    noteLabel_->setText(tr("The captain is sailing this sea\u2026"));
    proveButton_->setEnabled(false);
    proof_.start(sea);
}

// Only a sea that differs in more than its name cancels the proof and drops its result.
void ProofPanel::setSea(const SeaDescription &sea)
{
    if (sea_ == sea)
        return;  // nothing changed (an undo back to it, a selection): the proof stands
    if (sea_) {
        // The name is no part of what a proof sails: a renamed sea stands proved.
        SeaDescription renamed = *sea_;
        // With the new name put in, the whole descriptions are compared: "Reef" renamed "Cove"
        // comes out equal and keeps its figures, but a rock moved as well makes them differ.
        renamed.name = sea.name;
        if (renamed == sea) {
            sea_ = sea;
            return;
        }
    }
    proof_.cancel();
    sea_ = sea;
    result_.reset();
    clearFigures();
    // A proof just cancelled had turned the button off.
    proveButton_->setEnabled(true);
}

// Clears only what is shown; prove and setSea reset result_ themselves.
void ProofPanel::clearFigures()
{
    progressBar_->setValue(0);
    for (QLabel *label :
         {winsLabel_, medianLabel_, fuelLabel_, hullLabel_, lossLabel_, difficultyLabel_, medalsLabel_, noteLabel_})
        label->clear();
}

void ProofPanel::showProgress(int seedsDone, int seedsInAll)
{
    // The maximum goes first, since QProgressBar ignores a value outside its range.
    progressBar_->setMaximum(seedsInAll);
    progressBar_->setValue(seedsDone);
}

// The common loss may be absent, which reads "Out of time"; Won takes the checker's own text, and
// another outcome takes its label.
void ProofPanel::showResult(const SeaProofResult &result)
{
    result_ = result;
    const SeaFigures &f = result.figures;
    const ProofFigures text = proofFigures(f);
    // Fills the bar whatever count was reported last.
    progressBar_->setValue(progressBar_->maximum());
    winsLabel_->setText(tr("%1 of %2").arg(f.wins).arg(f.seeds));
    medianLabel_->setText(QString::fromStdString(text.medianTicks));
    fuelLabel_->setText(QString::fromStdString(text.leastFuel));
    hullLabel_->setText(QString::fromStdString(text.leastHull));
    // The checker's choice of loss, in the player's words.
    if (f.commonLoss == Outcome::Won)
        lossLabel_->setText(QString::fromStdString(text.commonLoss));
    else
        lossLabel_->setText(f.commonLoss ? outcomeLabel(*f.commonLoss) : tr("Out of time"));
    difficultyLabel_->setText(QString::fromStdString(text.difficulty));
    // Bronze is any win; a sea the captain does not prove has no other medal.
    medalsLabel_->setText(result.medals.isProved() ? medalTimesLine(result.medals) : QStringLiteral("-"));
    // A share of exactly kProvedShare counts as proved.
    noteLabel_->setText(f.winShare() >= kProvedShare
                            ? tr("Proved: the captain wins this sea often enough.")
                            : tr("Not proved: the captain wins this sea on fewer than %1 % of the seeds.")
                                  .arg(int(kProvedShare * 100)));
    proveButton_->setEnabled(true);
    // Sent last, so a slot that calls result() already finds this proof.
    emit proved(result);
}

// result_ needs no reset here: prove emptied it before the start.
void ProofPanel::showFailure(const QString &why)
{
    clearFigures();
    noteLabel_->setText(tr("This sea cannot be sailed: %1").arg(why));
    proveButton_->setEnabled(true);
}
