/*
 * Builds small sea charts as XML text, puts voyages and objects in place for a test, and plays
 * whole games by program to get their logs. A fixture loads a chart before it starts the voyage.
 * The two recorded games attach a log keeper before that, then alternate orders with ticks until
 * the voyage ends or the tick count runs out.
 */
#include "testkit.h"

#include "base/errors.h"

#include <cmath>
#include <random>

std::string isleXml(int x, int y)
{
    return "<isle x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\"/>";
}

std::string rockXml(int x, int y, int range, int damage)
{
    return "<rock x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" range=\"" + std::to_string(range) +
           "\" damage=\"" + std::to_string(damage) + "\" type=\"0\"/>";
}

// The pieces go in unescaped: isles and shelfs are ready-made elements, possibly several joined,
// and wether must hold no double quote.
std::string chartXml(const std::string &isles, const std::string &shelfs, const std::string &wether)
{
    return "<?xml version=\"1.0\"?>\n<SEA><MAPS><MAP wether=\"" + wether + "\"><ISLES>" + isles + "</ISLES><SHELFS>" +
           shelfs + "</SHELFS></MAP></MAPS></SEA>\n";
}

QString shippedChartPath()
{
    return QStringLiteral(SORVANE_SOURCE_DIR "/sorvane.xml");
}

void VoyageFixture::start(const std::string &chart, std::uint32_t seed)
{
    voyage.loadChartBytes(QByteArray::fromStdString(chart));
    voyage.start(0, seed);
}

void VoyageFixture::startShippedChart(std::uint32_t seed)
{
    voyage.loadChart(shippedChartPath());
    voyage.start(0, seed);
}

// The world's list owns the object; the reference lasts until the object leaves the list, even
// when the list grows.
SeaObject &VoyageFixture::add(SeaObject::Kind kind, double x, double y, int side, double damage, double penalty)
{
    auto m = std::make_unique<SeaObject>(world);
    m->setKind(kind);
    m->x = x;
    m->y = y;
    m->side = side;
    m->damage = damage;
    m->penalty = penalty;
    world.objects.push_back(std::move(m));
    return *world.objects.back();
}

// An empty string means nothing was thrown; exceptions other than Error pass through to the test.
std::string errorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const Error &e) {
        return e.what();
    }
    return "";
}

RecordedGame::RecordedGame(std::uint32_t seed, int ticks)
{
    f.voyage.setRecorder(&keeper);
    f.startShippedChart(seed);
    std::mt19937 player(seed);
    // A plain remainder of mt19937 repeats for a seed with every standard library, which
    // uniform_int_distribution does not promise.
    auto roll = [&](unsigned n) { return int(player() % n); };
    int target = 1;
    for (int t = 0; t < ticks && f.voyage.isUnderWay(); ++t) {
        Ship &ship = f.ship();
        if (ship.inPort && ship.lastPort == target)
            target = 1 + roll(8);
        switch (roll(16)) {
        case 0:
            f.voyage.turnHelm(roll(2) ? kHelmStep : -kHelmStep);
            break;
        case 1:
            f.voyage.setSpeed(roll(7) - 1);
            break;
        case 2:
            f.voyage.setSpeed(5);
            break;
        case 3:
            f.voyage.buyFuel();
            break;
        case 4:
            f.voyage.repairShip();
            break;
        case 5:
            f.voyage.setPaused(!f.voyage.isPaused());
            break;
        case 6:
            if (ship.inPort && ship.ticksInPort > 3)
                f.voyage.setSail();
            break;
        default: {
            const SeaObject &port = f.object(target);
            // y grows downwards here, so a port straight above the ship gives 90.
            const double wanted = std::atan2(ship.y - port.y, port.x - ship.x) * 180 / M_PI;
            // Takes the shorter way round: wanted -170 at heading 170 gives 20, not -340.
            const double off = std::remainder(wanted - ship.heading, 360.0);
            // The thresholds are 1.5, 4.5 and 7.5, so 5 degrees off gives two steps.
            for (int step = 0; step < 3 && std::abs(off) > 3 * step + 1.5; ++step)
                f.voyage.turnHelm(off > 0 ? kHelmStep : -kHelmStep);
        }
        }
        f.voyage.tick();
    }
    if (f.voyage.isUnderWay())
        f.voyage.recordStop();  // as the window does when it closes on a game under way
}

VoyageLog quickHandsVoyage(int stepsATick)
{
    VoyageFixture f;
    LogKeeper keeper;
    f.voyage.setRecorder(&keeper);
    f.voyage.setMostHelmStepsATick(mostHelmStepsATick(1));  // that window took every press
    f.startShippedChart(7);
    f.voyage.setSpeed(3);  // in port, where no rock ends the game
    for (int t = 0; t < 150 && f.voyage.isUnderWay(); ++t) {
        // Turns come at ticks 3, 63 and 123 one way, 33 and 93 the other.
        if (t % 30 == 3)
            for (int i = 0; i < stepsATick; ++i)
                f.voyage.turnHelm(t % 60 == 3 ? kHelmStep : -kHelmStep);
        f.voyage.tick();
    }
    f.voyage.recordStop();
    VoyageLog log = keeper.logs.front();
    // Matches the helm limit set above, which was asked for with 1.
    log.format = 1;
    return log;
}
