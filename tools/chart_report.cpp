/*
 * Turns the results of a chart check into lines of text and hands them back, leaving the output to
 * the caller. The proof's table is built from a heading and separate rows, so both must be given
 * the same nameWidth to line up.
 */
#include "tools/chart_report.h"

#include "captain/proof_figures.h"
#include "charts/survey_words.h"
#include "rules/medal_words.h"

std::vector<std::string> surveyLines(int map, const SeaSurvey &survey)
{
    std::vector<std::string> lines;
    const std::string head = "map " + std::to_string(map) + ": ";
    for (const SurveyLine &line : surveyLineTexts(survey))
        lines.push_back(head + (line.warning ? "warning: " : "note: ") + line.text.toStdString());
    return lines;
}

std::string proofHeading(int nameWidth)
{
    // The gaps match the widths in proofRow: wins takes five places there, as in " 7/50", so three
    // spaces follow the word here. Change both formats together.
    return printed("map  %-*s  wins   median  fuel  hull  lost most to  difficulty", nameWidth, "sea");
}

std::string proofRow(int map, const std::string &name, int nameWidth, const SeaFigures &f)
{
    const ProofFigures text = proofFigures(f);
    // The name is padded but never cut, so one longer than nameWidth pushes the rest of its row to
    // the right.
    return printed("%3d  %-*s  %2d/%-2d  %6s  %4s  %4s  %-12s  %10s", map, nameWidth, name.c_str(), f.wins, f.seeds,
                   text.medianTicks.c_str(), text.leastFuel.c_str(), text.leastHull.c_str(), text.commonLoss.c_str(),
                   text.difficulty.c_str());
}

std::string medalsLine(const std::string &name, const MedalTimes &times)
{
    // Without a proof the times are not printed at all, and bronze remains since any win earns it.
    if (!times.isProved())
        return name + ": bronze any win, no silver or gold (not proved)";
    const auto time = [](int ticks) {
        return std::to_string(ticks) + " ticks (" + medalClock(ticks).toStdString() + ")";
    };
    return name + ": bronze any win, silver " + time(times.silverTicks) + ", gold " + time(times.goldTicks);
}
