#pragma once
// The events of a voyage that make a sound: the rules raise them, the sound
// player plays them. One sound each.

enum class Sound {
    Docking,         // a new port: a bell and coins
    BuyFuel,         // fuel poured into the tank
    Repair,          // hammer knocks
    RockContact,     // the hull scrapes a rock
    CloudEntry,      // thunder as the ship sails under a cloud
    FuelLow,         // a two-tone warning
    Wreck,           // timber breaking, then a splash
    EmptyTank,       // the engine sputters out
    LostReputation,  // a short falling tune
    Won,             // a short rising fanfare
};

constexpr int kSoundCount = static_cast<int>(Sound::Won) + 1;
