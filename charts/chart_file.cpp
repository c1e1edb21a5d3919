#include "charts/chart_file.h"

#include "charts/chart_error.h"
#include "charts/xml_reader.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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

QString errnoText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

}  // namespace

ChartFile::ChartFile(const QString &path) : ChartFile(QFile::encodeName(path), path)
{
}

ChartFile::ChartFile(const QByteArray &name, const QString &shownAs) : path_(shownAs)
{
    // Looked at before opening, since opening a FIFO waits for a writer; the
    // open itself never waits, and what was opened is looked at again.
    struct stat st {};
    if (::stat(name.constData(), &st) != 0)
        fail(errnoText());
    if (const QString why = notRegular(st.st_mode); !why.isEmpty())
        fail(why);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        fail(errnoText());
    if (::fstat(fd, &st) != 0 || !notRegular(st.st_mode).isEmpty()) {
        ::close(fd);
        fail(QStringLiteral("it changed while it was opened"));
    }
    if (st.st_size > kMaxChartBytes) {
        ::close(fd);
        failTooBig();
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file_.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        fail(file_.errorString());
    }
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

bool ChartFile::seek(qint64 pos)
{
    return QIODevice::seek(pos) && file_.seek(pos);
}

qint64 ChartFile::readData(char *data, qint64 maxSize)
{
    const qint64 room = kMaxChartBytes - file_.pos();
    if (room <= 0) {
        // At the limit: a file that still goes on has grown too big; the
        // reader sees its end here, and the caller asks overran().
        char more;
        if (file_.read(&more, 1) == 1)
            overran_ = true;
        return 0;
    }
    return file_.read(data, std::min(maxSize, room));
}

void ChartFile::failTooBig() const
{
    fail(QStringLiteral("it is larger than the %1 MiB a chart may be").arg(kMaxChartBytes / (1024 * 1024)));
}

void ChartFile::fail(const QString &reason) const
{
    throw ChartError(parseErrorText("Cannot read the chart file " + path_ + ": " + reason, 0, {}));
}
