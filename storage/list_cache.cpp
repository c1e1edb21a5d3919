#include "storage/list_cache.h"

#include "rules/rules_version.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QThread>

#include <cstdio>

namespace {

// The most an entry may hold: a sea's picture and its lines.
constexpr qint64 kMaxEntryBytes = 1024 * 1024;

}  // namespace

ListCache::ListCache(const QString &folder)
    : folder_(folder.isEmpty() ? QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).filePath("lists")
                               : folder)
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
