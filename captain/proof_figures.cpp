/*
 * The win figures are printed only when there is a win, Outcome::Won stands for no common loss,
 * and the difficulty always gets a number.
 */
#include "captain/proof_figures.h"

ProofFigures proofFigures(const SeaFigures &f)
{
    ProofFigures text;
    const bool won = f.wins > 0;
    text.medianTicks = won ? std::to_string(f.medianTicks) : "-";
    text.leastFuel = won ? printed("%.0f", f.fuelMargin) : "-";
    text.leastHull = won ? printed("%.0f", f.hullMargin) : "-";
    text.commonLoss = f.commonLoss == Outcome::Won ? "-" : finishName(f.commonLoss);
    text.difficulty = printed("%.2f", difficultyOf(f));
    return text;
}
