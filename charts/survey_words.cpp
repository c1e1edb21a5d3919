/*
 * Puts the findings of a sea survey into translated sentences. surveyLineTexts walks the notes in
 * their stored order, has surveyNoteText word each one, and then adds closing lines for what the
 * survey left out. Both need the survey itself as well as its notes: a note holds an index into
 * the sea's objects, while the sentences number islands and rocks separately, each from 0.
 */
#include "charts/survey_words.h"

#include <QCoreApplication>

namespace {

QString whole(double value)
{
    // Fixed notation without decimals rounds: 149.6 becomes "150".
    return QString::number(value, 'f', 0);
}

}  // namespace

QString surveyNoteText(const SeaSurvey &survey, const SurveyNote &n)
{
    // Islands come first among the objects, then rocks.
    const bool island = n.object < survey.islands;
    // With 3 islands, object 2 is island 2 and object 4 is rock 1. A note on the whole sea has
    // object -1, and its sentence does not use this number.
    const int number = island ? n.object : n.object - survey.islands;
    switch (n.kind) {
    case SurveyNote::Kind::FewIslands:
        return QCoreApplication::translate("SeaSurvey", "%n island(s): the sea can never be won (no second port pays)",
                                           nullptr, survey.islands);
    case SurveyNote::Kind::NoFirstHop:
        return QCoreApplication::translate(
                   "SeaSurvey", "no port lies within %1 px of the start at (%2, %3): the start fuel reaches none")
            .arg(whole(kFirstHop), whole(n.x), whole(n.y));
    case SurveyNote::Kind::OutOfReach:
        return QCoreApplication::translate(
                   "SeaSurvey",
                   "port %1 at (%2, %3) is out of reach: no chain of hops (%4 px from the start, then %5 px on a "
                   "full tank) leads there")
            .arg(QString::number(number), whole(n.x), whole(n.y), whole(kFirstHop), whole(kFullHop));
    case SurveyNote::Kind::UnderRock:
        return QCoreApplication::translate("SeaSurvey",
                                           "island %1 at (%2, %3) lies under rock %4: every stay there costs hull")
            .arg(QString::number(number), whole(n.x), whole(n.y), QString::number(n.rock - survey.islands));
    case SurveyNote::Kind::Outside:
        return (island ? QCoreApplication::translate("SeaSurvey",
                                                     "island %1 at (%2, %3) starts outside the sea: it will drift")
                       : QCoreApplication::translate("SeaSurvey",
                                                     "rock %1 at (%2, %3) starts outside the sea: it will drift"))
            .arg(QString::number(number), whole(n.x), whole(n.y));
    }
    return {};
}

std::vector<SurveyLine> surveyLineTexts(const SeaSurvey &survey)
{
    std::vector<SurveyLine> lines;
    for (const SurveyNote &n : survey.notes)
        lines.push_back({true, surveyNoteText(survey, n)});
    // One total over the kinds: 25 ports out of reach and 22 islands under rocks leave 5 + 2 = 7
    // notes unlisted.
    if (survey.unlisted > 0)
        lines.push_back(
            {true, QCoreApplication::translate("SeaSurvey", "and %1 more like these").arg(survey.unlisted)});
    // This line is a note, not a warning: it tells of a check that was skipped, not of something
    // found in the sea.
    if (!survey.reachSurveyed)
        lines.push_back(
            {false, QCoreApplication::translate("SeaSurvey", "more than %1 islands: their reach is not surveyed")
                        .arg(kMostSurveyedPorts)});
    return lines;
}
