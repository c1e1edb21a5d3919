#pragma once
// The log of one game: how it began and, tick by tick, everything its seed
// does not decide (the player's commands, the answers to "Play new game?"),
// with the state's hash every few ticks and at its end. From it a game
// sails again exactly, to be watched or resumed, or it tells where it no
// longer fits these rules.
#include "charts/sea_description.h"
#include "rules/rules_version.h"
#include "rules/voyage_start.h"
#include "sea/world.h"

#include <QDateTime>
#include <cstdint>
#include <vector>

// The file's layout (see storage/voyage_file.h). Format 2 holds the helm to
// its pace (rules/pace.h); format 1 files are read as they were written.
constexpr int kVoyageLogFormat = 2;
constexpr int kCheckEveryTicks = 25;  // a state hash every 5 seconds of play

struct VoyageEvent {
    enum class Kind : std::uint8_t {
        Helm,   // value: the step, +3 or -3
        Lever,  // value: the position, -1 to 5
        SetSail,
        BuyFuel,
        Repair,
        Pause,
        Resume,
        Check,   // hash: the state after the tick
        Stop,    // hash: the state when the window closed; the game goes on at a resume
        End,     // value: the Outcome; hash: the state as the game ended
        Answer,  // value: 1 for Yes to "Play new game?", 0 for No
    };
    int tick = 0;  // the ticks the game had sailed when it came
    Kind kind = Kind::Check;
    int value = 0;
    std::uint64_t hash = 0;

    bool operator==(const VoyageEvent &) const = default;
};

struct VoyageLog {
    int format = kVoyageLogFormat;
    int rules = kRulesVersion;
    QString gameVersion;
    VoyageStart start;  // start.map is the chart's map; the sea below is map 0 of chartOf(sea)
    SeaDescription sea;
    QString seaKey;
    QDateTime began;  // UTC, when the game began
    // The ghost the game raced, as its file names it: its kind ("best",
    // "captain" or "file") and the voyage file it sailed (none for the
    // captain's); empty: no race.
    QString ghostKind, ghostFile;
    std::vector<VoyageEvent> events;

    // The last event, if it ends the game: End, or Answer after End.
    const VoyageEvent *end() const;
    // The ticks the log covers: the last event's.
    int lastTick() const { return events.empty() ? 0 : events.back().tick; }
};

// What a check compares: the ship's position, heading, speed, fuel, hull,
// money, reputation and counts, and the generator's state, bit for bit.
std::uint64_t stateHash(const World &world);

// Whoever keeps what a voyage does: told when a game begins (with its log's
// header) and of every event after.
class VoyageRecorder {
public:
    virtual ~VoyageRecorder() = default;
    virtual void began(const VoyageLog &header) = 0;
    virtual void recorded(const VoyageEvent &event) = 0;
};

// A recorder that keeps every game's log in memory.
class LogKeeper : public VoyageRecorder {
public:
    void began(const VoyageLog &header) override { logs.push_back(header); }
    void recorded(const VoyageEvent &event) override
    {
        if (!logs.empty())
            logs.back().events.push_back(event);
    }
    std::vector<VoyageLog> logs;
};
