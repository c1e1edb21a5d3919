#pragma once
// records.json on disk: read under the rules for files from outside (only a
// regular file, at most kMaxRecordsBytes), moved aside when it cannot be
// read, and written whole or not at all.
#include "storage/records_json.h"

#include <functional>

constexpr qint64 kMaxRecordsBytes = 4 * 1024 * 1024;
constexpr char kRecordsFileName[] = "records.json";  // in the data folder

// The steps of a write between taking the lock and releasing it, named so
// that a test can stop a writer at each of them.
enum class WriteStep { Locked, Read, Merged, Opened, HalfWritten, Written, Committed };
constexpr WriteStep kWriteSteps[] = {WriteStep::Locked,      WriteStep::Read,    WriteStep::Merged,   WriteStep::Opened,
                                     WriteStep::HalfWritten, WriteStep::Written, WriteStep::Committed};
using WriteStepHook = std::function<void(WriteStep)>;

struct RecordsFile {
    enum class State {
        Missing,     // nothing there yet
        Read,        // document holds it
        Unreadable,  // there, but it never will be read as it is: to be moved aside
        Failed,      // could not be read this time (the system failed): to be left alone
    };
    State state = State::Missing;
    RecordsDocument document;
    QString why;  // Unreadable and Failed: untranslated
};

RecordsFile readRecordsFile(const QString &path);

// The bytes of a file kept in the data folder, read under the same rules
// (a regular file of at most maxBytes): state Read with bytes, or why not.
// tooBigWhy: why, when it is larger (empty: the records' words for it).
struct KeptBytes {
    RecordsFile::State state = RecordsFile::State::Missing;
    QByteArray bytes;
    QString why;  // untranslated
};
KeptBytes readKeptFile(const QString &path, qint64 maxBytes, const QString &tooBigWhy = {});

// Renames whatever lies at path (a file, a folder, a FIFO) to
// "path.broken-<UTC time>", never opening it: the new name, or empty with why.
QString moveAside(const QString &path, QString &why);

// Whether something other than a regular file lies at path.
bool isOtherThanFile(const QString &path);

// Writes bytes to path through a temporary file renamed over it; on failure
// the file at path is as it was. step is called at each step (it may be empty).
bool writeRecordsFile(const QString &path, const QByteArray &bytes, const WriteStepHook &step, QString &why);
