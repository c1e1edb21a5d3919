#include "storage/window_slot.h"

#include <QDir>
#include <QLockFile>

WindowSlot::WindowSlot(const QString &folder)
{
    QDir().mkpath(folder);
    for (int n = 0; n < kSlots; ++n) {
        auto lock = std::make_unique<QLockFile>(QDir(folder).filePath(QStringLiteral("window-%1.lock").arg(n)));
        // Held for the whole run: never stale by age, only when its copy is gone.
        lock->setStaleLockTime(0);
        if (lock->tryLock(0)) {
            lock_ = std::move(lock);
            number_ = n;
            return;
        }
    }
}

WindowSlot::~WindowSlot() = default;
