#pragma once
// How a game ended, with its final figures: what the window is told at the
// end of every game, before the outcome's sentence.
#include "rules/outcome.h"

#include <QLocale>
#include <QString>

// A voyage's final figures: what its end shows and the hall of fame keeps.
struct VoyageFigures {
    double average = 0;     // reputation / ticks (the head start included), as the needle shows it unrounded
    double reputation = 0;  // the running sum
    int ticksSailed = 0;    // game ticks of this game, 5 a second
    int money = 0;
    int portsDocked = 0;  // dockings at a new port in this game
    double hull = 0;
    double fuel = 0;
    bool operator==(const VoyageFigures &) const = default;
};

struct VoyageEnd : VoyageFigures {
    Outcome outcome = Outcome::Won;
    QString sentence;  // what the player is told: "You are winner!" or "You lost this game!"
};

// The average as every text shows it, the end box's and the hints' as the
// hall of fame's: one decimal in the locale's digits. A rounding to whole
// numbers said "Average 100" for a voyage the hall kept at 100.2, and
// "Average 100" at a docking of 99.6 that did not win.
inline QString shownAverage(double average, const QLocale &locale = QLocale())
{
    return locale.toString(average, 'f', 1);
}
