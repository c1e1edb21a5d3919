#pragma once
// Sails a logged game again on a voyage: its sea (as the log keeps it),
// its start, then tick by tick the commands it logged, each through the
// hands that give them (the voyage itself, or a window that shows them on
// its controls). Every state hash the voyage logs anew is compared with the
// logged one: the first that differs stops the sailing, never to go on
// wrongly. So does a command the player could not have given where the log
// places it, and a log that goes on behind a pause never lifted.
#include "rules/voyage.h"

#include <QString>

class Resail : public VoyageRecorder {
public:
    enum class Status {
        Sailing,   // more of the log to sail
        Finished,  // every event sailed and every hash the same
        Desync,    // a hash differs (see desyncTick, expected and got), or an
                   // event does not fit where it stands (misfit says why)
    };

    // The voyage's recorder is this one while it lives, and its helm takes
    // as many steps a tick as the log's file format allows; the recorder and
    // the helm's pace before come back after.
    Resail(Voyage &voyage, const VoyageLog &log, PlayerCommands &hands);
    ~Resail() override;
    Resail(const Resail &) = delete;
    Resail &operator=(const Resail &) = delete;

    // The log's sea becomes the voyage's chart and its game begins as the
    // log's began. Throws ChartError when the sea cannot be built.
    void begin();
    // The events that came before the next tick, then the tick: one tick of
    // the logged game. Returns the status after it.
    Status step();
    // Steps until the game has sailed `tick` ticks and every event up to
    // then is given (the log's last tick: all of it); no tick after them.
    Status sailTo(int tick);

    Status status() const { return status_; }
    int tick() const;  // the ticks sailed so far
    const VoyageLog &log() const { return log_; }
    int desyncTick() const { return desyncTick_; }
    std::uint64_t expected() const { return expected_; }
    std::uint64_t got() const { return got_; }
    // Why the log was refused when no hash differs: a sentence naming its line.
    const QString &misfit() const { return misfit_; }
    // Whether the log's end line was reached at its tick with its hash.
    bool endReached() const { return endReached_; }
    // How many of the log's events, from the first, are proved: given, and
    // followed by a state hash that matched.
    std::size_t provedEvents() const { return proved_; }

    // VoyageRecorder: the voyage's own checks and end, compared with the log's.
    void began(const VoyageLog &) override {}
    void recorded(const VoyageEvent &event) override;

private:
    // The events that come at or before the tick sailed, given.
    void giveDue();
    void give(const VoyageEvent &event);
    void compare(std::size_t index, const VoyageEvent &now);
    void refuse(std::size_t index, const QString &sentence);
    void finishIfDone();

    Voyage &voyage_;
    const VoyageLog &log_;
    PlayerCommands &hands_;
    VoyageRecorder *before_;
    int helmPaceBefore_;         // the voyage's most helm steps a tick, given back after
    std::size_t next_ = 0;       // the next event to give
    std::size_t nextCheck_ = 0;  // the next Check or End the voyage's own must match
    Status status_ = Status::Sailing;
    int desyncTick_ = 0;
    std::uint64_t expected_ = 0, got_ = 0;
    QString misfit_;
    bool endReached_ = false;
    std::size_t proved_ = 0;
    bool begun_ = false;
};
