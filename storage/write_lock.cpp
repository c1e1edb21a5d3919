#include "storage/write_lock.h"

#include "storage/lock_file.h"
#include "storage/records_file.h"

#include <QCoreApplication>
#include <QLockFile>

namespace {

QString lockError(const QLockFile &lock, const QString &lockPath)
{
    // Only a live copy's lock is another copy's doing; any other failure is
    // the folder's, said in the system's words (a full disk, a read-only one).
    // Said inside the notice's sentence, in the notice's language.
    if (lock.error() == QLockFile::LockFailedError && !isStaleLock(lockPath))
        return QCoreApplication::translate("RecordNotice", "another copy of the game kept the records locked");
    return QCoreApplication::translate("RecordNotice", "the lock file cannot be made in the data folder (%1)")
        .arg(lockFailure(lockPath));
}

}  // namespace

bool takeWriteLock(QLockFile &lock, const QString &lockPath, int waitMs, QString &why)
{
    if (isOtherThanFile(lockPath)) {
        // QLockFile would wait for ever to read a FIFO there. A lock holds
        // nothing kept, so it is moved aside without a word.
        if (moveAside(lockPath, why).isEmpty())
            return false;
    }
    lock.setStaleLockTime(kStaleLockMs);
    if (lock.tryLock(waitMs))
        return true;
    why = lockError(lock, lockPath);
    return false;
}
