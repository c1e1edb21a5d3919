#include "storage/sailed_voyage.h"

#include "storage/json_values.h"
#include "storage/records_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <algorithm>
#include <climits>

namespace {

constexpr char kFormatName[] = "sorvane-sailed";

bool older(const SailedVoyage &a, const SailedVoyage &b)
{
    if (a.end.time != b.end.time)
        return a.end.time < b.end.time;
    return a.end.id < b.end.id;  // only so that every copy orders alike
}

}  // namespace

SailedDocument parseSailed(const QByteArray &bytes)
{
    SailedDocument document;
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        document.why = QStringLiteral("%1 at byte %2").arg(error.errorString()).arg(error.offset);
        return document;
    }
    const QJsonObject root = json.object();
    const auto version = wholeNumber(root["version"], 1, INT_MAX);
    const QJsonValue voyages = root["voyages"];
    // A newer version may keep them otherwise; this one keeps them in an array.
    const bool voyagesFit = voyages.isUndefined() || voyages.isArray() || (version && *version > kSailedVersion);
    if (!json.isObject() || root["format"].toString() != QLatin1String(kFormatName) || !version || !voyagesFit) {
        document.why = QStringLiteral("it is not a file of voyages sailed");
        return document;
    }
    document.isSailed = true;
    document.version = int(*version);
    QSet<QString> ids;
    for (const QJsonValue &value : voyages.toArray()) {
        const QJsonObject o = value.toObject();
        const auto key = text(o["sea"], 1, kMaxSeaKeyLength);
        const auto name = text(o["seaName"], 0, kMaxSeaNameLength);
        const auto end = recordEntryFrom(value);
        if (!key || !name || !end || ids.contains(end->id)) {
            ++document.skipped;
            continue;
        }
        ids.insert(end->id);
        document.voyages.push_back({*key, *name, *end});
    }
    std::sort(document.voyages.begin(), document.voyages.end(), older);
    return document;
}

QByteArray serializeSailed(const std::vector<SailedVoyage> &voyages)
{
    QJsonArray list;
    for (const SailedVoyage &v : voyages) {
        QJsonObject o = recordEntryJson(v.end);
        o["sea"] = v.seaKey;
        o["seaName"] = v.seaName;
        list.append(o);
    }
    const QJsonObject root{{"format", QLatin1String(kFormatName)}, {"version", kSailedVersion}, {"voyages", list}};
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

std::vector<SailedVoyage> mergeSailed(std::vector<SailedVoyage> kept, const std::vector<SailedVoyage> &added)
{
    QSet<QString> ids;
    for (const SailedVoyage &v : kept)
        ids.insert(v.end.id);
    for (const SailedVoyage &v : added)
        if (!ids.contains(v.end.id)) {
            ids.insert(v.end.id);
            kept.push_back(v);
        }
    std::sort(kept.begin(), kept.end(), older);
    if (kept.size() > size_t(kMaxSailedVoyages))
        kept.erase(kept.begin(), kept.end() - kMaxSailedVoyages);
    return kept;
}
