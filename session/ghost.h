#pragma once
// The ghost a race sails against: who it is, the file it came from, and its
// track once known. A recorded voyage's track is made at once (re-sailing a
// log takes milliseconds); the captain's is sailed ahead on a worker thread
// of its own, which hands the track back to the ghost's thread by a queued
// call and stops (unfinished, delivering nothing) when the ghost goes.
// The ghost reads nothing of the player's voyage but its tick, port count
// and start: it never touches the rules.
#include "sea/ghost_mark.h"
#include "session/ghost_race.h"
#include "session/ghost_track.h"

#include <QObject>
#include <QString>
#include <memory>
#include <thread>
#include <vector>

class Voyage;
class Ghost;

// The ghost a race's file names (VoyageLog::ghostKind and ghostFile): the
// captain's from the same start, or the file it named while that still holds
// a voyage of the same sea and start; none when it names none, or that file
// is gone or changed (the voyage is then shown and sailed without it).
std::unique_ptr<Ghost> ghostNamedBy(const VoyageLog &log, std::shared_ptr<const ImageList> pictures);

class Ghost : public QObject {
    Q_OBJECT
public:
    // A recorded voyage's ship (your best, or a file): its track now.
    Ghost(GhostKind kind, QString file, const VoyageLog &log, std::shared_ptr<const ImageList> pictures);
    // The captain from this start on this sea: its track comes later
    // (ready()). The worker's voyage and pictures are its own alone.
    Ghost(const SeaDescription &sea, const VoyageStart &start);
    ~Ghost() override;

    GhostKind kind() const { return kind_; }
    // The voyage file it sails, for a race's own file to name; empty for the captain.
    const QString &file() const { return file_; }
    bool isReady() const { return ready_; }
    // Its track: empty until ready, and when its sea could not be built.
    const GhostTrack &track() const { return track_; }
    // Whether it races the game the voyage sails now: the same sea and start.
    bool races(const Voyage &voyage) const;

    // The wake up to `tick`, kept between calls (the points only grow).
    const std::vector<QPoint> &wakeTo(int tick);
    // What a frame draws of it beside the voyage now (its wake too, when
    // asked): none before its track is ready, after its end, or on a game
    // it does not race.
    std::optional<GhostMark> markBeside(const Voyage &voyage, bool withWake);

    // For tests and benchmarks: waits until the worker has finished
    // (the track is then handed over by the next round of events).
    void waitForWorker();

signals:
    void ready();

private:
    void take(GhostTrack track);

    GhostKind kind_;
    QString file_;
    VoyageStart start_;
    QString seaKey_;
    GhostTrack track_;
    bool ready_ = false;
    std::vector<QPoint> wake_;
    int wakeTick_ = -1;
    std::jthread worker_;  // last: stopped and joined before the rest goes
};
