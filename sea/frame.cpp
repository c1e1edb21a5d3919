/*
 * Repaints the whole surface on each call, keeping nothing between frames.
 */
#include "sea/frame.h"

#include "display/surface.h"
#include "sea/sprite_engine.h"

void renderFrame(const SpriteEngine &engine, Surface &back)
{
    back.fill(kSeaColour);
    engine.draw(back);
    back.release();
}
