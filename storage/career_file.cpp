/*
 * Turns the career's medals into JSON bytes and back. Parsing takes the frame from parseKeptJson,
 * then checks each entry; what passes goes in through addMedal, as the store's wins do, so a sea
 * named twice keeps the better medal.
 */
#include "storage/career_file.h"

#include "rules/career.h"
#include "storage/json_values.h"
#include "storage/kept_json.h"
#include "storage/records_json.h"

#include <QJsonArray>
#include <QJsonObject>
#include <optional>

namespace {

constexpr KeptFormat kCareerFormat{"sorvane-career", kCareerVersion, "seas", "it is not a career file"};
constexpr const char *kMedalNames[] = {"none", "bronze", "silver", "gold"};  // by Medal

std::optional<Medal> medalNamed(const QString &name)
{
    // Starts at 1, so "none" is refused like an unknown word. The index becomes the Medal, so the
    // names must keep the enum's order.
    for (int i = 1; i < int(std::size(kMedalNames)); ++i)
        if (name == QLatin1String(kMedalNames[i]))
            return static_cast<Medal>(i);
    return std::nullopt;
}

}  // namespace

void addMedal(CareerMedals &medals, const QString &seaKey, Medal won)
{
    if (won == Medal::None)
        return;
    // A new sea starts at Medal zero, named "none", so betterMedal has two to compare.
    Medal &kept = medals[seaKey];
    kept = betterMedal(kept, won);
}

CareerDocument parseCareer(const QByteArray &bytes)
{
    const KeptJson json = parseKeptJson(bytes, kCareerFormat);
    CareerDocument document;
    document.isCareer = json.isKept;
    document.why = json.why;
    document.version = json.version;
    for (const QJsonValue &value : json.list) {
        const QJsonObject o = value.toObject();
        const auto key = text(o["key"], 1, kMaxSeaKeyLength);
        const auto medal = medalNamed(o["medal"].toString());
        // The number 7 and an entry with medal "none" both end here: skipped becomes 2, and the
        // entries after them are still read.
        if (!value.isObject() || !key || !medal) {
            ++document.skipped;
            continue;
        }
        addMedal(document.medals, *key, *medal);
    }
    return document;
}

QByteArray serializeCareer(const CareerMedals &medals)
{
    QJsonArray seas;
    for (const auto &[key, medal] : medals)
        if (medal != Medal::None)
            seas.append(QJsonObject{{"key", key}, {"medal", QLatin1String(kMedalNames[static_cast<int>(medal)])}});
    return keptJsonBytes(kCareerFormat, seas);
}
