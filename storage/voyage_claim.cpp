#include "storage/voyage_claim.h"

#include "storage/lock_file.h"
#include "storage/voyage_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>

VoyageClaim::VoyageClaim() = default;

VoyageClaim::~VoyageClaim() = default;
VoyageClaim::VoyageClaim(VoyageClaim &&) noexcept = default;
VoyageClaim &VoyageClaim::operator=(VoyageClaim &&) noexcept = default;

QString VoyageClaim::lockPath(const QString &voyagePath)
{
    return voyagePath + QStringLiteral(".lock");
}

bool VoyageClaim::claim(const QString &voyagePath)
{
    release();
    heldElsewhere_ = false;
    whyNot_.clear();
    const QString path = lockPath(voyagePath);
    auto lock = std::make_unique<QLockFile>(path);
    // Only a lock whose process is gone is stale: a voyage is written for
    // hours, and its age says nothing.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        heldElsewhere_ = lock->error() == QLockFile::LockFailedError && !isStaleLock(path);
        whyNot_ = heldElsewhere_
                      ? QCoreApplication::translate("VoyageWriting", "This voyage is being sailed in another window.")
                      : lockFailure(path);
        return false;
    }
    lock_ = std::move(lock);
    return true;
}

void VoyageClaim::release()
{
    lock_.reset();  // unlocks and removes the lock file
}

void VoyageClaim::removeStaleClaims(const QString &folder)
{
    // Beside a voyage or alone (its voyage removed since): a dead copy's
    // claim only stands in the way, and holds nothing.
    const QDir dir(folder);
    const QString pattern = QStringLiteral("*") + kVoyageSuffix + QStringLiteral(".lock");
    for (const QString &name : dir.entryList({pattern}, QDir::Files | QDir::Hidden))
        removeStaleLock(dir.filePath(name));
}
