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
    // false when another running copy of the game holds it, or when the
    // lock file cannot be made (a full or read-only folder).
    bool claim(const QString &voyagePath);
    void release();
    bool isHeld() const { return lock_ != nullptr; }
    // After a failed claim: whether a running copy holds the voyage, and why
    // it could not be claimed ("This voyage is being sailed in another
    // window.", or the system's words for the folder's fault).
    bool isHeldElsewhere() const { return heldElsewhere_; }
    QString whyNot() const { return whyNot_; }

    static QString lockPath(const QString &voyagePath);
    // Removes the claims in the folder that copies which ended left behind.
    static void removeStaleClaims(const QString &folder);

private:
    std::unique_ptr<QLockFile> lock_;
    bool heldElsewhere_ = false;
    QString whyNot_;
};
