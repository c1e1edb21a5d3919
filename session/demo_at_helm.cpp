#include "session/demo_at_helm.h"

#include "captain/captain.h"
#include "rules/voyage.h"

#include <QCoreApplication>
#include <QTimer>

DemoAtHelm::DemoAtHelm(HelmDeck &deck) : VoyagePausingHelmsman(deck) {}

DemoAtHelm::~DemoAtHelm()
{
    if (deck_.voyage.recorder() == &kept_)
        deck_.voyage.setRecorder(nullptr);
}

void DemoAtHelm::take()
{
    if (!deck_.voyage.hasSea())
        return;  // no sea to sail: the player is given the helm back by the window
    captain_ = std::make_unique<Captain>(deck_.voyage, deck_.hands);
    // Its game has begun already: kept from the voyage's own header on.
    kept_.began(deck_.voyage.logHeader());
    deck_.voyage.setRecorder(&kept_);
}

bool DemoAtHelm::canTakeTheHelmHere() const
{
    return captain_ && kept_.hasGame() && deck_.voyage.isUnderWay();
}

std::optional<PracticeStart> DemoAtHelm::practiceFromHere() const
{
    if (!canTakeTheHelmHere())
        return std::nullopt;
    return practiceFrom(kept_.log(), deck_.voyage.world().ship->ticksSailed);
}

QString DemoAtHelm::abandonQuestion() const
{
    return QCoreApplication::translate("MainWindow", "Abandon this voyage and let the captain sail a demo?");
}

void DemoAtHelm::beforeTick()
{
    if (captain_)
        captain_->act();  // the captain's commands come before each tick
}

void DemoAtHelm::escape()
{
    // Later, never inside the holder's own call: handing over destroys it.
    QTimer::singleShot(0, this, [this] { deck_.handBackToPlayer(); });
}

QStringList DemoAtHelm::statusWords() const
{
    QStringList words{QCoreApplication::translate("MainWindow", "Demo \u2014 press any key to take the helm")};
    if (isPaused())
        words << QCoreApplication::translate("MainWindow", "Paused");
    return words;
}

QList<HelmKeyRow> DemoAtHelm::keyRows()
{
    return {{QCoreApplication::translate("MainWindow", "any other key, a click"),
             QCoreApplication::translate("MainWindow", "during the demo: take the helm")}};
}
