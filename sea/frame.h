#pragma once
// One frame: the sea colour, then every sprite in depth order.
class TSpriteEngine;
class TSurface;

// The raw pixel value of the sea: red 0, green 1, blue 244 on our surface.
constexpr unsigned kSeaColour = 500;

void RenderFrame(TSpriteEngine &engine, TSurface &back);
