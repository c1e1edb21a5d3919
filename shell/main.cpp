// The game's entry: the command line, then the window.
#include "base/command_line.h"
#include "base/game_name.h"
#include "shell/board.h"
#include "shell/main_window.h"
#include "shell/quit_signals.h"
#include "shell/sea_view.h"
#include "shell/translations.h"
#include "storage/settings_file.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSessionManager>
#include <QStatusBar>
#include <climits>
#ifdef SORVANE_WARM_FONTS
#include <fontconfig/fontconfig.h>
#include <thread>
#endif
#include <cstdio>

namespace {

// Reads the command line before any window exists, so --help, --version and
// a wrong option need no display. Returns an exit code, or -1 to play.
int readOptions(int argc, char **argv, WindowOptions &options)
{
    QCoreApplication probe(argc, argv);  // the program's folder, without a display
    installTranslations(probe);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("main", "Sail a sea of islands, rocks and clouds from port to port."));
    const QCommandLineOption chart(
        "chart", QCoreApplication::translate("main", "Sail the chart in FILE (default: %1).").arg(chartFileName()),
        QCoreApplication::translate("main", "FILE"));
    const QCommandLineOption map("map",
                                 QCoreApplication::translate("main", "Sail map N of the chart instead of map 0."),
                                 QCoreApplication::translate("main", "N"));
    const QCommandLineOption replay("replay", QCoreApplication::translate("main", "Watch the voyage recorded in FILE."),
                                    QCoreApplication::translate("main", "FILE"));
    const QCommandLineOption resume("resume",
                                    QCoreApplication::translate("main",
                                                                "Resume the voyage left under way, if there is one."));
    const QCommandLineOption chooseSea("choose-sea",
                                       QCoreApplication::translate("main", "Open Choose Sea at the start."));
    const QCommandLineOption race("race",
                                  QCoreApplication::translate("main", "Race the ship of the voyage recorded in FILE."),
                                  QCoreApplication::translate("main", "FILE"));
    const QCommandLineOption raceCaptain("race-captain",
                                         QCoreApplication::translate("main",
                                                                     "Race the captain's ghost on the chosen sea."));
    parser.addOptions({chart, map, replay, resume, chooseSea, race, raceCaptain});
    parser.addPositionalArgument(
        QCoreApplication::translate("main", "FILE"),
        QCoreApplication::translate("main", "A voyage to watch (.voyage) or a sea to sail or keep (.sorvane)."),
        QCoreApplication::translate("main", "[FILE]"));
    const int code = parseCommandLine(parser, programArguments(argc, argv), "sorvane",
                                      qPrintable(QString("%1 %2").arg(kGameName, SORVANE_VERSION)), 1);
    if (code >= 0)
        return code;
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        std::fprintf(stderr, "sorvane: %s\n",
                     qPrintable(QCoreApplication::translate("main", "unexpected argument '%1'").arg(files[1])));
        return 1;
    }
    // One thing to do at the start: two would only race for the window.
    const bool races = parser.isSet(race) || parser.isSet(raceCaptain);
    const int starts = int(!files.isEmpty()) + int(parser.isSet(replay)) + int(parser.isSet(resume)) +
                       int(parser.isSet(chooseSea)) + int(parser.isSet(race)) + int(parser.isSet(raceCaptain));
    if (starts > 1) {
        const QString both =
            races ? QCoreApplication::translate(
                        "main",
                        "FILE, --replay, --resume, --choose-sea, --race and --race-captain cannot be given together")
                  : QCoreApplication::translate("main",
                                                "FILE, --replay, --resume and --choose-sea cannot be given together");
        std::fprintf(stderr, "sorvane: %s\n", qPrintable(both));
        return 1;
    }
    long long mapNumber = 0;
    if (!wholeNumberOption(parser, map, "sorvane", mapNumber) || mapNumber < INT_MIN || mapNumber > INT_MAX)
        return 1;
    options.chart = parser.value(chart);
    options.map = int(mapNumber);
    options.replay = parser.value(replay);
    // The file as given, made absolute while the working folder is the one it was named in.
    if (!files.isEmpty())
        options.open = QFileInfo(files[0]).absoluteFilePath();
    options.resume = parser.isSet(resume);
    options.chooseSea = parser.isSet(chooseSea);
    // Made absolute now, as the file to open is.
    if (parser.isSet(race))
        options.race = QFileInfo(parser.value(race)).absoluteFilePath();
    options.raceCaptain = parser.isSet(raceCaptain);
    return -1;
}

}  // namespace

int main(int argc, char **argv)
{
    // The data folder is named after the application: ~/.local/share/sorvane.
    QCoreApplication::setApplicationName("sorvane");
    QCoreApplication::setApplicationVersion(SORVANE_VERSION);
    WindowOptions options;
    // Without arguments there is nothing to read: the window comes sooner.
    if (argc > 1)
        if (const int code = readOptions(argc, argv, options); code >= 0)
            return code;
#ifdef SORVANE_WARM_FONTS
    // The fonts' configuration is read while the application connects to the
    // display, not after: the board's first words come about 10 ms sooner.
    std::thread([] { FcInit(); }).detach();
#endif
    // On X11 the sea changes in small rectangles five times a second: a
    // shared-memory image costs a round trip to the X server for each paint,
    // which a plain image does not (sailing: 0.44 % of a core with it, 0.30 %
    // without, bench/steady_play). A player's own setting wins.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);
    installTranslations(app);
    QGuiApplication::setApplicationDisplayName(kGameName);
    QGuiApplication::setDesktopFileName(SORVANE_APP_ID);
    // QSettings reads its file whole before the window shows: one too big
    // to read (or no file at all) is moved aside first, and the game starts
    // with its defaults. One that cannot even be moved is left unread.
    const SettingsCheck settings = setAsideUnreadableSettings(userSettingsPath(QCoreApplication::applicationName()));
    if (!settings.readable)
        options.settings =
            QDir::temp().filePath(QStringLiteral("sorvane-%1.conf").arg(QCoreApplication::applicationPid()));
    MainWindow window(options);
    if (!settings.sentence.isEmpty()) {
        std::fprintf(stderr, "sorvane: %s\n", qPrintable(settings.sentence));
        window.statusBar()->showMessage(settings.sentence, 20000);
    }
    // A logout, a shutdown or ^C closes the window as Quit does: the voyage
    // under way is kept to resume and the records are saved. Nobody may be
    // there to answer: the sea editor's unsaved changes go to its draft.
    const auto quit = [&window] {
        window.closeAtSessionEnd();
        QCoreApplication::quit();  // a message box open meanwhile must not hold the end
    };
    QuitSignals endings;
    QObject::connect(&endings, &QuitSignals::quitRequested, &window, quit);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window,
                     [&window](QSessionManager &) { window.closeAtSessionEnd(); });
    // For the benchmarks: when each frame was shown, how many, when the
    // first one reached the screen and when the window closed.
    const bool frameStats = qEnvironmentVariableIsSet("SORVANE_FRAME_STATS");
    if (frameStats) {
        QObject::connect(&window, &MainWindow::presented,
                         [] { std::fprintf(stderr, "frame at %lld\n", QDateTime::currentMSecsSinceEpoch()); });
        QObject::connect(window.board().seaView(), &SeaView::firstFrameShown, [] {
            std::fprintf(stderr, "first sea pixel at %lld\n", QDateTime::currentMSecsSinceEpoch());
        });
        // For bench/quit_time: from here to the end of the process.
        QObject::connect(&app, &QGuiApplication::lastWindowClosed,
                         [] { std::fprintf(stderr, "window closed at %lld\n", QDateTime::currentMSecsSinceEpoch()); });
    }
    window.show();
    const int code = app.exec();
    if (frameStats)
        std::fprintf(stderr, "frames presented: %d\n", window.framesPresented());
    return code;
}
