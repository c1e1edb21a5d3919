#pragma once
// The tutorial voyage's steps: set sail, steer, dock, buy fuel, repair,
// watch the average rise, keep out of clouds, win. Each step waits for the
// player's act, seen in the sea after a tick or heard as the sound it makes,
// and has one line that explains it. Which window shows the line, and when,
// is the window's business; this only decides which step stands.
#include "rules/sound.h"
#include "rules/voyage_start.h"

#include <QString>
#include <cstdint>
#include <optional>

struct World;

enum class TutorialStep {
    SetSail,          // in the home port: G sets sail
    Steer,            // at sea: the helm turns the ship toward the port
    Dock,             // a new port reached
    BuyFuel,          // fuel bought in port
    Repair,           // the ship repaired in port
    WatchAverage,     // the average rises by kTutorialAverageRise
    KeepOutOfClouds,  // kTutorialClearTicks at sea in a row with no cloud over the ship
    Win,              // the voyage won
    Done,             // every step done
};

// How much the average must rise while the player watches it.
constexpr int kTutorialAverageRise = 3;
// Ticks at sea in a row out of the clouds (5 s) that show the player keeps out.
constexpr int kTutorialClearTicks = 25;

// How the tutorial voyage begins: its map, a seed of its own so its clouds
// drift the same way every time, and a short head start, so that the average
// reaches a win in well under two minutes of full speed.
constexpr int kTutorialHeadStart = 30;
constexpr std::uint32_t kTutorialSeed = 7;
VoyageStart tutorialStart();
// The tutorial's chart, compiled into the game.
constexpr char kTutorialChart[] = ":/charts/tutorial.xml";

class TutorialSteps {
public:
    TutorialStep step() const { return step_; }
    // The sea after a tick (or as the voyage begins); true when the step changed.
    bool look(const World &world, bool underWay);
    // A sound the sea made; true when the step changed.
    bool heard(Sound sound);

private:
    bool isDone(const World &world) const;
    void next();

    TutorialStep step_ = TutorialStep::SetSail;
    double heading_ = 0;              // the heading as the voyage began
    bool headingKnown_ = false;       // ... once the sea was first looked at
    std::optional<int> averageFrom_;  // the average as WatchAverage began, once looked at
    int clearTicks_ = 0;              // ticks at sea in a row out of the clouds
    int lastTick_ = -1;               // the tick counted last
};

// The step's line, in the player's language.
QString tutorialText(TutorialStep step);
