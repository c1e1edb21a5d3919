#pragma once
// Values read from a file that comes from outside, each checked: a JSON
// value of the wrong type, out of range, not finite or too long gives none.
#include <QJsonValue>
#include <QString>
#include <cmath>
#include <optional>

inline std::optional<double> finiteNumber(const QJsonValue &value)
{
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        return std::nullopt;
    return value.toDouble();
}

inline std::optional<qint64> wholeNumber(const QJsonValue &value, double least, double most)
{
    const std::optional<double> number = finiteNumber(value);
    if (!number || std::trunc(*number) != *number || *number < least || *number > most)
        return std::nullopt;
    return qint64(*number);
}

inline std::optional<QString> text(const QJsonValue &value, int minLength, int maxLength)
{
    if (!value.isString())
        return std::nullopt;
    const QString s = value.toString();
    if (s.size() < minLength || s.size() > maxLength)
        return std::nullopt;
    return s;
}
