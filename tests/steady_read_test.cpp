// Reading a file that comes from outside steadily: what is returned is the
// file as one stat saw it before and after, and a file whose contents do
// not match what the system says of it is named, never believed.
#include "base/regular_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

TEST(SteadyRead, AFileIsReadWithItsTimesAndEveryOtherKindIsRefusedWithoutWaiting)
{
    QTemporaryDir dir;
    const QByteArray plain = QFile::encodeName(dir.filePath("plain"));
    {
        QFile file(QString::fromLocal8Bit(plain));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("twelve bytes");
    }
    const QByteArray pipe = QFile::encodeName(dir.filePath("pipe"));
    ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0);
    const struct {
        const char *what;
        QByteArray path;
        qint64 maxBytes;
        RegularFile::Refusal refusal;
        const char *reason;
    } cases[] = {
        {"a plain file", plain, 100, RegularFile::Refusal::None, ""},
        {"a plain file over the limit", plain, 11, RegularFile::Refusal::TooBig, ""},
        {"a FIFO", pipe, 100, RegularFile::Refusal::NotRegular, "it is a named pipe, not a regular file"},
        {"nothing", QFile::encodeName(dir.filePath("none")), 100, RegularFile::Refusal::Missing, ""},
        // The system says it is empty, and reading it gives more each time.
        {"a file whose size is not what it holds", "/proc/self/status", 1 << 20, RegularFile::Refusal::Failed,
         "it changed while it was read"},
    };
    for (const auto &c : cases) {
        const SteadyFileBytes read = readSteadyFile(c.path, c.maxBytes);
        EXPECT_EQ(read.refusal, c.refusal) << c.what;
        if (*c.reason) {
            EXPECT_EQ(read.reason, c.reason) << c.what;
        }
        if (c.refusal != RegularFile::Refusal::None) {
            EXPECT_TRUE(read.bytes.isEmpty()) << c.what;
            continue;
        }
        struct stat st {};
        ASSERT_EQ(::stat(c.path.constData(), &st), 0);
        EXPECT_EQ(read.bytes, "twelve bytes") << c.what;
        EXPECT_EQ(read.times.size, st.st_size) << c.what;
        EXPECT_EQ(read.times.modifiedNs, qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec) << c.what;
    }
}

}  // namespace
