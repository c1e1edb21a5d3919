#include "session/tutorial_at_helm.h"

#include "rules/voyage.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

// Long enough to read the last line twice on the next voyage's start.
constexpr int kLastLineShownMs = 12000;

}  // namespace

TutorialAtHelm::~TutorialAtHelm()
{
    if (!shown_.isEmpty())
        deck_.unsay(shown_, steps_.step() == TutorialStep::Done ? kLastLineShownMs : 0);
}

void TutorialAtHelm::take()
{
    deck_.voyage.begin(tutorialStart());
    steps_.look(deck_.voyage.world(), deck_.voyage.isUnderWay());
    showStep();
}

void TutorialAtHelm::afterTick()
{
    if (steps_.look(deck_.voyage.world(), deck_.voyage.isUnderWay()))
        showStep();
}

void TutorialAtHelm::heard(Sound sound)
{
    if (steps_.heard(sound))
        showStep();
}

void TutorialAtHelm::showStep()
{
    shown_ = tutorialText(steps_.step());
    deck_.say(shown_);
}

QString TutorialAtHelm::abandonQuestion() const
{
    return QCoreApplication::translate("MainWindow", "Abandon this voyage and sail the tutorial?");
}

void TutorialAtHelm::escape()
{
    // Later, never inside the holder's own call: handing over destroys it.
    QTimer::singleShot(0, this, [handBack = deck_.handBackToPlayer] { handBack(); });
}

QStringList TutorialAtHelm::statusWords() const
{
    // One word: the step's line beside it needs the room (its first says how to leave).
    QStringList words{QCoreApplication::translate("MainWindow", "Tutorial")};
    if (isPaused())
        words << QCoreApplication::translate("MainWindow", "Paused");
    return words;
}
