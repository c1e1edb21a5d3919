#include "sea/frame_renderer.h"

#include "display/picture.h"
#include "sea/frame.h"
#include "sea/sprite.h"

#include <QPainter>

void FrameRenderer::buildBackground(const SpriteEngine &engine, const Surface &back)
{
    if (!background_ || background_->image().size() != back.image().size())
        background_ = std::make_unique<Surface>(back.width(), back.height());
    background_->clearSea = backgroundClear_ = back.clearSea;
    background_->fill(kSeaColour);
    // The still sprites that come before every moving one in drawing order:
    // one lying above a moving sprite is drawn each frame, in its place.
    firstMoving_ = nullptr;
    stillCount_ = 0;
    engine.forEach([&](Sprite *s) {
        if (firstMoving_)
            return;
        if (!s->isStill()) {
            firstMoving_ = s;
            return;
        }
        ++stillCount_;
        if (engine.meetsTarget(*s))
            s->draw(*background_);
    });
    background_->release();
    wakeDrawn_ = 0;
    version_ = engine.version();
    backShowsFrame_ = false;
}

namespace {

// One dot of a ghost's wake: a faint square of this side round its point.
constexpr int kWakeDot = 2;

QRect wakeDot(QPoint at)
{
    return QRect(at - QPoint(kWakeDot / 2, kWakeDot / 2), QSize(kWakeDot, kWakeDot));
}

}  // namespace

void FrameRenderer::addWake(std::span<const QPoint> wake, Surface &back)
{
    // A shorter wake, or another one, is a new ghost: the background is drawn again without the old.
    if (wake.size() < wakeDrawn_ || (wakeDrawn_ > 0 && wake[wakeDrawn_ - 1] != lastWakeDot_)) {
        version_ = ~std::uint64_t(0);
        return;
    }
    if (wake.size() == wakeDrawn_)
        return;
    QPainter &p = background_->canvas();
    const QColor faint(255, 255, 255, kWakeAlpha);
    for (std::size_t i = wakeDrawn_; i < wake.size(); ++i) {
        const QRect dot = wakeDot(wake[i]) & background_->rect();
        if (dot.isEmpty())
            continue;
        p.fillRect(dot, faint);
        if (backShowsFrame_) {
            back.noteDrawn(dot);
            wakeAdded_.push_back(dot);
        }
    }
    background_->release();
    wakeDrawn_ = wake.size();
    lastWakeDot_ = wake.back();
}

bool FrameRenderer::render(const SpriteEngine &engine, Surface &back, const GhostMark *ghost)
{
    const std::span<const QPoint> wake = ghost ? ghost->wake : std::span<const QPoint>();
    wakeAdded_.clear();
    if (ghost && background_)
        addWake(wake, back);  // may ask for the background again
    if (engine.version() != version_ || !background_ || background_->image().size() != back.image().size() ||
        backgroundClear_ != back.clearSea || (!ghost && wakeDrawn_ > 0)) {
        buildBackground(engine, back);
        if (ghost)
            addWake(wake, back);
    }

    state_.clear();
    engine.forEachFrom(firstMoving_, [&](Sprite *s) { s->appendDrawState(state_); });
    if (ghost)
        state_.insert(state_.end(), {1, ghost->at.x(), ghost->at.y(), ghost->turn & 255, qint64(wake.size())});
    if (backShowsFrame_ && state_ == lastState_)
        return false;

    const bool whole = !backShowsFrame_;
    if (whole)
        back.copyFrom(*background_);
    else
        back.restoreFrom(*background_);
    engine.forEachFrom(firstMoving_, [&](Sprite *s) {
        if (engine.meetsTarget(*s))
            s->draw(back);
    });
    if (ghost && ghost->picture)
        ghost->picture->drawRotatedSeeThrough(back, ghost->at.x(), ghost->at.y(), 0.5, 0.5, ghost->turn, kGhostOpacity);
    engine.forEachFrom(firstMoving_, [&](Sprite *s) {
        if (engine.meetsTarget(*s))
            s->drawAbove(back);
    });
    back.release();
    // What this frame drew is what the next one puts back. The same sprites
    // drawn in the same order touch rectangles pair by pair, each pair
    // close together: one rectangle for each pair is less to copy.
    changed_.swap(touched_);
    touched_.clear();
    back.appendTouched(touched_);
    if (whole) {
        changed_.assign(1, back.rect());
    } else if (changed_.size() == touched_.size()) {
        for (std::size_t i = 0; i < touched_.size(); ++i)
            changed_[i] |= touched_[i];
    } else {
        changed_.insert(changed_.end(), touched_.begin(), touched_.end());
    }
    if (!whole)
        changed_.insert(changed_.end(), wakeAdded_.begin(), wakeAdded_.end());
    std::swap(state_, lastState_);
    backShowsFrame_ = true;
    return true;
}
