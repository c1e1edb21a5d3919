#pragma once
// Lock files as a killed copy of the game leaves them, and a folder that
// takes no more bytes.
#include <QByteArray>
#include <QFile>
#include <QLockFile>
#include <QString>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// A lock file at path as a copy of the game that was killed leaves it:
// what QLockFile writes (process, program, host, machine), naming a process
// of this host that has ended.
inline void leaveDeadLock(const QString &path)
{
    QByteArray contents;
    {
        QLockFile mine(path);
        ASSERT_TRUE(mine.tryLock(0));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        contents = file.readAll();
    }
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);  // reaped: no process has that number now
    contents = QByteArray::number(child) + contents.mid(contents.indexOf('\n'));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::NewOnly));
    ASSERT_EQ(file.write(contents), contents.size());
}

// No file of this process grows past bytes while it stands (a disk that is
// full); a write that does not fit fails with EFBIG instead of a signal.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        old_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = before_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, old_);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit before_{};
    void (*old_)(int) = nullptr;
};
