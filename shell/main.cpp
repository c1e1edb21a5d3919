// The game's entry: the command line, then the window.
#include "shell/main_window.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QFile>
#include <cstdio>

namespace {

struct Options {
    QString chart;
    int map = 0;
};

// Reads the command line before any window exists, so --help, --version and
// a wrong option need no display. Returns an exit code, or -1 to play.
int readOptions(int argc, char **argv, Options &options)
{
    QCoreApplication probe(argc, argv);  // the program's folder, without a display
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QFile::decodeName(argv[i]);
    QCommandLineParser parser;
    parser.setApplicationDescription("Sail a sea of islands, rocks and clouds from port to port.");
    const QCommandLineOption help({"h", "help"}, "Print these options and exit.");
    const QCommandLineOption version({"v", "version"}, "Print the version and exit.");
    const QCommandLineOption chart("chart", "Sail the chart in FILE (default: " + chartFileName() + ").", "FILE");
    const QCommandLineOption map("map", "Sail map N of the chart instead of map 0.", "N");
    parser.addOptions({help, version, chart, map});
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "sorvane: %s\n", qPrintable(parser.errorText()));
        return 1;
    }
    if (parser.isSet(help)) {
        std::printf("%s", qPrintable(parser.helpText()));
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("Sorvane %s\n", SORVANE_VERSION);
        return 0;
    }
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "sorvane: unexpected argument '%s'\n", qPrintable(parser.positionalArguments()[0]));
        return 1;
    }
    options.chart = parser.value(chart);
    if (parser.isSet(map)) {
        bool ok = false;
        options.map = parser.value(map).toInt(&ok);
        if (!ok) {
            std::fprintf(stderr, "sorvane: --map needs a whole number, not '%s'\n", qPrintable(parser.value(map)));
            return 1;
        }
    }
    return -1;
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication::setApplicationName("Sorvane");
    QCoreApplication::setApplicationVersion(SORVANE_VERSION);
    Options options;
    if (const int code = readOptions(argc, argv, options); code >= 0)
        return code;
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(SORVANE_APP_ID);
    MainWindow window(options.chart, options.map);
    // For the steady-play benchmark: when each frame was shown, and how many.
    const bool frameStats = qEnvironmentVariableIsSet("SORVANE_FRAME_STATS");
    if (frameStats)
        QObject::connect(&window, &MainWindow::presented, [] {
            std::fprintf(stderr, "frame at %lld\n", QDateTime::currentMSecsSinceEpoch());
        });
    window.show();
    const int code = app.exec();
    if (frameStats)
        std::fprintf(stderr, "frames presented: %d\n", window.framesPresented());
    return code;
}
