// Writes the golden replays: on each map of a chart, the reference captain's
// first win from seeds 1, 2, 3 and on, recorded as the game records a
// voyage, into a folder. The test suite sails each again in every build and
// must find the same outcome and the same hashes.
//   make_golden_replays CHART FOLDER
#include "captain/captain.h"
#include "captain/sea_trial.h"
#include "rules/silent_view.h"
#include "storage/voyage_file.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

namespace {

constexpr std::uint32_t kMostSeeds = 50;

// The game's log of the captain's voyage from that seed, if it won.
std::optional<VoyageLog> captainsWin(const QString &chart, int map, std::uint32_t seed)
{
    SilentView view;
    Voyage voyage(view, ImageList::loadGamePictures());
    LogKeeper keeper;
    voyage.loadChart(chart);
    voyage.setRecorder(&keeper);
    voyage.start(map, seed);
    Captain captain(voyage, voyage);
    for (int t = 0; t < kTrialTicks && voyage.isUnderWay(); ++t) {
        captain.act();
        voyage.tick();
    }
    const VoyageEvent *end = keeper.logs.front().end();
    if (!end || static_cast<Outcome>(end->value) != Outcome::Won)
        return std::nullopt;
    VoyageLog log = keeper.logs.front();
    log.began = QDateTime(QDate(2026, 12, 16), QTime(12, 0), Qt::UTC);  // the same bytes every time
    return log;
}

}  // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);  // the pictures are images
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_golden_replays CHART FOLDER\n");
        return 2;
    }
    const QString chart = QString::fromLocal8Bit(argv[1]);
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    SilentView quiet;
    Voyage probe(quiet, ImageList::loadGamePictures());
    probe.loadChart(chart);
    for (int map = 0; map < probe.mapCount(); ++map) {
        for (std::uint32_t seed = 1; seed <= kMostSeeds; ++seed) {
            const std::optional<VoyageLog> log = captainsWin(chart, map, seed);
            if (!log)
                continue;
            QFile file(folder.filePath(QString("map%1.voyage").arg(map, 2, 10, QLatin1Char('0'))));
            if (!file.open(QIODevice::WriteOnly) || file.write(serializeVoyage(*log)) < 0)
                return 1;
            std::printf("map %d: seed %u, won at tick %d, %lld bytes\n", map, seed, log->lastTick(), file.size());
            break;
        }
    }
    return 0;
}
