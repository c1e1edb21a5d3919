// The logbook of a voyage, from re-sailing its file: on every golden replay
// the trace agrees with a re-sail of its own, the picture's track lies on
// the ship's positions, each port docked carries its number, and the plots
// pass through the values at each docking; a file that is not proved says so.
#include "rules/resail.h"
#include "rules/silent_view.h"
#include "storage/logbook_picture.h"
#include "storage/voyage_file.h"
#include "testkit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// The macro has to be a string literal, as it is joined to the path while compiling. The tests
// therefore read the replays of the source tree that the macro names.
QDir replays()
{
    return QDir(QStringLiteral(SORVANE_SOURCE_DIR "/tests/replays"));
}

// The file's name travels with its log so that a failure in a loop over the replays can say,
// through SCOPED_TRACE, which voyage it was.
struct Replay {
    QString name;
    VoyageLog log;
};

// Reads each golden voyage anew at every call, in the order of the file names, so failures come in
// the same order from run to run.
std::vector<Replay> goldenReplays()
{
    std::vector<Replay> all;
    for (const QString &name : replays().entryList({"*.voyage"}, QDir::Files, QDir::Name))
        all.push_back({name, readVoyageFile(replays().filePath(name))});
    return all;
}

// Compares channel by channel and strictly: with the default of 60 a red of 200 matches 141 but
// not 140. The slack lets a line's colour count where it is blended with what lies around it.
bool isNear(QColor got, QColor want, int within = 60)
{
    return std::abs(got.red() - want.red()) < within && std::abs(got.green() - want.green()) < within &&
           std::abs(got.blue() - want.blue()) < within;
}

// Whether a pixel within `radius` of the point has the colour.
bool nearPixel(const QImage &image, QPoint at, QColor colour, int radius)
{
    // The search is a square, not a circle: radius 1 looks at 9 pixels, radius 2 at 25. The bounds
    // are tested before the pixel is read, so a point at the picture's edge may be asked for too.
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (image.rect().contains(at + QPoint(dx, dy)) && isNear(image.pixel(at + QPoint(dx, dy)), colour))
                return true;
    return false;
}

// Checks the trace twice: its totals against the log's end event and the end it reports, then its
// dockings and samples against a second voyage stepped here from the same log.
TEST(Logbook, TheTraceOfEachGoldenReplayIsItsResail)
{
    for (const Replay &r : goldenReplays()) {
        SCOPED_TRACE(r.name.toStdString());
        const VoyageTrace trace = traceVoyage(r.log, ImageList::loadGamePictures());
        ASSERT_TRUE(trace.proved) << trace.why.toStdString();
        ASSERT_TRUE(trace.end.has_value());
        EXPECT_EQ(trace.end->outcome, Outcome::Won);
        EXPECT_EQ(trace.ticks(), r.log.end()->tick);
        EXPECT_EQ(int(trace.dockings.size()), trace.end->portsDocked);
        EXPECT_EQ(trace.samples.back().money, trace.end->money);
        EXPECT_EQ(trace.samples.back().average, trace.end->average);

        // Sailed again on its own, the ship at each docking is where and as
        // the trace has it.
        SilentView view;
        Voyage voyage(view, ImageList::loadGamePictures());
        Resail resail(voyage, r.log, voyage);
        resail.begin();
        // One re-sail serves all the dockings and only moves forward, so they must come in the
        // order of their ticks. A docking out of order would fail the tick check below.
        for (const TraceDocking &d : trace.dockings) {
            // The tick is compared before stepping, so the voyage halts on the docking's own tick
            // and not one past it. If the re-sail ends early the loop ends as well, and the ASSERT
            // on the tick reports it.
            while (resail.tick() < d.tick && resail.step() == Resail::Status::Sailing) {
            }
            const Ship &ship = *voyage.world().ship;
            ASSERT_EQ(resail.tick(), d.tick);
            EXPECT_EQ(ship.portsDocked, d.number);
            EXPECT_EQ(ship.lastPort, d.port);
            // QPointF compares with a small tolerance, while the fuel, hull and average below must
            // be equal to the last bit: the same log sailed twice has to give the same numbers.
            EXPECT_EQ(QPointF(ship.x, ship.y), d.at);
            const TraceSample &s = trace.sampleAt(d.tick);
            EXPECT_EQ(s.tick, d.tick);
            EXPECT_EQ(s.fuel, ship.fuel);
            EXPECT_EQ(s.hull, ship.hull);
            EXPECT_EQ(s.money, ship.money);
            EXPECT_EQ(s.average, ship.average());
        }
    }
}

// Works in both directions: no track pixel may lie off the ship's way, and the way may not lack
// its track. Either check alone would pass a picture with a stray or a missing line. Badges and
// plots are then looked up in the same picture.
TEST(Logbook, ThePictureDrawsTheRoutePortsAndPlotsWhereTheResailPutsThem)
{
    for (const Replay &r : goldenReplays()) {
        SCOPED_TRACE(r.name.toStdString());
        const VoyageTrace trace = traceVoyage(r.log, ImageList::loadGamePictures());
        const QImage picture = drawLogbook(trace);
        const LogbookLayout layout = logbookLayout();
        // Must hold before any pixel is read, since the coordinates below come from the layout and
        // not from the picture.
        ASSERT_EQ(picture.size(), layout.size);

        // Every pixel of the track's colour lies on the ship's way: the line
        // from each position to the next (a docking moves the ship to the
        // port's centre in one tick).
        std::vector<QPointF> way;
        for (const TraceSample &s : trace.samples)
            way.push_back(routePoint(s.at));
        // Distance from a point to the nearest piece of the way. `len` is the squared length, and
        // `t` the foot of the perpendicular, clamped to the piece. From (0,0) to (10,0), the point
        // (4,3) gives t = 40/100 and distance 3; (13,4) gives 1.3, clamped to 1, and distance 5. A
        // ship that lies still gives a piece of length 0, where t = 0 avoids a division by zero.
        const auto offWay = [&](QPointF p) {
            double nearest = INFINITY;
            for (std::size_t i = 0; i + 1 < way.size(); ++i) {
                const QPointF a = way[i], ab = way[i + 1] - a;
                const double len = QPointF::dotProduct(ab, ab);
                const double t = len > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / len, 0.0, 1.0) : 0;
                const QPointF d = p - (a + t * ab);
                nearest = std::min(nearest, std::hypot(d.x(), d.y()));
            }
            return nearest;
        };
        int trackPixels = 0;
        for (int y = layout.route.top(); y <= layout.route.bottom(); ++y)
            for (int x = layout.route.left(); x <= layout.route.right(); ++x) {
                // Only the exact colour counts here, so a pixel blended with its surroundings is
                // passed over and cannot fail the distance check.
                if (QColor(picture.pixel(x, y)) != kTrackColour)
                    continue;
                ++trackPixels;
                ASSERT_LE(offWay(QPointF(x, y)), 2.5) << "track pixel at " << x << "," << y;
            }
        // Far fewer pixels than ticks are asked for, as many positions can fall on one pixel:
        // 2,000 ticks need more than 100.
        EXPECT_GT(trackPixels, trace.ticks() / 20);
        // And the ship's way is drawn: at nearly every position away from
        // the ports (whose badges and labels cover the track) the track shows.
        const std::vector<PortLabel> labels = portLabels(trace);
        int shown = 0, atSea = 0;
        for (const QPointF p : way) {
            const bool nearPort = std::any_of(labels.begin(), labels.end(), [&](const PortLabel &l) {
                return QLineF(p, l.at).length() < 12 || l.box.adjusted(-2, -2, 2, 2).contains(p.toPoint());
            });
            if (nearPort)
                continue;
            ++atSea;
            shown += nearPixel(picture, p.toPoint(), kTrackColour, 1);
        }
        // Of 1,000 positions at sea more than 800 must show the track. The comparison is strict,
        // so a voyage with no position left at sea fails instead of passing with 0 of 0.
        EXPECT_GT(shown, atSea * 8 / 10);

        // Each port docked wears a badge at its place: the white ring around
        // its number.
        ASSERT_FALSE(labels.empty());
        for (const TraceDocking &d : trace.dockings) {
            const QPoint at = routePoint(d.at);
            // A label can hold several dockings, one a line, so the number is sought in each line
            // and not in `number`. The " at " after it keeps docking 1 from matching a line that
            // begins "11 at ".
            const auto badge = std::find_if(labels.begin(), labels.end(), [&](const PortLabel &l) {
                const QStringList lines = l.text.split('\n');
                return std::any_of(lines.begin(), lines.end(), [&](const QString &line) {
                    return line.startsWith(QString("%1 at ").arg(d.number));
                });
            });
            ASSERT_NE(badge, labels.end()) << "docking " << d.number;
            EXPECT_LE(QLineF(badge->at, at).length(), 20) << "docking " << d.number;
            if (badge->number != d.number)
                continue;  // a later docking near the first: its number is in the label
            // Labels further on in the list are drawn over earlier ones, so only those after this
            // badge can hide it. Two discs of radius 9 touch at 18 pixels apart, and one more is
            // allowed for rounding.
            const bool covered = std::any_of(badge + 1, labels.end(), [&](const PortLabel &later) {
                return QLineF(later.at, badge->at).length() < 2 * 9 + 1;
            });
            if (covered)
                continue;  // another port drifted beside this one: its badge lies on top
            // Above and below the number, where its digits do not reach.
            int white = 0, looked = 0;
            // Fourteen points on a circle of radius 6.5 around the badge's centre. As y grows
            // downwards, 90 degrees gives (0, 7), below the number, and 270 gives (0, -7), above
            // it. Two of the fourteen may miss the exact white.
            for (const int degrees : {60, 70, 80, 90, 100, 110, 120, 240, 250, 260, 270, 280, 290, 300}) {
                const double a = degrees * M_PI / 180;
                const QPoint p =
                    badge->at + QPoint(int(std::lround(6.5 * std::cos(a))), int(std::lround(6.5 * std::sin(a))));
                white += QColor(picture.pixel(p)) == kPortBadgeColour;
                ++looked;
            }
            EXPECT_GE(white, looked - 2) << "port " << d.number;
        }

        // The plots pass through the values at each docking.
        const LogbookPlots plots = logbookPlots(trace);
        // Holds a reference, so `plots` has to outlive the table. The lambdas capture nothing and
        // so convert to plain function pointers, which lets one loop check all four plots.
        struct Plot {
            const LinePlot &plot;
            QRectF area;
            double (*value)(const TraceSample &);
        };
        for (const Plot &p : {
                 Plot{plots.reputation, layout.reputation, [](const TraceSample &s) { return s.average; }},
                 Plot{plots.fuel, layout.fuel, [](const TraceSample &s) { return s.fuel; }},
                 Plot{plots.hull, layout.hull, [](const TraceSample &s) { return s.hull; }},
                 Plot{plots.money, layout.money, [](const TraceSample &s) { return double(s.money); }},
             }) {
            for (const TraceDocking &d : trace.dockings) {
                const QPoint at = p.plot.map(p.area, {double(d.tick), p.value(trace.sampleAt(d.tick))}).toPoint();
                EXPECT_TRUE(nearPixel(picture, at, p.plot.series.front().colour, 1))
                    << p.plot.title.toStdString() << " at docking " << d.number;
            }
            // The marks are matched to the dockings by index, so equal counts are required before
            // the loop reads them.
            ASSERT_EQ(p.plot.marks.size(), trace.dockings.size());
            for (std::size_t i = 0; i < trace.dockings.size(); ++i)
                EXPECT_EQ(p.plot.marks[i].x, trace.dockings[i].tick);
        }
    }
}

// Spoils a golden voyage in two ways and expects each trace to reach the spoiled tick yet stop
// short of the golden end, with the reason given in `why`, in the figures and in the picture.
TEST(Logbook, AFileThatIsNotProvedSaysSoAndIsTracedAsFarAsItSails)
{
    const VoyageLog golden = readVoyageFile(replays().filePath("map00.voyage"));
    struct Case {
        const char *what;
        VoyageLog log;
        int sailsTo;  // the last tick traced
    };
    std::vector<Case> cases;
    {
        VoyageLog altered = golden;
        // Flips one bit of the first check at tick 100 and leaves the rest as it was. Were there
        // no check at that tick, the log would stay whole and the case would fail as proved.
        for (VoyageEvent &e : altered.events)
            if (e.kind == VoyageEvent::Kind::Check && e.tick == 100) {
                e.hash ^= 1;
                break;
            }
        cases.push_back({"a hash that differs", altered, 100});
    }
    {
        VoyageLog cut = golden;
        // Drops events from the back until the last one is a check at tick 300 or before. This
        // relies on the golden voyage having such a check; without one the list would run empty.
        while (cut.events.back().kind != VoyageEvent::Kind::Check || cut.events.back().tick > 300)
            cut.events.pop_back();
        // The new end claims a win at tick 300, a tick the voyage can sail to but where it has not
        // been won.
        cut.events.push_back({300, VoyageEvent::Kind::End, int(Outcome::Won), 0x0123456789abcdef});
        cases.push_back({"an end never reached", cut, 300});
    }
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const VoyageTrace trace = traceVoyage(c.log, ImageList::loadGamePictures());
        EXPECT_FALSE(trace.proved);
        EXPECT_TRUE(trace.why.startsWith("Not proved: ")) << trace.why.toStdString();
        EXPECT_GE(trace.ticks(), c.sailsTo);
        EXPECT_LT(trace.ticks(), golden.end()->tick);
        const std::vector<LogbookFigure> figures = logbookFigures(trace);
        EXPECT_EQ(figures[1].value, "Not proved");
        // The picture says why, in the logbook's own red line.
        const QImage picture = drawLogbook(trace);
        const QRect heading = logbookLayout().heading;
        int red = 0;
        // Looks only at the lowest third of the heading, where the reason is written. A pixel
        // counts as red by its red and green channels alone, and more than 50 are needed, so a few
        // stray ones do not pass for a line of text.
        for (int y = heading.top() + 2 * heading.height() / 3; y <= heading.bottom(); ++y)
            for (int x = heading.left(); x < heading.right(); ++x)
                red += QColor(picture.pixel(x, y)).red() > 150 && QColor(picture.pixel(x, y)).green() < 90;
        EXPECT_GT(red, 50);
    }
    // A file that cannot be read gives no samples, but still a reason to show.
    const VoyageTrace none = traceVoyageFile(replays().filePath("no-such.voyage"), ImageList::loadGamePictures());
    EXPECT_TRUE(none.samples.empty());
    EXPECT_FALSE(none.proved);
    EXPECT_FALSE(none.why.isEmpty());
}

TEST(Logbook, AProvedWinsFiguresTellItsMedalByItsSeasTimes)
{
    const VoyageLog log = readVoyageFile(replays().filePath("map00.voyage"));
    const VoyageTrace sailed = traceVoyage(log, ImageList::loadGamePictures());
    ASSERT_TRUE(sailed.proved && sailed.end);
    const int ticks = sailed.end->ticksSailed;
    // The times are built around the replay's own ticks, silver first and then gold, so the edges
    // hold whatever its length. For a win in 2,000 ticks, {2000, 1999} misses gold by one tick and
    // is still within silver.
    const struct {
        const char *name;
        MedalTimes times;
        const char *medal;  // none: no medal among the figures
    } cases[] = {
        {"gold at its very tick", {ticks, ticks}, "Gold"},
        {"silver a tick past gold", {ticks, ticks - 1}, "Silver"},
        {"bronze past silver", {ticks - 1, ticks - 2}, "Bronze"},
        {"bronze on a sea without a proof", {}, "Bronze"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Only the times differ between the cases, so a copy of the one trace is enough and the
        // voyage is not sailed again.
        VoyageTrace trace = sailed;
        trace.medals = c.times;
        const std::vector<LogbookFigure> figures = logbookFigures(trace);
        ASSERT_EQ(figures.size(), 7u);
        EXPECT_EQ(figures.back().name, "Medal");
        EXPECT_EQ(figures.back().value, c.medal);
    }
    // A file that is not proved earns nothing, whatever its end line says.
    VoyageLog altered = log;
    for (VoyageEvent &e : altered.events)
        if (e.kind == VoyageEvent::Kind::End)
            e.hash ^= 1;
    VoyageTrace unproved = traceVoyage(altered, ImageList::loadGamePictures());
    // Times that this win would meet with gold, so that the missing proof is the only thing left
    // to withhold the medal.
    unproved.medals = {ticks, ticks};
    ASSERT_FALSE(unproved.proved);
    const std::vector<LogbookFigure> figures = logbookFigures(unproved);
    EXPECT_TRUE(std::none_of(figures.begin(), figures.end(), [](const LogbookFigure &f) { return f.name == "Medal"; }));
}

// The voyage is given as its own ghost, so both routes must agree. The sizes are compared first,
// as the loop then indexes both; every 97th position is taken as a sample.
TEST(Logbook, AGhostIsTracedBesideTheVoyage)
{
    const VoyageLog log = readVoyageFile(replays().filePath("map01.voyage"));
    VoyageTrace trace = traceVoyage(log, ImageList::loadGamePictures());
    addGhost(trace, log, ImageList::loadGamePictures());
    ASSERT_EQ(trace.ghost.size(), trace.samples.size());
    for (std::size_t i = 0; i < trace.samples.size(); i += 97)
        EXPECT_EQ(trace.ghost[i], trace.samples[i].at);
}

// Writes a race file for each case, naming a ghost by kind and file, and traces it from disk. A
// ghost is expected only where the named file can be read and has the same sea and start as the
// race.
TEST(Logbook, ARaceFilesLogbookDrawsTheGhostItNamesWhileThatFileStillFits)
{
    QTemporaryDir dir;
    const VoyageLog raced = readVoyageFile(replays().filePath("map01.voyage"));
    const QString ghostPath = dir.filePath("ghost.voyage");
    const QString otherSea = dir.filePath("other.voyage");
    ASSERT_TRUE(QFile::copy(replays().filePath("map01.voyage"), ghostPath));
    ASSERT_TRUE(QFile::copy(replays().filePath("map00.voyage"), otherSea));
    VoyageLog otherStart = raced;
    // One changed bit in the seed keeps the sea and alters the start alone, which sets this case
    // apart from the file of another sea.
    otherStart.start.seed ^= 1;
    QFile other(dir.filePath("start.voyage"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write(serializeVoyage(otherStart));
    // Closing writes out what QFile still buffers; the file is read back by its path further down.
    other.close();
    const struct {
        const char *name;
        QString kind, file;
        bool ghost;
    } cases[] = {
        {"a file on the same sea from the same start", "file", ghostPath, true},
        {"your best", "best", ghostPath, true},
        {"a file of another sea", "file", otherSea, false},
        {"a file of another start", "file", other.fileName(), false},
        {"a file that is gone", "file", dir.filePath("gone.voyage"), false},
        {"the captain, whom no file holds", "captain", "", false},
        {"no race", "", "", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        VoyageLog race = raced;
        race.ghostKind = c.kind;
        race.ghostFile = c.file;
        const QString path = dir.filePath("race.voyage");
        QFile file(path);
        // Every case writes to the same path, so the file is emptied first and nothing of a longer
        // case before it remains.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(serializeVoyage(race));
        file.close();
        const VoyageTrace trace = traceVoyageFile(path, ImageList::loadGamePictures());
        // Holds for the cases without a ghost too: a ghost that is gone or does not fit leaves the
        // voyage itself proved.
        ASSERT_TRUE(trace.proved) << trace.why.toStdString();
        if (!c.ghost) {
            EXPECT_TRUE(trace.ghost.empty());
            continue;
        }
        // The ghost's route is its own re-sail, drawn on the route in its colour.
        const VoyageTrace alone = traceVoyage(raced, ImageList::loadGamePictures());
        ASSERT_EQ(trace.ghost.size(), alone.samples.size());
        for (std::size_t i = 0; i < alone.samples.size(); i += 97)
            EXPECT_EQ(trace.ghost[i], alone.samples[i].at);
        const QImage picture = drawLogbook(trace);
        int ghostPixels = 0;
        for (std::size_t i = 0; i < trace.ghost.size(); i += 13)
            ghostPixels += nearPixel(picture, routePoint(trace.ghost[i]), kGhostColour, 2);
        // Ghost and ship sail the same log here, so their lines lie on one another. For that
        // reason it is enough that some of the ghost's colour shows.
        EXPECT_GT(ghostPixels, 0);
    }
}

}  // namespace
