#include "session/ghost.h"

#include "charts/sea_description.h"
#include "rules/voyage.h"
#include "sea/round.h"
#include "storage/voyage_file.h"

#include <cmath>

Ghost::Ghost(GhostKind kind, QString file, const VoyageLog &log, std::shared_ptr<const ImageList> pictures)
    : kind_(kind), file_(std::move(file)), start_(log.start), seaKey_(log.seaKey)
{
    take(trackOfLog(log, std::move(pictures)));
}

Ghost::Ghost(const SeaDescription &sea, const VoyageStart &start)
    : kind_(GhostKind::Captain), start_(start), seaKey_(seaHash(sea))
{
    worker_ = std::jthread([this, sea, start](std::stop_token stop) {
        auto track = std::make_shared<GhostTrack>(trackOfCaptain(sea, start, ImageList::loadGamePictures(), stop));
        if (stop.stop_requested())
            return;  // the ghost goes: nothing to hand over
        // Delivered on the ghost's thread; dropped with the ghost if it goes first.
        QMetaObject::invokeMethod(
            this, [this, track] { take(std::move(*track)); }, Qt::QueuedConnection);
    });
}

Ghost::~Ghost() = default;

void Ghost::take(GhostTrack track)
{
    track_ = std::move(track);
    ready_ = true;
    emit ready();
}

bool Ghost::races(const Voyage &voyage) const
{
    if (!voyage.hasSea() || voyage.seaKey() != seaKey_)
        return false;
    VoyageStart now = voyage.lastStart(), raced = start_;
    now.map = raced.map = 0;  // a chart's map, or the one map of a voyage file's sea
    return now == raced;
}

const std::vector<QPoint> &Ghost::wakeTo(int tick)
{
    if (tick < wakeTick_)
        wake_.clear();  // a new game, or the voyage sailed again from its start
    wakeTick_ = tick;
    appendWake(track_, tick, wake_);
    return wake_;
}

std::optional<GhostMark> Ghost::markBeside(const Voyage &voyage, bool withWake)
{
    if (!ready_ || !races(voyage))
        return std::nullopt;
    const int tick = voyage.world().ship->ticksSailed;
    const GhostPose *pose = track_.at(tick);
    if (!pose)
        return std::nullopt;
    GhostMark mark;
    mark.picture = voyage.world().ship->picture;  // the player's ship, see-through
    mark.at = {roundHalfEven(pose->x), roundHalfEven(pose->y)};
    // Turned as the ship's own picture is: whole turns off, in 256ths, clockwise.
    const double within = std::isfinite(pose->heading) ? std::fmod(pose->heading, 360.0) : 0.0;
    mark.turn = -roundHalfEven(within * (256.0L / 360.0L));
    if (withWake)
        mark.wake = wakeTo(tick);
    return mark;
}

std::unique_ptr<Ghost> ghostNamedBy(const VoyageLog &log, std::shared_ptr<const ImageList> pictures)
{
    const std::optional<GhostKind> kind = ghostKindNamed(log.ghostKind);
    if (kind == GhostKind::Captain)
        return std::make_unique<Ghost>(log.sea, log.start);
    if (!kind)
        return nullptr;
    try {
        const VoyageLog ghostLog = readVoyageFile(log.ghostFile);
        VoyageStart raced = ghostLog.start, own = log.start;
        raced.map = own.map = 0;  // a chart's map, or the one map of a voyage file's sea
        if (ghostLog.seaKey == log.seaKey && raced == own)
            return std::make_unique<Ghost>(*kind, log.ghostFile, ghostLog, std::move(pictures));
    } catch (const VoyageFileError &) {
        // gone, or no voyage any more
    }
    return nullptr;
}

void Ghost::waitForWorker()
{
    if (worker_.joinable())
        worker_.join();
}
