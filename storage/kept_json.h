#pragma once
// The frame every JSON file kept in the data folder shares: one object that
// names its format and version and holds its entries in one list. A file of
// a newer version may keep its list otherwise; it is read where it can be.
#include <QByteArray>
#include <QJsonArray>
#include <QString>

struct KeptFormat {
    const char *name;       // the "format" field's value
    int version;            // the version this game writes
    const char *listField;  // the field that holds the entries
    const char *notIt;      // why, when the bytes are not such a file (untranslated)
};

struct KeptJson {
    bool isKept = false;  // false: not a file of the format (why says how)
    QString why;          // untranslated
    int version = 0;
    QJsonArray list;  // the entries, unchecked; empty when a newer version keeps them otherwise
};

KeptJson parseKeptJson(const QByteArray &bytes, const KeptFormat &format);
// Compact, so that what the reading cap admits can be written back: the
// indented form of a file near the cap is more than twice its size.
QByteArray keptJsonBytes(const KeptFormat &format, const QJsonArray &list);
