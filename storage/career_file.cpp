#include "storage/career_file.h"

#include "rules/career.h"
#include "storage/json_values.h"
#include "storage/records_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <climits>
#include <optional>

namespace {

constexpr char kFormatName[] = "sorvane-career";
constexpr const char *kMedalNames[] = {"none", "bronze", "silver", "gold"};  // by Medal

std::optional<Medal> medalNamed(const QString &name)
{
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
    Medal &kept = medals[seaKey];
    kept = betterMedal(kept, won);
}

CareerDocument parseCareer(const QByteArray &bytes)
{
    CareerDocument document;
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        document.why = QStringLiteral("%1 at byte %2").arg(error.errorString()).arg(error.offset);
        return document;
    }
    const QJsonObject root = json.object();
    const auto version = wholeNumber(root["version"], 1, INT_MAX);
    const QJsonValue seas = root["seas"];
    // A newer version may keep its seas otherwise; this one keeps them in an array.
    const bool seasFit = seas.isUndefined() || seas.isArray() || (version && *version > kCareerVersion);
    if (!json.isObject() || root["format"].toString() != QLatin1String(kFormatName) || !version || !seasFit) {
        document.why = QStringLiteral("it is not a career file");
        return document;
    }
    document.isCareer = true;
    document.version = int(*version);
    for (const QJsonValue &value : seas.toArray()) {
        const QJsonObject o = value.toObject();
        const auto key = text(o["key"], 1, kMaxSeaKeyLength);
        const auto medal = medalNamed(o["medal"].toString());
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
    const QJsonObject root{{"format", QLatin1String(kFormatName)}, {"version", kCareerVersion}, {"seas", seas}};
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}
