#include "tools/chart_report.h"

#include "captain/proof_figures.h"

#include <cstdio>

namespace {

std::string format(const char *pattern, auto... values)
{
    char line[512];
    std::snprintf(line, sizeof line, pattern, values...);
    return line;
}

}  // namespace

std::vector<std::string> surveyLines(int map, const SeaSurvey &survey)
{
    std::vector<std::string> lines;
    const std::string head = "map " + std::to_string(map) + ": warning: ";
    for (const SurveyNote &n : survey.notes) {
        // Islands come first among the objects, then rocks: each is named by
        // its place in its own list of the chart.
        const bool island = n.object < survey.islands;
        const int number = island ? n.object : n.object - survey.islands;
        switch (n.kind) {
        case SurveyNote::Kind::FewIslands:
            lines.push_back(head +
                            format("%d island(s): the sea can never be won (no second port pays)", survey.islands));
            break;
        case SurveyNote::Kind::NoFirstHop:
            lines.push_back(head + format("no port lies within %.0f px of the start at (%.0f, %.0f): the start "
                                          "fuel reaches none",
                                          kFirstHop, n.x, n.y));
            break;
        case SurveyNote::Kind::OutOfReach:
            lines.push_back(head + format("port %d at (%.0f, %.0f) is out of reach: no chain of hops (%.0f px from "
                                          "the start, then %.0f px on a full tank) leads there",
                                          number, n.x, n.y, kFirstHop, kFullHop));
            break;
        case SurveyNote::Kind::UnderRock:
            lines.push_back(head + format("island %d at (%.0f, %.0f) lies under rock %d: every stay there costs hull",
                                          number, n.x, n.y, n.rock - survey.islands));
            break;
        case SurveyNote::Kind::Outside:
            lines.push_back(head + format("%s %d at (%.0f, %.0f) starts outside the sea: it will drift",
                                          island ? "island" : "rock", number, n.x, n.y));
            break;
        }
    }
    if (survey.unlisted > 0)
        lines.push_back(head + format("and %d more like these", survey.unlisted));
    if (!survey.reachSurveyed)
        lines.push_back("map " + std::to_string(map) +
                        format(": note: more than %d islands: their reach is not surveyed", kMostSurveyedPorts));
    return lines;
}

std::string proofHeading(int nameWidth)
{
    return format("map  %-*s  wins   median  fuel  hull  lost most to  difficulty", nameWidth, "sea");
}

std::string proofRow(int map, const std::string &name, int nameWidth, const SeaFigures &f)
{
    const ProofFigures text = proofFigures(f);
    return format("%3d  %-*s  %2d/%-2d  %6s  %4s  %4s  %-12s  %10s", map, nameWidth, name.c_str(), f.wins, f.seeds,
                  text.medianTicks.c_str(), text.leastFuel.c_str(), text.leastHull.c_str(), text.commonLoss.c_str(),
                  text.difficulty.c_str());
}
