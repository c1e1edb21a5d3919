#pragma once
// What the stores of the data folder's kept files share (the hall of fame,
// the career, the voyages' summaries): every change is written at once.
// Under "<file>.lock" the file is read again, the changes not yet written
// are merged into it, and it is replaced whole, so two running copies lose
// nothing. A file that cannot be read is moved aside, never written over; a
// newer version's file is read and never written; what could not be written
// stays in memory and goes with the next write. Each problem is told once,
// as a notice the window shows.
#include "base/isolated.h"
#include "storage/record_notice.h"
#include "storage/records_file.h"
#include "storage/write_lock.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QLockFile>
#include <utility>

// A kept file as read: when Read, what it keeps and what its reading says.
template <typename Content> struct KeptRead {
    RecordsFile::State state = RecordsFile::State::Missing;
    Content content;
    int version = 0;
    int skipped = 0;  // entries that failed their checks
    QString why;      // Unreadable and Failed: untranslated
};

// Content: what the file keeps; Changes: what was changed since and is not
// yet written (merged into any content by withChanges).
template <typename Content, typename Changes> class KeptStore {
public:
    virtual ~KeptStore() = default;

    // Reads the file again (moving it aside when it cannot be read) and
    // writes what is still unsaved; true when nothing is left unsaved.
    bool load() { return sync(); }
    bool allSaved() const { return pending_.empty(); }
    // The notices since the last call, each given once.
    QList<RecordNotice> takeNotices() { return std::exchange(notices_, {}); }
    QString filePath() const { return QDir(folder_).filePath(QLatin1String(fileName_)); }

    // How long a write waits for another copy's lock.
    void setLockWait(int ms) { lockWaitMs_ = ms; }
    // Called at each step of a write: tests stop a writer there.
    void setWriteStepHook(WriteStepHook hook) { stepHook_ = std::move(hook); }

protected:
    // folder: where the file lies, made when there is something to write;
    // version: the one this game writes; of: whose sentences the notices are told in.
    KeptStore(const QString &folder, const char *fileName, int version,
              RecordNotice::File of = RecordNotice::File::Records)
        : folder_(folder), fileName_(fileName), version_(version), of_(of)
    {
    }

    // The file at path, Unreadable when it holds no such file.
    virtual KeptRead<Content> readFile(const QString &path) const = 0;
    virtual Content withChanges(Content content) const = 0;
    // The bytes to write for merged, which may drop what would not fit.
    virtual QByteArray bytesOf(Content &merged) const = 0;
    // Bytes more than a file may be are never written in its place: they go
    // whole into a file of their own beside it, and the changes are dropped.
    virtual bool tooLarge(const QByteArray &) const { return false; }

    // Reads, merges and writes; true when nothing is left unsaved.
    bool sync();

    Content view_;     // disk_ with pending_
    Changes pending_;  // not yet written, in the order they were made

private:
    bool notSaved(const QString &why);
    bool keptAside(const QByteArray &bytes);
    void reach(WriteStep step) const
    {
        if (stepHook_)
            stepHook_(step);
    }
    void tell(RecordNotice::Kind kind, const QString &path = {}, const QString &why = {}, int count = 0)
    {
        notices_.push_back({kind, path, why, count, of_});
    }
    static bool holdsNothing(const Content &content)
    {
        if constexpr (requires { content.isEmpty(); })
            return content.isEmpty();
        else
            return content.empty();
    }

    QString folder_;
    const char *fileName_;
    int version_;
    RecordNotice::File of_;
    int lockWaitMs_ = kLockWaitMs;
    WriteStepHook stepHook_;
    Content disk_;  // the file as last read or written
    QList<RecordNotice> notices_;
    bool failing_ = false;  // NotSaved told, SavedAgain not yet
    bool toldNewer_ = false;
    bool toldSkipped_ = false;
};

template <typename Content, typename Changes> bool KeptStore<Content, Changes>::notSaved(const QString &why)
{
    view_ = withChanges(disk_);
    if (pending_.empty())
        return true;
    if (!failing_)
        tell(RecordNotice::Kind::NotSaved, {}, why);
    failing_ = true;
    return false;
}

template <typename Content, typename Changes> bool KeptStore<Content, Changes>::keptAside(const QByteArray &bytes)
{
    const QString aside =
        filePath() + ".unsaved-" + QDateTime::currentDateTimeUtc().toString("yyyyMMdd'T'HHmmss.zzz'Z'");
    QString why;
    if (!writeRecordsFile(aside, bytes, {}, why))
        return notSaved(why);
    pending_.clear();
    view_ = disk_;
    tell(RecordNotice::Kind::TooLarge, aside);
    return false;
}

template <typename Content, typename Changes> bool KeptStore<Content, Changes>::sync()
{
    if (pending_.empty() && !QFileInfo::exists(folder_)) {
        disk_ = view_ = {};
        return true;
    }
    if (!QDir().mkpath(folder_))
        return notSaved(QStringLiteral("the data folder %1 cannot be made").arg(isolated(folder_)));
    const QString lockPath = filePath() + ".lock";
    QLockFile lock(lockPath);
    if (QString why; !takeWriteLock(lock, lockPath, lockWaitMs_, why)) {
        // Files are replaced whole, so reading needs no lock.
        if (KeptRead<Content> file = readFile(filePath()); file.state == RecordsFile::State::Read)
            disk_ = std::move(file.content);
        return notSaved(why);
    }
    reach(WriteStep::Locked);
    KeptRead<Content> file = readFile(filePath());
    reach(WriteStep::Read);
    bool mustWrite = !pending_.empty();
    switch (file.state) {
    case RecordsFile::State::Missing:
        disk_ = {};
        break;
    case RecordsFile::State::Failed:
        // Never written over what could not be read: it may be whole.
        return notSaved(file.why);
    case RecordsFile::State::Unreadable: {
        QString why;
        const QString aside = moveAside(filePath(), why);
        if (aside.isEmpty())
            return notSaved(why);
        tell(RecordNotice::Kind::MovedAside, aside, file.why);
        // What was read before it broke is kept.
        mustWrite = mustWrite || !holdsNothing(disk_);
        break;
    }
    case RecordsFile::State::Read:
        disk_ = std::move(file.content);
        if (file.skipped > 0 && !std::exchange(toldSkipped_, true))
            tell(RecordNotice::Kind::Skipped, {}, {}, file.skipped);
        if (file.version > version_) {
            if (!std::exchange(toldNewer_, true))
                tell(RecordNotice::Kind::NewerVersion);
            view_ = withChanges(disk_);
            return pending_.empty();
        }
        break;
    }
    Content merged = withChanges(disk_);
    reach(WriteStep::Merged);
    if (mustWrite) {
        const QByteArray bytes = bytesOf(merged);
        if (tooLarge(bytes))
            return keptAside(bytes);
        QString why;
        if (!writeRecordsFile(filePath(), bytes, stepHook_, why))
            return notSaved(why);
    }
    disk_ = std::move(merged);
    view_ = disk_;
    pending_.clear();
    if (std::exchange(failing_, false))
        tell(RecordNotice::Kind::SavedAgain);
    return true;
}
