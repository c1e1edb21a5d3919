#pragma once
// The hall of fame as the bytes of records.json: a versioned JSON document
// written by QJsonDocument, whose bytes do not depend on the locale. Reading
// checks every value (type, range, finite number) and skips what fails, so
// one bad entry costs that entry and nothing more.
#include "storage/hall_of_fame.h"

#include <QByteArray>
#include <QJsonObject>
#include <optional>

// The version this game writes; a file of a newer one is read where it can
// be and never written.
constexpr int kRecordsVersion = 1;
constexpr int kMaxPlayerNameLength = 100;  // characters
constexpr int kMaxSeaNameLength = 200;
constexpr int kMaxSeaKeyLength = 128;

struct RecordsDocument {
    bool isRecords = false;  // false: not a records file of any version (why says how)
    QString why;             // untranslated
    int version = 0;
    HallOfFame hall;
    int skipped = 0;  // seas, counts and entries that failed their checks
};

// One entry as the records file keeps it, and read back checked (none when
// any value fails): the hall's and the voyage summaries' common part.
QJsonObject recordEntryJson(const RecordEntry &entry);
std::optional<RecordEntry> recordEntryFrom(const QJsonValue &value);

RecordsDocument parseRecords(const QByteArray &bytes);
QByteArray serializeRecords(const HallOfFame &hall);

// A replay's name must be a plain file name in the data folder, so that a
// records file can never point the game at another file.
bool isPlainFileName(const QString &name);
