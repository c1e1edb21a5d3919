#pragma once
// What the game's lock files (a voyage's claim, the records' write lock,
// the editor's drafts) share: telling a lock another running copy holds
// from one that cannot be made at all, and clearing those a dead copy left.
#include <QString>

class QLockFile;

// Why the lock file at lockPath could not be made, when no other copy holds
// it: the system's words for the error met making a file there ("No space
// left on device", "Read-only file system", "Permission denied"). QLockFile
// tells only that it failed, and a full folder then looks like a held lock.
QString lockFailure(const QString &lockPath);

// Whether the lock file at lockPath names a process of this host that has
// ended. Such a lock is taken over when met; one that still stands could
// not be (the folder takes no file), and is no sign of another copy.
bool isStaleLock(const QString &lockPath);

// Removes the lock file at lockPath when the copy of the game that made it
// is gone (a crash, a kill): the lock names its process and host, and
// QLockFile takes over a lock whose process on this host has ended. A lock
// of a running copy, or one of another machine, stays.
void removeStaleLock(const QString &lockPath);
