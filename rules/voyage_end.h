#pragma once
// How a game ended, with its final figures: what the window is told at the
// end of every game, before the outcome's sentence.
#include <QString>
#include <optional>

enum class Outcome {
    Won,             // docked with an average reputation of 100 or more
    LostReputation,  // docked with a reputation sum below -50
    LostWreck,       // the hull fell to 0 or less
    LostFuel,        // the tank ran dry at sea
};

// The outcomes as files name them: never translated.
inline const char *outcomeName(Outcome outcome)
{
    static const char *const names[] = {"won", "lostReputation", "lostWreck", "lostFuel"};
    return names[static_cast<int>(outcome)];
}

inline std::optional<Outcome> outcomeNamed(const QString &name)
{
    for (Outcome o : {Outcome::Won, Outcome::LostReputation, Outcome::LostWreck, Outcome::LostFuel})
        if (name == QLatin1String(outcomeName(o)))
            return o;
    return std::nullopt;
}

struct VoyageEnd {
    Outcome outcome = Outcome::Won;
    double average = 0;     // reputation / ticks (the head start included), as the needle shows it unrounded
    double reputation = 0;  // the running sum
    int ticksSailed = 0;    // game ticks of this game, 5 a second
    int money = 0;
    int portsDocked = 0;    // dockings at a new port in this game
    double hull = 0;
    double fuel = 0;
    QString sentence;       // what the player is told: "You are winner!" or "You lost this game!"
};
