#pragma once
// What the rules need of the window: the status display, the port panel,
// the timers, the dialogs and, for the helm, a frame and the event queue.
// The window implements it with widgets; tests with a recorder.
#include "rules/sound.h"
#include "rules/voyage_end.h"

#include <QString>

class GameView {
public:
    virtual ~GameView() = default;

    virtual void showMoney(int money) = 0;
    virtual void enablePortPanel(bool enabled) = 0;
    virtual void showReputation(int average) = 0;        // the needle
    virtual void showHull(int hull) = 0;                 // the hull bar
    virtual void showRepairPrice(int price) = 0;         // the label in the port panel
    virtual void showMessage(const QString &text) = 0;   // modal, OK
    virtual bool askYesNo(const QString &question) = 0;  // modal; true for Yes
    // A game ended: tells the player its sentence in a modal box, OK (and
    // whatever the window keeps of it), before "Play new game?" is asked.
    virtual void showOutcome(const VoyageEnd &end) = 0;
    // An event of the sea is heard, from where it happened (x on the sea).
    virtual void play(Sound sound, double x) = 0;
    virtual void runGameTimer(bool on) = 0;
    virtual void runFrameTimer(bool on) = 0;
    virtual void closeWindow() = 0;
    virtual bool isClosing() const = 0;  // the window is closed or the program quitting

    // For the helm loop: a frame after each step, the events that came
    // meanwhile (ticks, the release), and the wait before the next step.
    virtual void drawFrame() = 0;
    virtual void processEvents() = 0;
    virtual void waitBetweenHelmSteps(int milliseconds) = 0;
};
