#include "sea/frame_renderer.h"

#include "sea/frame.h"
#include "sea/sprite.h"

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
    version_ = engine.version();
    backShowsFrame_ = false;
}

bool FrameRenderer::render(const SpriteEngine &engine, Surface &back)
{
    if (engine.version() != version_ || !background_ || background_->image().size() != back.image().size() ||
        backgroundClear_ != back.clearSea)
        buildBackground(engine, back);

    state_.clear();
    engine.forEachFrom(firstMoving_, [&](Sprite *s) { s->appendDrawState(state_); });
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
    std::swap(state_, lastState_);
    backShowsFrame_ = true;
    return true;
}
