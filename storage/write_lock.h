#pragma once
// The write lock the data folder's kept files share (the records, the
// career, the summaries): "<file>.lock" beside the file, held for the read,
// the merge and the write, so that two running copies of the game take turns.
#include <QString>

class QLockFile;

// A lock left by a copy that died on this machine is taken over at once
// (QLockFile checks its process); age alone marks it stale only after this long.
constexpr int kStaleLockMs = 30 * 1000;
// How long the end of a game may wait for another copy's write.
constexpr int kLockWaitMs = 3 * 1000;

// Takes lock, made on filePath + ".lock", waiting at most waitMs. On
// failure, why says it in the records notice's language: another copy holds
// it, or the folder takes no file (a full disk, a read-only folder).
bool takeWriteLock(QLockFile &lock, const QString &lockPath, int waitMs, QString &why);
