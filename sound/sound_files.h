#pragma once
// The file of each sound, in the order of Sound: the generator writes them
// under sound/sounds/, the player reads them as resources under :/sounds/.
#include "rules/sound.h"

#include <array>

constexpr std::array<const char *, kSoundCount> kSoundFiles = {
    "docking.wav",  "buy_fuel.wav", "repair.wav",     "rock_contact.wav",    "cloud_entry.wav",
    "fuel_low.wav", "wreck.wav",    "empty_tank.wav", "lost_reputation.wav", "won.wav",
};

// Every sound file is 16-bit mono PCM at this rate; mono, so that the player
// can place it left or right.
constexpr int kSoundRate = 44100;
