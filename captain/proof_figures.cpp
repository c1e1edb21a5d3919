#include "captain/proof_figures.h"

#include <cstdio>

namespace {

std::string format(const char *pattern, auto value)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

}  // namespace

ProofFigures proofFigures(const SeaFigures &f)
{
    ProofFigures text;
    const bool won = f.wins > 0;
    text.medianTicks = won ? std::to_string(f.medianTicks) : "-";
    text.leastFuel = won ? format("%.0f", f.fuelMargin) : "-";
    text.leastHull = won ? format("%.0f", f.hullMargin) : "-";
    text.commonLoss = f.commonLoss == Outcome::Won ? "-" : finishName(f.commonLoss);
    text.difficulty = format("%.2f", difficultyOf(f));
    return text;
}
