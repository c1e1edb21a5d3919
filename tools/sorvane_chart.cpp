// The chart checker: loads a chart and builds a map of it as the game does.
//   sorvane-chart [--map N] [--png OUT] [--seed N] [--] FILE
// prints "map N: I islands, R rocks, C clouds"; with --png it also draws the
// map with the ship in port. On an error it prints the text of the game's
// error box and exits 1. It only reads, so it needs no display.
#include "base/command_line.h"
#include "base/errors.h"
#include "charts/level.h"
#include "display/surface.h"
#include "sea/frame.h"

#include <QFile>
#include <chrono>
#include <climits>
#include <cstdio>
#include <exception>

int main(int argc, char **argv)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Checks a Sorvane chart as the game reads it.");
    const QCommandLineOption map("map", "Check map N instead of map 0.", "N");
    const QCommandLineOption png("png", "Also draw the map, with the ship in port, into OUT.", "OUT");
    const QCommandLineOption seed("seed", "Place the clouds from seed N (default: the clock).", "N");
    parser.addOptions({map, png, seed});
    parser.addPositionalArgument("FILE", "The chart to check.");
    if (const int code = parseCommandLine(parser, programArguments(argc, argv), "sorvane-chart",
                                          "sorvane-chart " SORVANE_VERSION, 2);
        code >= 0)
        return code;
    long long mapNumber = 0;
    long long seedValue = std::chrono::steady_clock::now().time_since_epoch().count();
    if (!wholeNumberOption(parser, map, "sorvane-chart", mapNumber) ||
        !wholeNumberOption(parser, seed, "sorvane-chart", seedValue))
        return 2;
    if (parser.positionalArguments().size() != 1 || mapNumber < INT_MIN || mapNumber > INT_MAX) {
        std::fprintf(stderr, "%s", qPrintable(parser.helpText()));
        return 2;
    }

    try {
        Chart chart;
        // The file's name as it was given: its bytes may not be valid UTF-8.
        const QString file = parser.positionalArguments().constFirst();
        QByteArray native = QFile::encodeName(file);
        for (int i = argc - 1; i > 0; --i)
            if (QFile::decodeName(argv[i]) == file) {
                native = argv[i];
                break;
            }
        chart.loadFile(native);
        World world(ImageList::loadGamePictures());
        buildSea(chart, world, int(mapNumber), std::uint32_t(seedValue));
        const MapCounts c = countKinds(world);
        if (parser.isSet(png)) {
            Surface back(kSeaSize.width(), kSeaSize.height());
            renderFrame(world.engine, back);
            if (!back.image().save(parser.value(png), "PNG"))
                throw Error("Cannot write " + parser.value(png).toStdString());
        }
        std::printf("map %lld: %d islands, %d rocks, %d clouds\n", mapNumber, c.islands, c.rocks, c.clouds);
        return 0;
    } catch (const std::exception &e) {
        std::printf("%s\n", errorBoxText(e.what()).c_str());
        return 1;
    }
}
