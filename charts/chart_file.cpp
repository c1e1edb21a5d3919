/*
 * Serves a chart file as a read-only QIODevice on top of an inner QFile. Reading ends at
 * kMaxChartBytes even if the file grows meanwhile, and overran_ then tells the caller that more
 * was there.
 */
#include "charts/chart_file.h"

#include "base/isolated.h"
#include "base/regular_file.h"
#include "charts/chart_error.h"
#include "charts/xml_reader.h"

#include <unistd.h>

ChartFile::ChartFile(const QString &path) : ChartFile(QFile::encodeName(path), path) {}

ChartFile::ChartFile(const QByteArray &name, const QString &shownAs) : path_(shownAs)
{
    const RegularFile opened = openRegularFile(name, kMaxChartBytes);
    if (opened.refusal == RegularFile::Refusal::TooBig)
        failTooBig();
    if (opened.fd < 0)
        fail(opened.reason);
    // The QFile closes the descriptor itself only once this open succeeds, so the failure branch
    // has to close it.
    if (!file_.open(opened.fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(opened.fd);
        fail(file_.errorString());
    }
    // Unbuffered, so the base class reads nothing ahead and its position stays in step with
    // file_'s, from which readData measures the limit.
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
    // With 10 bytes left to the limit, a request for 4096 gets at most 10.
    return file_.read(data, std::min(maxSize, room));
}

void ChartFile::failTooBig() const
{
    fail(QStringLiteral("it is larger than the %1 MiB a chart may be").arg(kMaxChartBytes / (1024 * 1024)));
}

void ChartFile::fail(const QString &reason) const
{
    throw ChartError(parseErrorText("Cannot read the chart file " + isolated(path_) + ": " + reason, 0, {}));
}
