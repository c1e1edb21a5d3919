#pragma once
// The frame, drawn at the cost of what changed. The still sea (the islands
// and rocks that lie where the chart put them, beneath everything that
// moves) is drawn once into a background; a frame puts back the background
// where the last frame's moving sprites were and draws them anew; and a
// frame that would look like the last one is not drawn at all. The pixels
// are those of renderFrame, always.
#include "display/surface.h"
#include "sea/ghost_mark.h"

#include <QRect>
#include <QtGlobal>
#include <cstdint>
#include <memory>
#include <vector>

class Sprite;
class SpriteEngine;

class FrameRenderer {
public:
    // Draws the frame into back unless back already shows it; returns
    // whether it drew.
    // A ghost, when given, is drawn above the moving sprites and its wake
    // over the still sea; without one the frame is exactly as it always was.
    bool render(const SpriteEngine &engine, Surface &back, const GhostMark *ghost = nullptr);
    // What the last frame drawn changed on back, as rectangles that may
    // overlap: where the frame before it had moving sprites and where this
    // one has them (all of back after a whole frame).
    const std::vector<QRect> &changed() const { return changed_; }
    // Something else painted over back: the next frame is drawn whole.
    void invalidate() { backShowsFrame_ = false; }

    // For tests and benchmarks: the sprites the background holds.
    int stillCount() const { return stillCount_; }

private:
    void buildBackground(const SpriteEngine &engine, const Surface &back);
    // The wake's dots not yet in the background, drawn there; each one's
    // rectangle is noted on back, so this frame puts it back there too.
    void addWake(std::span<const QPoint> wake, Surface &back);

    std::unique_ptr<Surface> background_;
    std::uint64_t version_ = ~std::uint64_t(0);
    const Sprite *firstMoving_ = nullptr;  // none: the background holds all
    int stillCount_ = 0;
    std::vector<qint64> state_, lastState_;
    std::vector<QRect> changed_, touched_;
    bool backShowsFrame_ = false;
    bool backgroundClear_ = false;  // the background was drawn for a clear sea
    std::size_t wakeDrawn_ = 0;     // the wake's dots the background holds
    std::vector<QRect> wakeAdded_;  // the dots this frame added, to be shown
    QPoint lastWakeDot_;            // ... the last of them, to tell a new wake from a longer one
};
