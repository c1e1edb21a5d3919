#pragma once
// The chart checker's words: a sea's warnings, and the table of a proof.
#include "captain/sea_trial.h"
#include "charts/sea_survey.h"
#include "rules/medal.h"

#include <string>
#include <vector>

// The survey's notes of map `map`, one line each: "map N: warning: ...".
std::vector<std::string> surveyLines(int map, const SeaSurvey &survey);

// The proof's table: a heading, then a row a map as it is proved.
std::string proofHeading(int nameWidth);
std::string proofRow(int map, const std::string &name, int nameWidth, const SeaFigures &figures);

// A sea's medals, one line: "NAME: bronze any win, silver T ticks (m:ss), gold
// T ticks (m:ss)", or that it has no silver and gold when it is not proved.
std::string medalsLine(const std::string &name, const MedalTimes &times);
