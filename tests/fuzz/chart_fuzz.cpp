// Feeds arbitrary bytes to the chart reader and builds map 0 from them,
// as the game does at start-up, without a window.
#include "charts/level.h"
#include "base/errors.h"

#include <QByteArray>
#include <QGuiApplication>
#include <cstdint>
#include <memory>

namespace {
std::shared_ptr<const ImageList> g_pictures;
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static int argc = 1;
    static char name[] = "chart_fuzz";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    g_pictures = ImageList::loadGamePictures();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Chart chart;
    try {
        chart.load(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    } catch (const Error &) {
        return 0;
    }
    World world(g_pictures);  // the pictures are loaded once for every run
    try {
        buildSea(chart, world, 0, std::uint32_t(size));
        for (int i = 0; i < 3; ++i)
            for (auto &m : world.objects)
                m->advance();
    } catch (const Error &) {
    }
    return 0;
}
