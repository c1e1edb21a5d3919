#pragma once
// A voyage under way is claimed by the running copy of the game that
// writes it: a lock file beside it (NAME.voyage.lock) held for as long as
// that copy writes the file. Another copy never removes, resumes or writes
// a claimed voyage. A claim left by a copy that died is taken over at once
// (the lock names its process); one held by a live copy never goes stale,
// however long the voyage.
#include <QString>
#include <memory>

class QLockFile;

class VoyageClaim {
public:
    VoyageClaim();
    ~VoyageClaim();
    VoyageClaim(VoyageClaim &&) noexcept;
    VoyageClaim &operator=(VoyageClaim &&) noexcept;

    // Claims the voyage file at path (releasing any claim held before);
    // false when another running copy of the game holds it.
    bool claim(const QString &voyagePath);
    void release();
    bool isHeld() const { return lock_ != nullptr; }

    static QString lockPath(const QString &voyagePath);

private:
    std::unique_ptr<QLockFile> lock_;
};
