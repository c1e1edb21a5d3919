#pragma once
// The totals as the chart checker prints them: a table of the figures per
// sea and over all seas, then the series the game's plots draw. Plain
// English and fixed formats (m:ss, h:mm:ss at sea, ISO dates), the same on
// every machine.
#include "storage/voyage_totals.h"

#include <string>
#include <vector>

std::vector<std::string> totalsLines(const VoyageTotals &totals);
