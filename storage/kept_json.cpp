/*
 * Reads and writes the frame around a kept file's entries: format name, version and list. Parsing
 * checks the frame alone and leaves the entries to the caller; on failure isKept stays false, why
 * is set and the list is empty.
 */
#include "storage/kept_json.h"

#include "storage/json_values.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <climits>

KeptJson parseKeptJson(const QByteArray &bytes, const KeptFormat &format)
{
    KeptJson kept;
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        kept.why = QStringLiteral("%1 at byte %2").arg(error.errorString()).arg(error.offset);
        return kept;
    }
    const QJsonObject root = json.object();
    // Refuses 0, 1.5 and the string "1"; the upper bound keeps the later cast to int in range.
    const auto version = wholeNumber(root["version"], 1, INT_MAX);
    // A missing list passes as empty. With format.version 1, an object here is refused in a
    // version 1 file but accepted in version 2, where toArray gives an empty list.
    const QJsonValue list = root[QLatin1String(format.listField)];
    // A newer version may keep its entries otherwise; this one keeps them in an array.
    const bool listFits = list.isUndefined() || list.isArray() || (version && *version > format.version);
    if (!json.isObject() || root["format"].toString() != QLatin1String(format.name) || !version || !listFits) {
        kept.why = QString::fromLatin1(format.notIt);
        return kept;
    }
    kept.isKept = true;
    kept.version = int(*version);
    kept.list = list.toArray();
    return kept;
}

QByteArray keptJsonBytes(const KeptFormat &format, const QJsonArray &list)
{
    const QJsonObject root{{"format", QLatin1String(format.name)},
                           {"version", format.version},
                           {QLatin1String(format.listField), list}};
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}
