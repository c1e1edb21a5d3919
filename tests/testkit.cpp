#include "testkit.h"

#include "display/failure.h"

std::string Isle(int x, int y)
{
    return "<isle x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\"/>";
}

std::string Shelf(int x, int y, int range, int damage)
{
    return "<rock x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" range=\"" +
           std::to_string(range) + "\" damage=\"" + std::to_string(damage) + "\" type=\"0\"/>";
}

std::string ChartXml(const std::string &isles, const std::string &shelfs, const std::string &wether)
{
    return "<?xml version=\"1.0\"?>\n<SEA><MAPS><MAP wether=\"" + wether + "\"><ISLES>" + isles +
           "</ISLES><SHELFS>" + shelfs + "</SHELFS></MAP></MAPS></SEA>\n";
}

void TVoyageFixture::Start(const std::string &chart, std::uint32_t seed)
{
    voyage.Chart.Load(QByteArray::fromStdString(chart));
    voyage.Initialize(seed);
}

TMarine &TVoyageFixture::Add(int kind, double x, double y, int range, double damage, double penalty)
{
    auto m = std::make_unique<TMarine>(&world.Engine, world.Random);
    m->SetKind(kind);
    m->X = x;
    m->Y = y;
    m->Range = range;
    m->Damage = damage;
    m->Penalty = penalty;
    m->MaxX = world.SeaWidth;
    m->MaxY = world.SeaHeight;
    world.Items->push_back(std::move(m));
    return *world.Items->back();
}

std::string ErrorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const Exception &e) {
        return e.what();
    }
    return "";
}
