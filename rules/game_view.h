#pragma once
// What the rules need of the window: the status display, the port panel,
// the timers, the dialogs and, for the helm, a frame and the event queue.
// The window implements it with widgets; tests with a recorder.
#include <QString>

class IGameView {
public:
    virtual ~IGameView() = default;

    virtual void ShowMoney(int money) = 0;
    virtual void EnablePort(bool enabled) = 0;
    virtual void SetMood(int progress) = 0;        // the reputation needle
    virtual void SetHull(int progress) = 0;        // the hull bar
    virtual void SetRepairPrice(int price) = 0;    // the label in the port panel
    virtual void ShowMessage(const QString &text) = 0;     // modal, OK
    virtual bool AskYesNo(const QString &question) = 0;    // modal; true for Yes
    virtual void SetGameTimer(bool on) = 0;
    virtual void SetFrameTimer(bool on) = 0;
    virtual void CloseWindow() = 0;
    virtual bool Closing() const = 0;      // the window is closed or the program quitting
    virtual void DrawFrame() = 0;
    virtual void ProcessEvents() = 0;
    virtual void Pause(int milliseconds) = 0;
};
