#include "session/race_trace.h"

#include "session/ghost_race.h"
#include "session/ghost_track.h"
#include "storage/voyage_file.h"

VoyageTrace traceRaceFile(const QString &path, std::shared_ptr<const ImageList> pictures)
{
    VoyageTrace trace = traceVoyageFile(path, pictures);
    if (!trace.ghost.empty() || trace.samples.empty())
        return trace;
    try {
        const VoyageLog log = readVoyageFile(path);
        if (ghostKindNamed(log.ghostKind) != GhostKind::Captain)
            return trace;
        // The captain's track is the same from the same start: no file keeps it.
        const GhostTrack track = trackOfCaptain(log.sea, log.start, std::move(pictures));
        trace.ghost.reserve(track.poses.size());
        for (const GhostPose &pose : track.poses)
            trace.ghost.emplace_back(pose.x, pose.y);
    } catch (const Error &) {
        // Read a moment ago; gone or changed since: the voyage alone.
    }
    return trace;
}
