// The chart checker: loads a chart and builds a map of it as the game does.
//   sorvane-chart [--map N] [--png OUT] [--seed N] [--] FILE
// prints "map N: I islands, R rocks, C clouds"; with --png it also draws the
// map with the ship in port. On an error it prints the text of the game's
// error box and exits 1. It only reads, so it needs no display.
#include "base/errors.h"
#include "charts/level.h"
#include "display/surface.h"
#include "sea/frame.h"

#include <QCommandLineParser>
#include <QFile>
#include <chrono>
#include <climits>
#include <cstdio>
#include <exception>

namespace {

// A whole number option, or an error on stderr.
bool wholeNumber(const QCommandLineParser &parser, const QCommandLineOption &option, long long &value)
{
    if (!parser.isSet(option))
        return true;
    bool ok = false;
    value = parser.value(option).toLongLong(&ok);
    if (!ok)
        std::fprintf(stderr, "sorvane-chart: --%s needs a whole number, not '%s'\n",
                     qPrintable(option.names().constLast()), qPrintable(parser.value(option)));
    return ok;
}

}  // namespace

int main(int argc, char **argv)
{
    // File names as the system gives them, whatever their encoding.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QFile::decodeName(argv[i]);
    QCommandLineParser parser;
    parser.setApplicationDescription("Checks a Sorvane chart as the game reads it.");
    const QCommandLineOption help({"h", "help"}, "Print these options and exit.");
    const QCommandLineOption version({"v", "version"}, "Print the version and exit.");
    const QCommandLineOption map("map", "Check map N instead of map 0.", "N");
    const QCommandLineOption png("png", "Also draw the map, with the ship in port, into OUT.", "OUT");
    const QCommandLineOption seed("seed", "Place the clouds from seed N (default: the clock).", "N");
    parser.addOptions({help, version, map, png, seed});
    parser.addPositionalArgument("FILE", "The chart to check.");
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "sorvane-chart: %s\n", qPrintable(parser.errorText()));
        return 2;
    }
    if (parser.isSet(help)) {
        std::printf("%s", qPrintable(parser.helpText()));
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("sorvane-chart %s\n", SORVANE_VERSION);
        return 0;
    }
    long long mapNumber = 0;
    long long seedValue = std::chrono::steady_clock::now().time_since_epoch().count();
    if (!wholeNumber(parser, map, mapNumber) || !wholeNumber(parser, seed, seedValue))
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
            Surface back(world.seaWidth, world.seaHeight);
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
