// The chart checker: loads a chart and builds a map of it as the game does.
//   sorvane-chart [--map N] [--png OUT] [--seed N] [--] FILE
// prints "map N: I islands, R rocks, C clouds" and the sea's warnings; with
// --png it also draws the map with the ship in port.
//   sorvane-chart --prove [--seeds N] [--map M] [--] FILE
// sails each map (or map M) with the reference captain from seeds 1 to N
// and prints a table of how it fared; it exits 1 when a map is won on fewer
// than 80 % of the seeds.
//   sorvane-chart --medals [--seeds N] [--map M] [--] FILE
// proves the maps as --prove does and prints each one's medal times, a line
// a sea: the times its map is to carry as "silver" and "gold".
//   sorvane-chart --verify-replay FILE
// sails a recorded voyage again and prints "ok: won at tick T, hash H" (or
// how else it ended or stopped) only when the sailing proves the whole file;
// otherwise "desync at tick T: expected H got H", the line that does not
// fit, or what is not proved, and it exits 1.
//   sorvane-chart --totals DATA_FOLDER
// prints the totals of the voyages sailed, kept in the data folder (a table
// per sea and over all seas, then the series the game plots); it exits 1
// when the summaries cannot be read, or the folder is not there; a newer
// version's file is totalled as far as it reads, and says so.
//   sorvane-chart --log-png OUT FILE
// sails a recorded voyage again and draws its logbook into OUT (PNG): the
// route on its sea (with the route of the ghost a race sailed against) and
// the plots of its reputation, fuel, hull and money; a
// file that is not proved is drawn as far as it sails and says why.
// Each mode takes only its own options (--map and --seeds with --prove and
// --medals; --map, --png and --seed with a chart): any other mix prints the
// usage and exits 2.
// On an error it prints the text of the game's error box and exits 1. It
// only reads, so it needs no display: the logbook is drawn offscreen.
#include "base/command_line.h"
#include "base/errors.h"
#include "captain/medals.h"
#include "charts/chart.h"
#include "charts/level.h"
#include "charts/sea_description.h"
#include "display/surface.h"
#include "sea/frame.h"
#include "session/race_trace.h"
#include "storage/logbook_picture.h"
#include "storage/sailed_store.h"
#include "storage/sea_medals.h"
#include "storage/voyage_check.h"
#include "tools/chart_report.h"
#include "tools/totals_report.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>

namespace {

void print(const std::string &line)
{
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// A file's name as it was given: its bytes may not be valid UTF-8, which
// the parser's text would not give back.
QByteArray givenName(int argc, char **argv, const QString &name)
{
    for (int i = argc - 1; i > 0; --i)
        if (QFile::decodeName(argv[i]) == name)
            return argv[i];
    return QFile::encodeName(name);
}

// Sails maps first to last; true when each is won often enough.
bool proveMaps(Chart &&chart, int first, int last, int seeds)
{
    SeaTrial trial(std::move(chart));
    if (last < 0)
        last = trial.mapCount() - 1;
    trial.freshSea(first);  // a map that is not there fails before the table
    int width = 3;
    for (int m = first; m <= last; ++m)
        width = std::max(width, int(trial.mapName(m).toUtf8().size()));
    print(proofHeading(width));
    std::vector<std::string> warnings;
    int proved = 0;
    for (int m = first; m <= last; ++m) {
        const std::vector<std::string> lines = surveyLines(m, surveySea(trial.freshSea(m)));
        warnings.insert(warnings.end(), lines.begin(), lines.end());
        const SeaFigures f = trial.prove(m, 1, seeds);
        print(proofRow(m, trial.mapName(m).toStdString(), width, f));
        proved += f.winShare() >= kProvedShare;
    }
    for (const std::string &w : warnings)
        print(w);
    const int maps = last - first + 1;
    print(std::to_string(proved) + " of " + std::to_string(maps) + " seas won on at least " +
          std::to_string(int(kProvedShare * 100)) + " % of " + std::to_string(seeds) + " seeds");
    return proved == maps;
}

// Prints the medal times of maps first to last from their proofs.
void printMedals(Chart &&chart, int first, int last, int seeds)
{
    SeaTrial trial(std::move(chart));
    if (last < 0)
        last = trial.mapCount() - 1;
    trial.freshSea(first);  // a map that is not there fails before any line
    for (int m = first; m <= last; ++m)
        print(medalsLine(trial.mapName(m).toStdString(), medalTimesOf(trial.prove(m, 1, seeds))));
}

// The logbook draws text, which needs a GUI application; the offscreen
// platform gives one without a display.
std::unique_ptr<QCoreApplication> application(int &argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            break;
        if (std::strncmp(argv[i], "--log-png", 9) == 0) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            // The tool prints its answer alone: Qt's notes on the session
            // (no runtime folder, no screen) are not the player's business.
            qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
                if (type == QtCriticalMsg || type == QtFatalMsg)
                    std::fprintf(stderr, "%s\n", qPrintable(text));
            });
            return std::make_unique<QGuiApplication>(argc, argv);
        }
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}

int drawLogbookFile(const QByteArray &out, const QByteArray &voyage)
{
    VoyageTrace trace = traceRaceFile(QFile::decodeName(voyage), ImageList::loadGamePictures());
    if (trace.samples.empty()) {
        print(trace.why.toStdString());
        return 1;
    }
    // A win's medal by the times of the game's own chart (installed beside
    // the program); the player's seas are the game's to know.
    try {
        Chart chart;
        chart.loadFile(chartFileNameFor(QCoreApplication::applicationDirPath()));
        SeaMedals medals;
        medals.addChart(chart);
        trace.medals = medals.of(seaHash(trace.sea));
    } catch (const Error &) {
        // No chart: a win is told as bronze, as on any unproved sea.
    }
    if (!drawLogbook(trace).save(QFile::decodeName(out), "PNG")) {
        print("Cannot write " + out.toStdString());
        return 1;
    }
    if (!trace.proved)
        print(trace.why.toStdString());
    return 0;
}

// Whether the options given make one request: at most one of the modes,
// each with only the options it reads and as many files as it takes. An
// option a mode does not read is refused rather than passed over, so that
// "--verify-replay A --log-png B" does not verify and draw nothing.
bool makesOneRequest(const QCommandLineParser &parser, const std::vector<const QCommandLineOption *> &modes,
                     const std::vector<const QCommandLineOption *> &allowed, qsizetype files)
{
    const auto given = [&](const QCommandLineOption *o) { return parser.isSet(*o); };
    if (std::count_if(modes.begin(), modes.end(), given) > 1 || parser.positionalArguments().size() != files)
        return false;
    for (const QString &name : parser.optionNames())
        if (std::none_of(allowed.begin(), allowed.end(),
                         [&](const QCommandLineOption *o) { return o->names().contains(name); }))
            return false;
    return true;
}

}  // namespace

int main(int argc, char **argv)
{
    const auto app = application(argc, argv);  // the program's name in the help
    QCommandLineParser parser;
    parser.setApplicationDescription("Checks a Sorvane chart as the game reads it.");
    const QCommandLineOption map("map", "Check map N instead of map 0 (with --prove: only map N).", "N");
    const QCommandLineOption png("png", "Also draw the map, with the ship in port, into OUT.", "OUT");
    const QCommandLineOption seed("seed", "Place the clouds from seed N (default: the clock).", "N");
    const QCommandLineOption prove("prove", "Sail every map with the reference captain and tell how it fared.");
    const QCommandLineOption medals("medals", "Prove every map as --prove does and print its medals' times.");
    const QCommandLineOption seeds("seeds", "With --prove or --medals: sail from seeds 1 to N (default 20).", "N");
    const QCommandLineOption verify("verify-replay", "Sail the voyage recorded in FILE again and tell whether it fits.",
                                    "FILE");
    const QCommandLineOption totals("totals", "Print the totals of the voyages sailed, kept in DATA_FOLDER.",
                                    "DATA_FOLDER");
    const QCommandLineOption logPng("log-png",
                                    "Draw the logbook of the voyage recorded in FILE (its route and plots) into OUT.",
                                    "OUT");
    parser.addOptions({map, png, seed, prove, medals, seeds, verify, totals, logPng});
    parser.addPositionalArgument("FILE", "The chart to check.");
    if (const int code = parseCommandLine(parser, programArguments(argc, argv), "sorvane-chart",
                                          "sorvane-chart " SORVANE_VERSION, 2);
        code >= 0)
        return code;
    long long mapNumber = 0, seedCount = 20;
    long long seedValue = std::chrono::steady_clock::now().time_since_epoch().count();
    if (!wholeNumberOption(parser, map, "sorvane-chart", mapNumber) ||
        !wholeNumberOption(parser, seed, "sorvane-chart", seedValue) ||
        !wholeNumberOption(parser, seeds, "sorvane-chart", seedCount))
        return 2;
    const std::vector<const QCommandLineOption *> modes{&prove, &medals, &verify, &totals, &logPng};
    bool fits = false;
    if (parser.isSet(totals))
        fits = makesOneRequest(parser, modes, {&totals}, 0);
    else if (parser.isSet(verify))
        fits = makesOneRequest(parser, modes, {&verify}, 0);
    else if (parser.isSet(logPng))
        fits = makesOneRequest(parser, modes, {&logPng}, 1);
    else if (parser.isSet(prove) || parser.isSet(medals))
        fits =
            makesOneRequest(parser, modes, {&prove, &medals, &seeds, &map}, 1) && seedCount >= 1 && seedCount <= 100000;
    else
        fits = makesOneRequest(parser, modes, {&map, &png, &seed}, 1);
    if (!fits || mapNumber < INT_MIN || mapNumber > INT_MAX) {
        std::fprintf(stderr, "%s", qPrintable(parser.helpText()));
        return 2;
    }
    if (parser.isSet(totals)) {
        // A folder mistyped is no folder without voyages: its totals of none would mislead.
        if (!QFileInfo(parser.value(totals)).isDir()) {
            print("There is no data folder at " + parser.value(totals).toStdString() + ".");
            return 1;
        }
        QString why;
        const SailedDocument sailed = readSailedFolder(parser.value(totals), why);
        if (!why.isEmpty()) {
            print("The voyages sailed cannot be read (" + why.toStdString() + ").");
            return 1;
        }
        for (const std::string &line : totalsLines(totalsOf(sailed.voyages)))
            print(line);
        // A newer game's file may keep what this one cannot read: the totals say so.
        if (sailed.version > kSailedVersion)
            print("The voyages sailed were written by a newer version of the game: only the " +
                  std::to_string(sailed.voyages.size()) + " this one reads are counted.");
        return 0;
    }
    if (parser.isSet(verify)) {
        const QByteArray native = givenName(argc, argv, parser.value(verify));
        const VoyageCheck check = checkVoyageFile(native, ImageList::loadGamePictures());
        // The name is told as the bytes given, which may not be UTF-8.
        std::string line = check.line.toStdString();
        const std::string shown = QFile::decodeName(native).toStdString();
        if (const auto at = line.find(shown); !shown.empty() && at != std::string::npos)
            line.replace(at, shown.size(), native.toStdString());
        print(line);
        return check.fits ? 0 : 1;
    }
    if (parser.isSet(logPng))
        return drawLogbookFile(givenName(argc, argv, parser.value(logPng)),
                               givenName(argc, argv, parser.positionalArguments().constFirst()));
    const bool proving = parser.isSet(prove) || parser.isSet(medals);

    try {
        Chart chart;
        chart.loadFile(givenName(argc, argv, parser.positionalArguments().constFirst()));
        if (proving) {
            const int only = parser.isSet(map) ? int(mapNumber) : -1;
            if (parser.isSet(medals)) {
                printMedals(std::move(chart), only < 0 ? 0 : only, only, int(seedCount));
                return 0;
            }
            return proveMaps(std::move(chart), only < 0 ? 0 : only, only, int(seedCount)) ? 0 : 1;
        }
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
        for (const std::string &line : surveyLines(int(mapNumber), surveySea(world)))
            print(line);
        return 0;
    } catch (const std::exception &e) {
        std::printf("%s\n", errorBoxText(e.what()).c_str());
        return 1;
    }
}
