/*
 * Turns the hall of fame into the bytes of a JSON document and back. Reading goes from
 * parseKeptJson, which judges the document as a whole, to readSea for each sea and recordEntryFrom
 * for each of its best entries; what fails is dropped at its own level and counted in the
 * document's skipped, while its neighbours stay. Writing walks the hall down the same levels,
 * under the same format constant. The voyage summaries build on the two entry functions too, so a
 * change to an entry's keys or checks alters both kinds of file.
 */
#include "storage/records_json.h"

#include "storage/json_values.h"
#include "storage/kept_json.h"

#include <QJsonArray>
#include <QJsonObject>
#include <climits>
#include <cmath>

namespace {

constexpr KeptFormat kRecordsFormat{"sorvane-records", kRecordsVersion, "seas", "it is not a records file"};
constexpr int kMaxIdLength = 64;
constexpr int kMaxFileNameLength = 255;

}  // namespace

std::optional<RecordEntry> recordEntryFrom(const QJsonValue &value)
{
    // A value that is no object gives an empty one here, so the lookups below find nothing and the
    // isObject test refuses it.
    const QJsonObject o = value.toObject();
    const auto id = text(o["id"], 1, kMaxIdLength);
    const auto outcome = outcomeNamed(o["outcome"].toString());
    const auto average = finiteNumber(o["average"]);
    const auto reputation = finiteNumber(o["reputation"]);
    const auto ticks = wholeNumber(o["ticks"], 0, INT_MAX);
    const auto money = wholeNumber(o["money"], INT_MIN, INT_MAX);
    const auto ports = wholeNumber(o["ports"], 0, INT_MAX);
    const auto hull = finiteNumber(o["hull"]);
    const auto fuel = finiteNumber(o["fuel"]);
    const auto player = text(o["player"], 0, kMaxPlayerNameLength);
    const QDateTime time = QDateTime::fromString(o["time"].toString(), Qt::ISODateWithMs);
    const QJsonValue replay = o["replay"];
    // A missing replay is accepted and becomes an empty name. One that is there but null, a number
    // or "../x" refuses the whole entry, not only the name.
    const bool replayFits = replay.isUndefined() || (replay.isString() && isPlainFileName(replay.toString()));
    if (!value.isObject() || !id || !outcome || !average || !reputation || !ticks || !money || !ports || !hull ||
        !fuel || !player || !time.isValid() || !replayFits)
        return std::nullopt;
    RecordEntry entry;
    // Filled by position, so this list must follow the field order of VoyageFigures. The casts to
    // int rely on the ranges asked of wholeNumber above.
    static_cast<VoyageFigures &>(entry) = {*average, *reputation, int(*ticks), int(*money), int(*ports), *hull, *fuel};
    entry.id = *id;
    entry.outcome = *outcome;
    entry.time = time.toUTC();
    entry.player = *player;
    entry.replay = replay.toString();
    return entry;
}

namespace {

// The sea's counts, each checked alone: a bad one reads as 0.
VoyageCounts countsFrom(const QJsonObject &o, int &skipped)
{
    VoyageCounts counts;
    const auto read = [&](const char *name, qint64 &count) {
        const QJsonValue value = o[QLatin1String(name)];
        // An absent count keeps its starting value and is not told as skipped; only one that is
        // present and out of range is.
        if (value.isUndefined())
            return;
        if (const auto n = wholeNumber(value, 0, double(kMaxVoyageCount)))
            count = *n;
        else
            ++skipped;
    };
    read("sailed", counts.sailed);
    // Counts are stored under the outcome's name, not its number, so this loop and the one in
    // serializeRecords must name them alike.
    for (size_t i = 0; i < counts.byOutcome.size(); ++i)
        read(outcomeName(static_cast<Outcome>(i)), counts.byOutcome[i]);
    return counts;
}

void readSea(const QJsonValue &value, RecordsDocument &document)
{
    const QJsonObject o = value.toObject();
    const auto key = text(o["key"], 1, kMaxSeaKeyLength);
    const auto name = text(o["name"], 0, kMaxSeaNameLength);
    // The first sea with a key wins: a later one with the same key is dropped with all its
    // entries, and adds just one to skipped.
    if (!value.isObject() || !key || !name || document.hall.sea(*key)) {
        ++document.skipped;
        return;
    }
    SeaRecords sea;
    sea.name = *name;
    // Past this point the sea is kept whatever fails inside it: one bad count and two bad entries
    // add three to skipped, and the rest is still put in the hall.
    sea.counts = countsFrom(o["voyages"].toObject(), document.skipped);
    for (const QJsonValue &entry : o["best"].toArray()) {
        if (const auto read = recordEntryFrom(entry))
            sea.best.push_back(*read);
        else
            ++document.skipped;
    }
    document.hall.putSea(*key, std::move(sea));
}

}  // namespace

QJsonObject recordEntryJson(const RecordEntry &entry)
{
    QJsonObject o{
        {"id", entry.id},
        {"outcome", QLatin1String(outcomeName(entry.outcome))},
        {"average", entry.average},
        {"reputation", entry.reputation},
        {"ticks", entry.ticksSailed},
        {"money", entry.money},
        {"ports", entry.portsDocked},
        {"hull", entry.hull},
        {"fuel", entry.fuel},
        {"time", entry.time.toUTC().toString(Qt::ISODateWithMs)},
        {"player", entry.player},
    };
    // The key is left out rather than written empty: isPlainFileName refuses an empty name, so an
    // empty replay would cost the whole entry when read back.
    if (!entry.replay.isEmpty())
        o["replay"] = entry.replay;
    return o;
}

bool isPlainFileName(const QString &name)
{
    // "." and ".." name folders, a slash would lead out of the data folder, and a zero character
    // would cut the name short in a C file call.
    return !name.isEmpty() && name.size() <= kMaxFileNameLength && name != "." && name != ".." && !name.contains('/') &&
           !name.contains(QChar(0));
}

RecordsDocument parseRecords(const QByteArray &bytes)
{
    const KeptJson json = parseKeptJson(bytes, kRecordsFormat);
    RecordsDocument document;
    document.isRecords = json.isKept;
    document.why = json.why;
    document.version = json.version;
    // A bad sea does not touch isRecords: a document whose seas all fail is still a records file,
    // with an empty hall and a skipped count.
    for (const QJsonValue &sea : json.list)
        readSea(sea, document);
    return document;
}

QByteArray serializeRecords(const HallOfFame &hall)
{
    QJsonArray seas;
    for (const auto &[key, sea] : hall.seas()) {
        QJsonObject voyages{{"sailed", sea.counts.sailed}};
        for (size_t i = 0; i < sea.counts.byOutcome.size(); ++i)
            voyages[QLatin1String(outcomeName(static_cast<Outcome>(i)))] = sea.counts.byOutcome[i];
        QJsonArray best;
        for (const RecordEntry &entry : sea.best)
            best.append(recordEntryJson(entry));
        seas.append(QJsonObject{{"key", key}, {"name", sea.name}, {"voyages", voyages}, {"best", best}});
    }
    return keptJsonBytes(kRecordsFormat, seas);
}
