/*
 * Pausing reads and sets the voyage's own flag, so no copy of it is kept here to fall out of step.
 * The question and the status words are built afresh on each call.
 */
#include "session/player_at_helm.h"

#include "rules/voyage.h"
#include "storage/record_store.h"

#include <QCoreApplication>
#include <QLocale>

bool VoyagePausingHelmsman::canPause() const
{
    return deck_.voyage.hasSea() && deck_.voyage.isUnderWay();
}

bool VoyagePausingHelmsman::isPaused() const
{
    return deck_.voyage.isPaused();
}

void VoyagePausingHelmsman::togglePause()
{
    deck_.voyage.setPaused(!deck_.voyage.isPaused());
}

QString PlayerAtHelm::abandonQuestion() const
{
    if (start_ == Start::Resume)
        return QCoreApplication::translate("MainWindow", "Abandon this voyage and resume the one you left?");
    return QCoreApplication::translate("MainWindow", "Abandon this voyage and start a new one?");
}

QStringList PlayerAtHelm::statusWords() const
{
    QStringList words;
    // A sea with no best average adds no words; otherwise it shows one decimal in the locale's
    // form, so 12.34 reads 12.3 in English.
    if (const auto best = records_.hall().bestAverage(deck_.voyage.seaKey()))
        words << QCoreApplication::translate("MainWindow", "Best %1").arg(QLocale().toString(*best, 'f', 1));
    if (isPaused())
        words << QCoreApplication::translate("MainWindow", "Paused");
    return words;
}
