/*
 * Looks up an outcome's texts in the player's language, each under the context its table entry was
 * marked with.
 */
#include "rules/outcome.h"

#include <QCoreApplication>

static_assert(kOutcomes[0].outcome == Outcome::Won && kOutcomes[3].outcome == Outcome::LostFuel,
              "the table stands in the order of Outcome");

QString outcomeSentence(Outcome outcome)
{
    return QCoreApplication::translate("Voyage", factsOf(outcome).sentence);
}

QString outcomeLabel(Outcome outcome)
{
    return QCoreApplication::translate("Outcome", factsOf(outcome).label);
}
