#include "sea/frame_renderer.h"

#include "sea/frame.h"
#include "sea/sprite.h"

void FrameRenderer::buildBackground(const SpriteEngine &engine, const Surface &back)
{
    if (!background_ || background_->image().size() != back.image().size())
        background_ = std::make_unique<Surface>(back.width(), back.height());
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
    if (engine.version() != version_ || !background_ || background_->image().size() != back.image().size())
        buildBackground(engine, back);

    state_.clear();
    engine.forEachFrom(firstMoving_, [&](Sprite *s) { s->appendDrawState(state_); });
    if (backShowsFrame_ && state_ == lastState_)
        return false;

    if (backShowsFrame_) {
        changed_ = back.touched();
        back.restoreFrom(*background_);
    } else {
        back.copyFrom(*background_);
        changed_ = back.rect();
    }
    engine.forEachFrom(firstMoving_, [&](Sprite *s) {
        if (engine.meetsTarget(*s))
            s->draw(back);
    });
    back.release();
    changed_ += back.touched();
    std::swap(state_, lastState_);
    backShowsFrame_ = true;
    return true;
}
