/*
 * Reads, writes and merges the list of voyage summaries. Each is one flat JSON object: the keys of
 * a record entry with the sea's key and name beside them. Parsing and merging both keep one voyage
 * per id and both end in the same sort, so their callers can count on oldest first.
 */
#include "storage/sailed_voyage.h"

#include "storage/json_values.h"
#include "storage/kept_json.h"
#include "storage/records_json.h"

#include <QJsonArray>
#include <QSet>
#include <algorithm>

namespace {

constexpr KeptFormat kSailedFormat{"sorvane-sailed", kSailedVersion, "voyages", "it is not a file of voyages sailed"};

bool older(const SailedVoyage &a, const SailedVoyage &b)
{
    if (a.end.time != b.end.time)
        return a.end.time < b.end.time;
    return a.end.id < b.end.id;  // only so that every copy orders alike
}

}  // namespace

SailedDocument parseSailed(const QByteArray &bytes)
{
    const KeptJson json = parseKeptJson(bytes, kSailedFormat);
    SailedDocument document;
    document.isSailed = json.isKept;
    document.why = json.why;
    document.version = json.version;
    QSet<QString> ids;
    for (const QJsonValue &value : json.list) {
        const QJsonObject o = value.toObject();
        const auto key = text(o["sea"], 1, kMaxSeaKeyLength);
        const auto name = text(o["seaName"], 0, kMaxSeaNameLength);
        // The entry is read from the same object as the sea's keys, since serializeSailed adds
        // those to the entry's own.
        const auto end = recordEntryFrom(value);
        // Of two summaries with one id, the first that passes its checks is kept. Ids are noted
        // only after the checks, so a damaged summary does not shut out a good one later in the
        // list.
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
    return keptJsonBytes(kSailedFormat, list);
}

std::vector<SailedVoyage> mergeSailed(std::vector<SailedVoyage> kept, const std::vector<SailedVoyage> &added)
{
    QSet<QString> ids;
    for (const SailedVoyage &v : kept)
        ids.insert(v.end.id);
    for (const SailedVoyage &v : added)
        if (!ids.contains(v.end.id)) {
            // Noting the id here also catches one that comes twice within added. On a clash, the
            // summary already in kept stays.
            ids.insert(v.end.id);
            kept.push_back(v);
        }
    std::sort(kept.begin(), kept.end(), older);
    // The cut needs the sort before it, as the oldest must lie in front: of 5003 voyages the first
    // 3 go.
    if (kept.size() > size_t(kMaxSailedVoyages))
        kept.erase(kept.begin(), kept.end() - kMaxSailedVoyages);
    return kept;
}
