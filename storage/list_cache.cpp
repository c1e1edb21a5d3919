#include "storage/list_cache.h"

#include "rules/rules_version.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The most an entry may hold: a sea's picture and its lines.
constexpr qint64 kMaxEntryBytes = 1024 * 1024;
// How often an entry's use is written down, and the cache pruned.
constexpr qint64 kDaySeconds = 24 * 60 * 60;
// A part file this old was left by a copy that ended while writing it.
constexpr qint64 kLeftPartSeconds = 60 * 60;
constexpr char kStampName[] = "pruned";

}  // namespace

ListCache::ListCache(const QString &folder, const QDateTime &now)
    : folder_(folder.isEmpty() ? QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).filePath("lists")
                               : folder),
      now_(now)
{
}

QByteArray ListCache::keyOf(const char *kind, const QString &path, const QByteArray &bytes, const FileTimes &times)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArray(kind) + '\n' + SORVANE_VERSION + '\n' + QByteArray::number(kRulesVersion) + '\n' +
                 QLocale().name().toUtf8() + ' ' + QLocale().uiLanguages().join(',').toUtf8() + '\n' +
                 QFileInfo(path).absoluteFilePath().toUtf8() + '\n' + QByteArray::number(times.size) + '\n' +
                 QByteArray::number(times.modifiedNs) + '\n');
    hash.addData(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256));
    return hash.result().toHex();
}

QString ListCache::pathOf(const QByteArray &key) const
{
    // Two hex digits a folder keep each folder small with thousands of files.
    return QDir(folder_).filePath(QString::fromLatin1(key.left(2)) + '/' + QString::fromLatin1(key));
}

std::optional<QByteArray> ListCache::find(const QByteArray &key) const
{
    const RegularFileBytes read = readRegularFile(QFile::encodeName(pathOf(key)), kMaxEntryBytes);
    if (read.refusal != RegularFile::Refusal::None)
        return std::nullopt;
    // Marked used, so that pruning keeps what the lists still read.
    QFile entry(pathOf(key));
    if (now_.isValid() && entry.fileTime(QFileDevice::FileModificationTime).secsTo(now_) > kDaySeconds &&
        entry.open(QIODevice::ReadWrite))
        entry.setFileTime(now_, QFileDevice::FileModificationTime);
    return read.bytes;
}

void ListCache::store(const QByteArray &key, const QByteArray &value) const
{
    if (value.size() > kMaxEntryBytes)
        return;
    const QString path = pathOf(key);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return;
    // Written beside and renamed over, so that a reader finds it whole or not
    // at all; not synced to disk: an entry lost in a crash is made again.
    // The process and the thread in its name: two copies may share the folder.
    const QString part =
        path +
        QStringLiteral(".part-%1-%2").arg(QCoreApplication::applicationPid()).arg(quintptr(QThread::currentThreadId()));
    QFile file(part);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    const bool written = file.write(value) == value.size() && file.flush();
    file.close();
    if (!written || ::rename(QFile::encodeName(part).constData(), QFile::encodeName(path).constData()) != 0)
        QFile::remove(part);
}

int ListCache::pruneIfDue() const
{
    if (!now_.isValid())
        return 0;
    const QDateTime &now = now_;
    const QDir folder(folder_);
    QFile stamp(folder.filePath(QString::fromLatin1(kStampName)));
    if (stamp.exists() && stamp.fileTime(QFileDevice::FileModificationTime).secsTo(now) < kDaySeconds)
        return 0;
    if (!folder.exists() || !stamp.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    stamp.setFileTime(now, QFileDevice::FileModificationTime);
    stamp.close();

    struct Entry {
        QString path;
        QDateTime used;
    };
    std::vector<Entry> kept;
    int removed = 0;
    // Only the two-hex-digit folders the cache makes, and in them what it writes.
    for (const QFileInfo &sub : folder.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        if (sub.fileName().size() != 2)
            continue;
        for (const QFileInfo &file : QDir(sub.filePath()).entryInfoList(QDir::Files | QDir::NoSymLinks)) {
            const QDateTime used = file.lastModified();
            const bool part = file.fileName().contains(QLatin1String(".part-"));
            const bool stale = part ? used.secsTo(now) > kLeftPartSeconds : used.daysTo(now) > kUnusedDays;
            if (stale) {
                removed += int(QFile::remove(file.filePath()) && !part);
            } else if (!part) {
                kept.push_back({file.filePath(), used});
            }
        }
    }
    if (kept.size() > size_t(kMostEntries)) {
        const auto cut = kept.begin() + (kept.size() - size_t(kMostEntries));
        std::nth_element(kept.begin(), cut, kept.end(), [](const Entry &a, const Entry &b) { return a.used < b.used; });
        for (auto e = kept.begin(); e != cut; ++e)
            removed += int(QFile::remove(e->path));
    }
    return removed;
}
