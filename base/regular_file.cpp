#include "base/regular_file.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reads of a file that keeps changing before it is named as changing.
constexpr int kSteadyTries = 3;

std::optional<FileTimes> timesOf(const QByteArray &nativePath)
{
    struct stat st {};
    if (::stat(nativePath.constData(), &st) != 0)
        return std::nullopt;
    return FileTimes{qint64(st.st_size), qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

// Why a file that is there is not one to read, or none.
QString notRegular(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("it is a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("it is a named pipe, not a regular file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("it is a device, not a regular file");
    if (S_ISSOCK(mode))
        return QStringLiteral("it is a socket, not a regular file");
    if (!S_ISREG(mode))
        return QStringLiteral("it is not a regular file");
    return {};
}

RegularFile refused(RegularFile::Refusal refusal, const QString &reason)
{
    return {-1, refusal, reason};
}

// A failed stat or open, by what errno says of the file.
RegularFile systemRefusal()
{
    const QString reason = QString::fromLocal8Bit(std::strerror(errno));
    switch (errno) {
    case ENOENT:
        return refused(RegularFile::Refusal::Missing, reason);
    case EACCES:
    case EPERM:
        return refused(RegularFile::Refusal::NotPermitted, reason);
    case ELOOP:
        return refused(RegularFile::Refusal::NotRegular, reason);
    default:
        return refused(RegularFile::Refusal::Failed, reason);
    }
}

}  // namespace

RegularFile openRegularFile(const QByteArray &nativePath, qint64 maxBytes)
{
    // Looked at before opening, since opening a FIFO waits for a writer; the
    // open itself never waits, and what was opened is looked at again.
    struct stat st {};
    if (::stat(nativePath.constData(), &st) != 0)
        return systemRefusal();
    if (const QString why = notRegular(st.st_mode); !why.isEmpty())
        return refused(RegularFile::Refusal::NotRegular, why);
    const int fd = ::open(nativePath.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return systemRefusal();
    if (::fstat(fd, &st) != 0 || !notRegular(st.st_mode).isEmpty()) {
        ::close(fd);
        return refused(RegularFile::Refusal::Failed, QStringLiteral("it changed while it was opened"));
    }
    if (st.st_size > maxBytes) {
        ::close(fd);
        return refused(RegularFile::Refusal::TooBig, {});
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return {fd, RegularFile::Refusal::None, {}};
}

RegularFileBytes readRegularFile(const QByteArray &nativePath, qint64 maxBytes)
{
    const RegularFile opened = openRegularFile(nativePath, maxBytes);
    if (opened.refusal != RegularFile::Refusal::None)
        return {{}, opened.refusal, opened.reason};
    QFile file;
    if (!file.open(opened.fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(opened.fd);
        return {{}, RegularFile::Refusal::Failed, file.errorString()};
    }
    // One byte past the limit tells a file that grew since it was opened.
    QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return {{}, RegularFile::Refusal::Failed, file.errorString()};
    if (bytes.size() > maxBytes)
        return {{}, RegularFile::Refusal::TooBig, {}};
    return {std::move(bytes), RegularFile::Refusal::None, {}};
}

SteadyFileBytes readSteadyFile(const QByteArray &nativePath, qint64 maxBytes)
{
    for (int attempt = 0; attempt < kSteadyTries; ++attempt) {
        const std::optional<FileTimes> before = timesOf(nativePath);
        RegularFileBytes read = readRegularFile(nativePath, maxBytes);
        if (read.refusal != RegularFile::Refusal::None)
            return {std::move(read), {}};
        const std::optional<FileTimes> after = timesOf(nativePath);
        if (before && after && *before == *after && after->size == read.bytes.size())
            return {std::move(read), *after};
    }
    return {{{}, RegularFile::Refusal::Failed, QStringLiteral("it changed while it was read")}, {}};
}
