#pragma once
// What the lists (Choose Sea, Watch Voyage) made of a file before, kept in
// the desktop's cache folder so that a list opened again reads each file but
// sails or draws none of them again. An entry is found by the file's size,
// modification time and content hash together with the game's version, its
// rules and the language: a changed file, a new game or another language
// makes its entry anew. The cache is only ever a help: an entry that cannot
// be read or written is made again, and nothing the player keeps lives here.
#include "base/regular_file.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

class ListCache {
public:
    // folder: where the entries are kept (made when the first is stored);
    // empty: the desktop's cache folder (QStandardPaths::CacheLocation)/lists.
    // now: the time the entries found are marked used at, and pruning
    // counts from; none: nothing is marked, nothing pruned.
    explicit ListCache(const QString &folder = {}, const QDateTime &now = {});
    const QString &folder() const { return folder_; }

    // The key of what a list makes of the file at path, of this kind
    // ("voyage", "sea"), read whole as bytes with these times. The path is
    // in it, for an entry may name its file, and so is the language the
    // game speaks, for an entry's words are in it.
    static QByteArray keyOf(const char *kind, const QString &path, const QByteArray &bytes, const FileTimes &times);

    // Safe from any thread: each entry is a file of its own, written whole.
    // An entry found is marked used (its time), at most once a day.
    std::optional<QByteArray> find(const QByteArray &key) const;
    void store(const QByteArray &key, const QByteArray &value) const;

    // At most once a day (the folder's stamp says when it was last done):
    // the entries unused for kUnusedDays go, then the oldest beyond
    // kMostEntries, and the part files a crash left. Safe from any thread,
    // and from two copies at once; returns the entries removed.
    static constexpr int kUnusedDays = 30;
    static constexpr int kMostEntries = 20000;
    int pruneIfDue() const;

private:
    QString pathOf(const QByteArray &key) const;

    QString folder_;
    QDateTime now_;
};
