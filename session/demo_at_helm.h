#pragma once
// The captain's demo: the reference captain sails the chosen sea through
// the board's controls, shown as it goes and written nowhere (its game's log
// is kept in memory, for Take the Helm Here). Any plain key
// or click in the game's window hands the helm back to the player (the
// window watches for them while the demo says so); the menus, their
// shortcuts and the dialogs they open still work.
#include "session/helm.h"

#include <QObject>
#include <memory>

class Captain;

class DemoAtHelm : public QObject, public VoyagePausingHelmsman {
public:
    explicit DemoAtHelm(HelmDeck &deck);
    ~DemoAtHelm() override;

    void take() override;
    const char *name() const override { return "demo"; }
    bool yieldsToAnyKey() const override { return bool(captain_); }
    QString abandonQuestion() const override;
    std::optional<bool> answerToNewGame() const override { return true; }  // the demo sails on
    void beforeTick() override;
    void escape() override;
    std::function<void()> comeBack() const override { return deck_.sailDemo; }
    QStringList statusWords() const override;
    bool canTakeTheHelmHere() const override;
    std::optional<PracticeStart> practiceFromHere() const override;
    // Its words in How to Play.
    static QList<HelmKeyRow> keyRows();

private:
    std::unique_ptr<Captain> captain_;
    GameKeeper kept_;  // the game the captain sails, from its start
};
