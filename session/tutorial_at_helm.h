#pragma once
// The tutorial voyage: the player steers a short sea of its own, step by
// step, each step's line in the status bar (and told to a listener) until
// the player's act completes it. It is never written, never in the hall of
// fame and never the voyage to resume. It does not borrow the window: any
// entry point that takes the helm leaves it, and so do Escape and the end
// of its voyage, which give the helm back to the player's sea.
#include "rules/tutorial_steps.h"
#include "session/helm.h"

#include <QObject>

class TutorialAtHelm : public QObject, public VoyagePausingHelmsman {
public:
    explicit TutorialAtHelm(HelmDeck &deck) : VoyagePausingHelmsman(deck) {}
    // Its line leaves the status bar with it; the last one, after a win, stays a while.
    ~TutorialAtHelm() override;

    // Starts the tutorial's voyage on the chart the session loaded for it.
    void take() override;
    const char *name() const override { return "tutorial"; }
    bool takesPlayersCommands() const override { return true; }
    bool givesTheHelmBack() const override { return true; }
    QString abandonQuestion() const override;
    std::optional<bool> answerToNewGame() const override { return false; }  // the tutorial ends with its game
    void afterTick() override;
    void heard(Sound sound) override;
    void escape() override;
    QStringList statusWords() const override;

    TutorialStep step() const { return steps_.step(); }

private:
    void showStep();

    TutorialSteps steps_;
    QString shown_;  // the line the status bar was given last
};
