#include "testkit.h"

#include "base/errors.h"

std::string isleXml(int x, int y)
{
    return "<isle x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\"/>";
}

std::string rockXml(int x, int y, int range, int damage)
{
    return "<rock x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" range=\"" +
           std::to_string(range) + "\" damage=\"" + std::to_string(damage) + "\" type=\"0\"/>";
}

std::string chartXml(const std::string &isles, const std::string &shelfs, const std::string &wether)
{
    return "<?xml version=\"1.0\"?>\n<SEA><MAPS><MAP wether=\"" + wether + "\"><ISLES>" + isles +
           "</ISLES><SHELFS>" + shelfs + "</SHELFS></MAP></MAPS></SEA>\n";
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

std::string errorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const Error &e) {
        return e.what();
    }
    return "";
}
