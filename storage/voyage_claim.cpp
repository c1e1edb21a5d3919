#include "storage/voyage_claim.h"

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
    auto lock = std::make_unique<QLockFile>(lockPath(voyagePath));
    // Only a lock whose process is gone is stale: a voyage is written for
    // hours, and its age says nothing.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return false;
    lock_ = std::move(lock);
    return true;
}

void VoyageClaim::release()
{
    lock_.reset();  // unlocks and removes the lock file
}
