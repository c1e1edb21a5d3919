#include "storage/lock_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <cerrno>
#include <csignal>

QString lockFailure(const QString &lockPath)
{
    // A file made and written beside the lock, as QLockFile makes its own,
    // so that the error met is the one it met: a full folder often takes the
    // name and fails only on the write.
    QFile probe(lockPath + QStringLiteral(".probe"));
    if (!probe.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return probe.errorString();
    const QByteArray contents(64, '\n');
    const bool written = probe.write(contents) == contents.size() && probe.flush();
    const QString why = probe.errorString();
    probe.close();
    probe.remove();
    // It could be made after all (the folder changed meanwhile): no better word than QLockFile's.
    return written ? QCoreApplication::translate("LockFile", "the lock file %1 could not be made").arg(lockPath) : why;
}

bool isStaleLock(const QString &lockPath)
{
    // Only a regular file is read: QLockFile would wait for ever on a FIFO.
    if (!QFileInfo(lockPath).isFile())
        return false;
    qint64 pid = 0;
    QString host, program;
    if (!QLockFile(lockPath).getLockInfo(&pid, &host, &program) || pid <= 0)
        return false;
    if (!host.isEmpty() && host != QSysInfo::machineHostName())
        return false;  // another machine's copy: its process cannot be seen from here
    return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

void removeStaleLock(const QString &lockPath)
{
    if (!QFileInfo(lockPath).isFile())
        return;  // as above
    QLockFile lock(lockPath);
    lock.setStaleLockTime(0);  // by its process alone: a live copy's lock never ages
    if (lock.tryLock(0))
        lock.unlock();  // taken over, and let go: the file is gone
}
