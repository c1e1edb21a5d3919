// Feeds arbitrary bytes to the chart reader and, when they load, plays the
// sea they build as the game would, without a window: a few ticks, the
// player's commands and a frame after each, so that every value of the
// chart flows into the rules and the drawing.
#include "base/errors.h"
#include "charts/level.h"
#include "display/surface.h"
#include "fuzz_application.h"
#include "rules/silent_view.h"
#include "rules/voyage.h"
#include "sea/frame.h"

#include <QByteArray>
#include <cstdint>
#include <memory>

namespace {

std::shared_ptr<const ImageList> g_pictures;

// A window that shows nothing and answers Yes once to a new game, then No.
class FuzzView : public SilentView {
public:
    bool askYesNo(const QString &) override { return newGames_-- > 0; }

private:
    int newGames_ = 1;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    g_pictures = startFuzzApplication("chart_fuzz");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzView view;
    Voyage game(view, g_pictures);  // the pictures are loaded once for every run
    try {
        game.loadChartBytes(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
        game.start(0, std::uint32_t(size));
    } catch (const Error &) {
        return 0;
    }
    static Surface back(482, 368);
    // A fixed course: sail at full speed, turn, buy and repair whenever docked.
    for (int tick = 0; tick < 40; ++tick) {
        if (tick == 1)
            game.setSail();
        if (tick % 10 == 5)
            game.holdHelm(tick % 20 == 5 ? kHelmStep : -kHelmStep);
        game.tick();
        game.buyFuel();
        game.repairShip();
        if (tick % 8 == 0)
            renderFrame(game.world().engine, back);
    }
    return 0;
}
