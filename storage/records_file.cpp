#include "storage/records_file.h"

#include "base/regular_file.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Tries of a free name beside the broken file before giving up.
constexpr int kAsideNames = 100;

QString tooBig(qint64 maxBytes)
{
    return QStringLiteral("it is larger than the %1 MiB records may be").arg(maxBytes / (1024 * 1024));
}

bool exists(const QString &path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// The rename reaches the disk with the folder: without this a crash right
// after the write could bring back the old file.
void syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

KeptBytes readKeptFile(const QString &path, qint64 maxBytes, const QString &tooBigWhy)
{
    const RegularFileBytes read = readRegularFile(QFile::encodeName(path), maxBytes);
    switch (read.refusal) {
    case RegularFile::Refusal::None:
        break;
    case RegularFile::Refusal::Missing:
        return {};
    case RegularFile::Refusal::TooBig:
        return {RecordsFile::State::Unreadable, {}, tooBigWhy.isEmpty() ? tooBig(maxBytes) : tooBigWhy};
    case RegularFile::Refusal::NotPermitted:
    case RegularFile::Refusal::NotRegular:
        return {RecordsFile::State::Unreadable, {}, read.reason};
    case RegularFile::Refusal::Failed:
        return {RecordsFile::State::Failed, {}, read.reason};
    }
    return {RecordsFile::State::Read, read.bytes, {}};
}

RecordsFile readRecordsFile(const QString &path)
{
    KeptBytes read = readKeptFile(path, kMaxRecordsBytes);
    if (read.state != RecordsFile::State::Read)
        return {read.state, {}, read.why};
    RecordsFile records{RecordsFile::State::Read, parseRecords(read.bytes), {}};
    if (!records.document.isRecords)
        return {RecordsFile::State::Unreadable, {}, records.document.why};
    return records;
}

bool isOtherThanFile(const QString &path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISREG(st.st_mode);
}

QString moveAside(const QString &path, QString &why)
{
    const QString stem = path + ".broken-" + QDateTime::currentDateTimeUtc().toString("yyyyMMdd'T'HHmmss'Z'");
    for (int i = 1; i <= kAsideNames; ++i) {
        const QString aside = i == 1 ? stem : QStringLiteral("%1-%2").arg(stem).arg(i);
        if (exists(aside))
            continue;
        if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) != 0) {
            why = QString::fromLocal8Bit(std::strerror(errno));
            return {};
        }
        syncFolder(QFileInfo(path).absolutePath());
        return aside;
    }
    why = QStringLiteral("no free name beside it");
    return {};
}

bool writeRecordsFile(const QString &path, const QByteArray &bytes, const WriteStepHook &step, QString &why)
{
    const auto reach = [&](WriteStep s) {
        if (step)
            step(s);
    };
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        why = file.errorString();
        return false;
    }
    reach(WriteStep::Opened);
    // Every write is checked, and the buffer flushed and checked before the
    // commit: Qt 6.4's commit does not notice a flush that fails (a full
    // disk) and would put a cut-off file in place of the good one.
    const qint64 half = bytes.size() / 2;
    bool whole = file.write(bytes.constData(), half) == half;
    reach(WriteStep::HalfWritten);
    whole = whole && file.write(bytes.constData() + half, bytes.size() - half) == bytes.size() - half;
    whole = whole && file.flush();
    reach(WriteStep::Written);
    if (!whole || !file.commit()) {
        why = file.errorString();
        file.cancelWriting();
        return false;
    }
    // The folder where the file was replaced: a link's target's, not the link's.
    const QString replaced = QFileInfo(path).canonicalFilePath();
    syncFolder(QFileInfo(replaced.isEmpty() ? path : replaced).absolutePath());
    reach(WriteStep::Committed);
    return true;
}
