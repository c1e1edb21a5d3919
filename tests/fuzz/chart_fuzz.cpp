// Feeds arbitrary bytes to the chart reader and builds map 0 from them,
// as the game does at start-up, without a window.
#include "charts/level.h"
#include "display/failure.h"

#include <QByteArray>
#include <QGuiApplication>
#include <cstdint>
#include <memory>

namespace {
std::shared_ptr<const TImageList> g_pictures;
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static int argc = 1;
    static char name[] = "chart_fuzz";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    g_pictures = TImageList::LoadGamePictures();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    TChart chart;
    try {
        chart.Load(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    } catch (const Exception &) {
        return 0;
    }
    TWorld world(g_pictures);  // the pictures are loaded once for every run
    world.Items = std::make_unique<std::vector<std::unique_ptr<TMarine>>>();
    world.Random.Seed(std::uint32_t(size));
    try {
        LoadMap(chart, world, 0);
        CreateShip(world);
        for (int i = 0; i < 3; ++i)
            for (auto &m : *world.Items)
                m->Advance();
    } catch (const Exception &) {
    }
    return 0;
}
