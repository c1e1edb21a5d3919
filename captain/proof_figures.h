#pragma once
// A proof's figures in the chart checker's words, each on its own: the
// numbers rounded as its table prints them, "-" where a figure has no value.
// The checker's table and the editor's proof panel both show these.
#include "captain/sea_trial.h"

#include <cstdio>
#include <string>

// printf's formatting into a string, as the chart checker prints its lines.
std::string printed(const char *pattern, auto... values)
{
    char line[512];
    std::snprintf(line, sizeof line, pattern, values...);
    return line;
}

struct ProofFigures {
    std::string medianTicks;  // of a win; "-" without any
    std::string leastFuel;    // the least fuel and hull over the wins; "-" without any
    std::string leastHull;
    std::string commonLoss;  // the checker's word for the most common way to lose; "-" when none was lost
    std::string difficulty;  // two decimals
};

ProofFigures proofFigures(const SeaFigures &figures);
