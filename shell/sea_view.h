#pragma once
// The drawing area: owns the back surface and draws the sea's frames into
// it at the cost of what changed, with a veil over a paused sea, and asks
// the screen to repaint only the rectangles a frame changed. It reports the
// mouse, and that it was exposed (its picture must be drawn again).
//
// At zoom N the widget is N times the sea's size; the back surface stays
// at the sea's own size and each sea pixel is presented as a block of whole
// device pixels (nearest neighbour), centred in the widget when the screen's
// ratio makes N times it fractional. Positions it reports are the sea's own.
#include "display/pixel_grid.h"
#include "display/surface.h"
#include "sea/frame_renderer.h"

#include <QWidget>
#include <memory>

class SpriteEngine;

class SeaView : public QWidget {
    Q_OBJECT
public:
    explicit SeaView(QWidget *parent);
    ~SeaView() override;

    // The back surface, cleared to 0, once the window has been shown.
    void setUp();
    bool isSetUp() const { return back_ != nullptr; }
    const Surface *backSurface() const { return back_.get(); }

    // The sea at zoom (1 or more): the view takes N times the sea's size.
    void setZoom(int zoom);
    int zoom() const { return zoom_; }
    // Where the sea's pixels stand in the view, and at what device scale.
    PixelGrid grid() const;
    // A point of the view as a point of the sea (its own pixels).
    QPoint toSea(QPointF at) const { return grid().toPixel(at); }
    // The colour around a sea smaller than its view: the sea under the veil.
    static QColor marginColour();

    // Draws the engine's sea unless the view already shows it, dimmed with
    // "Paused" while paused; returns whether a frame was presented.
    // A ghost ship, when given, is drawn see-through above the sea.
    bool drawFrame(const SpriteEngine &engine, bool paused, const GhostMark *ghost = nullptr);
    // The next frame is drawn whole.
    void invalidate() { renderer_.invalidate(); }
    // Settings > Clear Sea: the dangers outlined from the next frame on.
    void setClearSea(bool on);
    // Frames drawn and shown since set-up.
    int framesPresented() const { return framesPresented_; }

signals:
    void mouseMoved(int x, int y);
    void exposed();
    void presented();
    // The first frame of a sea reached the screen.
    void firstFrameShown();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void drawPausedVeil();

    std::unique_ptr<Surface> back_;
    FrameRenderer renderer_;
    QColor margin_;
    int zoom_ = 1;
    int framesPresented_ = 0;
    bool veiled_ = false, firstShown_ = false;
    bool clearSea_ = false;
};
