// The chart checker: loads a chart and builds map 0 as the game does.
//   sorvane-chart FILE              prints "map 0: I islands, R rocks, C clouds"
//   sorvane-chart --png FILE CHART  also draws map 0 with the ship in port
// On an error it prints the text of the game's error box and exits 1.
#include "base/errors.h"
#include "charts/level.h"
#include "display/surface.h"
#include "sea/frame.h"

#include <QGuiApplication>
#include <chrono>
#include <cstdio>
#include <exception>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: sorvane-chart FILE | sorvane-chart --png FILE CHART\n");
    return 2;
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QString png, chartPath;
    if (argc == 2 && argv[1][0] != '-')
        chartPath = QString::fromLocal8Bit(argv[1]);
    else if (argc == 4 && QByteArray(argv[1]) == "--png") {
        png = QString::fromLocal8Bit(argv[2]);
        chartPath = QString::fromLocal8Bit(argv[3]);
    } else
        return usage();

    try {
        Chart chart;
        chart.loadFile(chartPath);
        World world(ImageList::loadGamePictures());
        const auto seed = qEnvironmentVariableIsSet("SORVANE_SEED")
                              ? std::uint32_t(qEnvironmentVariableIntValue("SORVANE_SEED"))
                              : std::uint32_t(std::chrono::steady_clock::now().time_since_epoch().count());
        buildSea(chart, world, 0, seed);
        const MapCounts c = countKinds(world);
        if (!png.isEmpty()) {
            Surface back(world.seaWidth, world.seaHeight);
            renderFrame(world.engine, back);
            if (!back.image().save(png, "PNG"))
                throw Error("Cannot write " + png.toStdString());
        }
        std::printf("map 0: %d islands, %d rocks, %d clouds\n", c.islands, c.rocks, c.clouds);
        return 0;
    } catch (const std::exception &e) {
        std::printf("%s\n", errorBoxText(e.what()).c_str());
        return 1;
    }
}
