#pragma once
// One frame: the sea colour, then every sprite in depth order.
class SpriteEngine;
class Surface;

// The raw pixel value of the sea: red 0, green 1, blue 244 on our surface.
constexpr unsigned kSeaColour = 0x0001F4;

void renderFrame(const SpriteEngine &engine, Surface &back);
