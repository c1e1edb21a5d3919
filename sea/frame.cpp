#include "sea/frame.h"

#include "display/surface.h"
#include "sea/sprite.h"

void RenderFrame(TSpriteEngine &engine, TSurface &back)
{
    back.Fill(kSeaColour);
    engine.Draw(back);
    back.Release();
}
