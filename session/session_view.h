#pragma once
// What the voyage's session needs of its window, besides what the rules ask
// (GameView, which the session passes on): the guard every handler runs
// through, the hands that give a holder's commands on the board, the boxes
// and lines that tell the player something, and the window's part of each
// hand-over (a holder's menu and input filter are built from what the
// holder says it needs). The window implements it with widgets; tests with
// a recorder.
#include "rules/game_view.h"

#include <QString>
#include <functional>

class Helmsman;
class PlayerCommands;

class SessionView : public GameView {
public:
    // Runs a handler so that no exception crosses Qt: a throw is told in the
    // error box. False when it threw.
    virtual bool guard(const std::function<void()> &handler) = 0;
    // How a holder without hands (the demo, a replay) gives its commands.
    virtual PlayerCommands &hands() = 0;
    // Asks Yes or No ("Abandon this voyage and …?"); true for Yes.
    virtual bool confirm(const QString &question) = 0;
    // A box the player must read, a warning: the sea waits behind it.
    virtual void warn(const QString &text) = 0;
    // A line in the status bar that never stops the sea, told to a listener
    // too; and that line taken away unless another replaced it (keepMs: after so long).
    virtual void say(const QString &text) = 0;
    virtual void unsay(const QString &text, int keepMs) = 0;
    // The player's new voyage goes on the sea they chose (a sea of the chart or a file).
    virtual void sailChosenSea() = 0;
    // The holder's figures changed (a replay's speed): the actions and the status bar follow.
    virtual void helmChanged() = 0;
    // The hand-over: the old holder is letting go and `next` is about to take
    // the helm (what was built for the old one goes, before the old one
    // does); then `holder` has taken it.
    virtual void helmLetGo(const Helmsman &next) = 0;
    virtual void helmTaken(Helmsman &holder) = 0;
    // A tick of the game timer has been sailed.
    virtual void ticked() = 0;
};
