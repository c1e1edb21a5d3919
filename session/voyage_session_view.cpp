// What the rules ask of a window, through the session: most of it passes on
// to the window; the holder answers "Play new game?" when it has an answer,
// says what the end of a voyage does, and hears the voyage's sounds; the
// game timer is the session's own.
#include "session/session_view.h"
#include "session/voyage_session.h"

#include "rules/voyage.h"

void VoyageSession::showMoney(int money)
{
    view_.showMoney(money);
}

void VoyageSession::enablePortPanel(bool enabled)
{
    view_.enablePortPanel(enabled);
}

void VoyageSession::showReputation(int average)
{
    view_.showReputation(average);
}

void VoyageSession::showHull(int hull)
{
    view_.showHull(hull);
}

void VoyageSession::showRepairPrice(int price)
{
    view_.showRepairPrice(price);
}

void VoyageSession::showMessage(const QString &text)
{
    view_.showMessage(text);
}

bool VoyageSession::askYesNo(const QString &question)
{
    // Only the rules ask, and only "Play new game?".
    const std::optional<bool> answer = helm_->answerToNewGame();
    const bool yes = answer ? *answer : view_.askYesNo(question);
    newGameBegun_ = newGameBegun_ || yes;
    return yes;
}

void VoyageSession::showOutcome(const VoyageEnd &end)
{
    view_.showOutcome(end);
}

void VoyageSession::play(Sound sound, double x)
{
    if (isHushed())
        return;
    view_.play(sound, x);
    helm_->heard(sound);
}

void VoyageSession::runGameTimer(bool on)
{
    gameTimerWanted_ = on;
    applyTimers();
}

void VoyageSession::runFrameTimer(bool on)
{
    view_.runFrameTimer(on);
}

void VoyageSession::closeWindow()
{
    // No new game follows: the player's game closes the window; a holder
    // that borrowed it (or the tutorial) gives the helm back.
    if (helm_->givesTheHelmBack())
        helm_->escape();
    else if (helm_->closesTheWindowAtEnd())
        view_.closeWindow();
}

bool VoyageSession::isClosing() const
{
    return view_.isClosing();
}

void VoyageSession::drawFrame()
{
    view_.drawFrame();
}

void VoyageSession::processEvents()
{
    view_.processEvents();
}

void VoyageSession::waitBetweenHelmSteps(int milliseconds)
{
    view_.waitBetweenHelmSteps(milliseconds);
}
