#pragma once
// The survey's notes in words: one sentence a note, as the chart checker
// prints them and the sea editor lists them (translated where a catalogue
// is loaded; the checker loads none and prints English).
#include "charts/sea_survey.h"

#include <QString>
#include <QStringList>

// The note's sentence, e.g. "island 1 at (150, 60) lies under rock 0: every
// stay there costs hull". Islands and rocks are named by their place in
// their own list of the chart.
QString surveyNoteText(const SeaSurvey &survey, const SurveyNote &note);
// Every note's sentence, then those of the notes left out and of a reach not
// surveyed, each with its kind of line ("warning" or "note").
struct SurveyLine {
    bool warning = true;
    QString text;
};
std::vector<SurveyLine> surveyLineTexts(const SeaSurvey &survey);
