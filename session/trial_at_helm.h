#pragma once
// A trial sail of a sea being made: the player steers a voyage of it in the
// game's window, shown as a trial, and it is never written, never in the
// hall of fame and never the voyage to resume. The window is only borrowed:
// what would start something else is off, the outcome box shows, and the
// end of the voyage (or Escape) gives the helm back to the player's sea.
#include "session/helm.h"

#include <QObject>
#include <functional>

class TrialAtHelm : public QObject, public VoyagePausingHelmsman {
public:
    // `back` runs once, when the trial lets go of the helm, whatever takes it;
    // `comeBack` takes the helm again at the trial's end (none: the player's
    // new voyage), as the holder before it says.
    TrialAtHelm(HelmDeck &deck, std::function<void()> back, std::function<void()> comeBack);
    ~TrialAtHelm() override;

    const char *name() const override { return "trial"; }
    bool takesPlayersCommands() const override { return true; }
    bool borrowsTheWindow() const override { return true; }
    QString abandonQuestion() const override;
    std::optional<bool> answerToNewGame() const override { return false; }  // the trial ends with its game
    void escape() override;
    QStringList statusWords() const override;

private:
    std::function<void()> back_, comeBack_;
};
