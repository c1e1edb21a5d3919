/*
 * Each command is first shown on the board's widgets and then passed to the voyage; a timer lets
 * the pressed ones up again, so no call waits for it.
 */
#include "shell/showing_hands.h"

#include "rules/voyage.h"
#include "shell/board.h"
#include "shell/panel.h"
#include "shell/speed_lever.h"

#include <QPointer>
#include <QTimer>
#include <QToolButton>

namespace {

constexpr int kShownMs = 150;  // how long a press stays to be seen

void press(QToolButton *button)
{
    button->setDown(true);
    // The button is also the timer's context, so the release is dropped if the button is destroyed
    // within the 150 ms.
    QTimer::singleShot(kShownMs, button, [guarded = QPointer<QToolButton>(button)] {
        if (guarded)
            guarded->setDown(false);
    });
}

}  // namespace

void ShowingHands::turnHelm(int turnStep)
{
    // A positive step sinks the left panel, any other the right.
    Panel *panel = turnStep > 0 ? board_.helmLeft() : board_.helmRight();
    panel->setHeld(true);
    QTimer::singleShot(kShownMs, panel, [panel] { panel->setHeld(false); });
    voyage_.turnHelm(turnStep);
}

void ShowingHands::setSpeed(int position)
{
    board_.showSpeed(position);
    voyage_.setSpeed(position);
}

void ShowingHands::setSail()
{
    press(board_.goButton());
    voyage_.setSail();
}

void ShowingHands::buyFuel()
{
    press(board_.buyFuelButton());
    voyage_.buyFuel();
}

void ShowingHands::repairShip()
{
    press(board_.repairButton());
    voyage_.repairShip();
}
