#pragma once
// What a frame draws of a ghost ship: its picture, see-through, where the
// ghost is (without the fuel circle: its fuel is not the player's concern),
// and the dots of its wake, drawn faintly over the still sea. The renderer
// draws it above the moving sprites; a frame without one is as before.
#include <QPoint>
#include <span>

class Picture;

struct GhostMark {
    const Picture *picture = nullptr;  // not owned: the ship's own picture
    QPoint at;
    int turn = 0;                  // in 256ths of a turn, clockwise, as the ship's picture turns
    std::span<const QPoint> wake;  // its wake so far, oldest first; empty: none shown
};

// How much of the ghost shows through, out of 1, and of its wake's dots.
constexpr double kGhostOpacity = 0.45;
constexpr int kWakeAlpha = 90;  // out of 255
