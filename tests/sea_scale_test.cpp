// The sea at a fractional desktop scale (run with QT_SCALE_FACTOR=1.5):
// every sea pixel is a block of whole device pixels, of one size, at every
// zoom, so a dotted outline stays evenly dotted; around it the veiled sea.
// On a 5760 x 3240 screen (tests/screen_5k.json): 3840 x 2160 at 1.5.
#include "shell/board.h"
#include "shell/sea_view.h"
#include "window_kit.h"

#include <QPixmap>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using SeaAtScale = WindowFixture;

TEST_F(SeaAtScale, EverySeaPixelIsAUniformBlockOfWholeDevicePixels)
{
    ASSERT_EQ(w.devicePixelRatioF(), 1.5) << "run with QT_SCALE_FACTOR=1.5";
    part<QTimer>(w, "gameTimer")->stop();
    for (int i = 0; i < 3; ++i)
        w.onGameTick();
    auto *sea = part<SeaView>(w, "seaView");
    const struct {
        int zoom, scale;
    } rows[] = {{1, 1}, {2, 3}, {3, 4}};
    for (const auto &row : rows) {
        w.setZoom(row.zoom);
        ASSERT_EQ(w.zoom(), row.zoom);
        w.onFrameDue();
        const QImage back = w.backSurface()->image();
        const PixelGrid grid = sea->grid();
        EXPECT_EQ(grid.scale(), row.scale) << "zoom " << row.zoom;
        const QImage shown = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QPointF origin = (QPointF(sea->mapTo(&w, QPoint(0, 0))) + grid.rect().topLeft()) * 1.5;
        ASSERT_NEAR(origin.x(), std::round(origin.x()), 1e-6) << "on a whole device pixel";
        ASSERT_NEAR(origin.y(), std::round(origin.y()), 1e-6);
        const int ox = int(std::round(origin.x())), oy = int(std::round(origin.y()));
        int wrong = 0;
        for (int y = 0; y < back.height() * row.scale; ++y)
            for (int x = 0; x < back.width() * row.scale; ++x)
                wrong += shown.pixel(ox + x, oy + y) != back.pixel(x / row.scale, y / row.scale);
        EXPECT_EQ(wrong, 0) << "zoom " << row.zoom << ": device pixels off their sea pixel's block";
        // The view's own area beyond the sea: the veiled sea.
        const QRect view(QPointF(QPointF(sea->mapTo(&w, QPoint(0, 0))) * 1.5).toPoint(), sea->size() * 1.5);
        if (ox - view.left() >= 2) {
            EXPECT_EQ(shown.pixelColor(view.left() + 1, oy + 10), SeaView::marginColour());
        }
    }
}

}  // namespace
