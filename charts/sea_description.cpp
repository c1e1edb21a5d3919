/*
 * Moves a sea between three forms: a chart's map is read into a SeaDescription, which can be
 * written back as a chart of one map or reduced to a SHA-256 key. A new field that shapes the sea
 * has to be added to the reader, the writer and the hash together. Otherwise it would be lost on
 * writing, or two different seas would share a key.
 */
#include "charts/sea_description.h"

#include "charts/sea_needs.h"

#include <QCryptographicHash>
#include <QXmlStreamWriter>

SeaDescription describeMap(Chart &chart, int n)
{
    XmlTree &doc = chart.document();
    const auto map = doc.child(doc.childNamed(doc.root(), "MAPS"), n);
    // Comes before the values, as in loadMap, so a map with an unmet need is refused for that and
    // not for some value in it.
    refuseLackingNeeds(chart, n);
    SeaDescription sea;
    sea.name = chart.mapName(n);
    const auto isles = doc.childNamed(map, "ISLES");
    for (std::size_t i = 0, count = doc.childCount(isles); i < count; ++i) {
        const auto e = doc.child(isles, (long long)i);
        // Read ahead of the braces, which would evaluate x first; loadMap also takes y first.
        const int y = attributeToInt(doc.attribute(e, "y"));
        sea.islands.push_back({attributeToInt(doc.attribute(e, "x")), y});
    }
    const auto shelfs = doc.childNamed(map, "SHELFS");
    for (std::size_t i = 0, count = doc.childCount(shelfs); i < count; ++i) {
        const auto e = doc.child(shelfs, (long long)i);
        SeaDescription::Rock r;
        r.y = attributeToInt(doc.attribute(e, "y"));
        r.side = attributeToInt(doc.attribute(e, "range"));
        r.damage = attributeToInt(doc.attribute(e, "damage"));
        r.x = attributeToInt(doc.attribute(e, "x"));
        r.type = attributeToInt(doc.attribute(e, "type"));
        sea.rocks.push_back(r);
    }
    sea.clouds = attributeToInt(doc.attribute(map, "wether"));
    return sea;
}

std::optional<SeaDescription> describeOnlyMap(Chart &chart)
{
    // An unloaded chart counts 0 maps, so it gives none here instead of the error document()
    // throws.
    if (chart.mapCount() != 1)
        return std::nullopt;
    return describeMap(chart, 0);
}

QByteArray chartOf(const SeaDescription &sea, std::optional<int> marks, const MedalTimes &medals)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.writeStartDocument();
    xml.writeStartElement("SORVANE");
    xml.writeStartElement("MAPS");
    xml.writeStartElement("MAP");
    // Left out when empty, since mapName reads a missing name as an empty one anyway.
    if (!sea.name.isEmpty())
        xml.writeAttribute("name", sea.name);
    if (marks && *marks >= 1 && *marks <= 5)
        xml.writeAttribute("difficulty", QString::number(*marks));
    // Filtered as mapMedalTimes filters on reading: silver 600 with gold 700 is dropped whole.
    if (const MedalTimes kept = keptMedalTimes(medals); kept.isProved()) {
        xml.writeAttribute("silver", QString::number(kept.silverTicks));
        xml.writeAttribute("gold", QString::number(kept.goldTicks));
    }
    // The writer takes attributes only while the start tag is still open, so MAP's must all be
    // written before ISLES begins.
    xml.writeAttribute("wether", QString::number(sea.clouds));
    xml.writeStartElement("ISLES");
    for (const auto &i : sea.islands) {
        xml.writeEmptyElement("ISLE");
        xml.writeAttribute("x", QString::number(i.x));
        xml.writeAttribute("y", QString::number(i.y));
    }
    xml.writeEndElement();
    xml.writeStartElement("SHELFS");
    for (const auto &r : sea.rocks) {
        xml.writeEmptyElement("SHELF");
        xml.writeAttribute("x", QString::number(r.x));
        xml.writeAttribute("y", QString::number(r.y));
        xml.writeAttribute("range", QString::number(r.side));
        xml.writeAttribute("damage", QString::number(r.damage));
        xml.writeAttribute("type", QString::number(r.type));
    }
    // Also closes SHELFS, MAP, MAPS and SORVANE, which are still open.
    xml.writeEndDocument();
    return out;
}

QString seaHash(const SeaDescription &sea)
{
    // The numbers in a fixed text form: the same sea gives the same hash on
    // every machine and in every locale.
    QByteArray text = "sorvane-sea 1\nclouds " + QByteArray::number(sea.clouds) + "\n";
    // An island at 10, 20 adds the line "isle 10 20". The separators keep 1, 23 apart from 12, 3,
    // and the entries count in their listed order. Changing this wording or order would change the
    // keys of seas already recorded.
    for (const auto &i : sea.islands)
        text += "isle " + QByteArray::number(i.x) + " " + QByteArray::number(i.y) + "\n";
    for (const auto &r : sea.rocks)
        text += "rock " + QByteArray::number(r.x) + " " + QByteArray::number(r.y) + " " + QByteArray::number(r.side) +
                " " + QByteArray::number(r.damage) + " " + QByteArray::number(r.type) + "\n";
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex());
}
