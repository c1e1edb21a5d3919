#pragma once
// A window that is not there: it shows nothing, answers No to "Play new
// game?" and lets a held helm go at once. For sailing without a display:
// the chart checker, a recorded voyage verified, the fuzzers.
#include "rules/game_view.h"

class SilentView : public GameView {
public:
    void showMoney(int) override {}
    void enablePortPanel(bool) override {}
    void showReputation(int) override {}
    void showHull(int) override {}
    void showRepairPrice(int) override {}
    void showMessage(const QString &) override {}
    bool askYesNo(const QString &) override { return false; }
    void showOutcome(const VoyageEnd &) override {}
    void play(Sound, double) override {}
    void runGameTimer(bool) override {}
    void runFrameTimer(bool) override {}
    void closeWindow() override {}
    bool isClosing() const override { return true; }  // one helm step, then let go
    void drawFrame() override {}
    void processEvents() override {}
    void waitBetweenHelmSteps(int) override {}
};
