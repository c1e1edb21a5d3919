#include "session/trial_at_helm.h"

#include <QCoreApplication>
#include <QTimer>

TrialAtHelm::TrialAtHelm(HelmDeck &deck, std::function<void()> back, std::function<void()> comeBack)
    : VoyagePausingHelmsman(deck), back_(std::move(back)), comeBack_(std::move(comeBack))
{
}

TrialAtHelm::~TrialAtHelm()
{
    if (back_)
        back_();
}

QString TrialAtHelm::abandonQuestion() const
{
    return QCoreApplication::translate("MainWindow", "Abandon this voyage and sail a trial of your sea?");
}

void TrialAtHelm::escape()
{
    // Later, never inside the holder's own call: handing over destroys it.
    QTimer::singleShot(0, this, [this] {
        // A copy: handing over destroys this holder, and its members with it.
        const std::function<void()> next = comeBack_ ? comeBack_ : deck_.handBackToPlayer;
        next();
    });
}

QStringList TrialAtHelm::statusWords() const
{
    QStringList words{QCoreApplication::translate("MainWindow", "Trial \u2014 press Escape to end it")};
    if (isPaused())
        words << QCoreApplication::translate("MainWindow", "Paused");
    return words;
}
