#pragma once
// How a voyage ends, in one table: each outcome's id, its spelling in the
// voyage files and the records (never translated), the sentence the player
// is told, its label in lists and the hall (translated where shown), its
// word in the chart checker's reports, and the sound it ends with. Every
// place that names an outcome reads it here.
#include "rules/sound.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

enum class Outcome {
    Won,             // docked with an average reputation of 100 or more
    LostReputation,  // docked with a reputation sum below -50
    LostWreck,       // the hull fell to 0 or less
    LostFuel,        // the tank ran dry at sea
};

struct OutcomeFacts {
    Outcome outcome;
    const char *fileName;  // in voyage files and records.json
    const char *sentence;  // the game's own words, context "Voyage"
    const char *label;     // context "Outcome"
    const char *report;    // the chart checker's word
    Sound sound;
};

inline constexpr auto kOutcomes = std::to_array<OutcomeFacts>({
    {Outcome::Won, "won", QT_TRANSLATE_NOOP("Voyage", "You are winner!"), QT_TRANSLATE_NOOP("Outcome", "Won"), "won",
     Sound::Won},
    {Outcome::LostReputation, "lostReputation", QT_TRANSLATE_NOOP("Voyage", "You lost this game!"),
     QT_TRANSLATE_NOOP("Outcome", "Lost on reputation"), "reputation", Sound::LostReputation},
    {Outcome::LostWreck, "lostWreck", QT_TRANSLATE_NOOP("Voyage", "You lost this game!"),
     QT_TRANSLATE_NOOP("Outcome", "Wrecked"), "wreck", Sound::Wreck},
    {Outcome::LostFuel, "lostFuel", QT_TRANSLATE_NOOP("Voyage", "You lost this game!"),
     QT_TRANSLATE_NOOP("Outcome", "Ran out of fuel"), "fuel", Sound::EmptyTank},
});
inline constexpr std::size_t kOutcomeCount = kOutcomes.size();

inline const OutcomeFacts &factsOf(Outcome outcome)
{
    return kOutcomes[static_cast<std::size_t>(outcome)];
}

inline const char *outcomeName(Outcome outcome)
{
    return factsOf(outcome).fileName;
}

inline std::optional<Outcome> outcomeNamed(const QString &name)
{
    for (const OutcomeFacts &facts : kOutcomes)
        if (name == QLatin1String(facts.fileName))
            return facts.outcome;
    return std::nullopt;
}

// Translated, for the player.
QString outcomeSentence(Outcome outcome);
QString outcomeLabel(Outcome outcome);
