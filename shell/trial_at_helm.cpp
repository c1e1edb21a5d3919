/*
 * Holds the helm for a trial sail: Escape queues the hand-back to the player, and destruction, not
 * the key press, calls the function given at construction.
 */
#include "shell/trial_at_helm.h"

#include <QCoreApplication>
#include <QTimer>

TrialAtHelm::TrialAtHelm(HelmDeck &deck, std::function<void()> back)
    : VoyagePausingHelmsman(deck), back_(std::move(back))
{
}

TrialAtHelm::~TrialAtHelm()
{
    // Calling an empty std::function throws, which in a destructor would end the program.
    if (back_)
        back_();
}

void TrialAtHelm::escape()
{
    // Later, never inside the holder's own call: handing over destroys it.
    QTimer::singleShot(0, this, [this] { deck_.handBackToPlayer(); });
}

QStringList TrialAtHelm::statusWords() const
{
    QStringList words{QCoreApplication::translate("MainWindow", "Trial \u2014 press Escape to end it")};
    if (isPaused())
        words << QCoreApplication::translate("MainWindow", "Paused");
    return words;
}
