#include "storage/career_store.h"

#include "base/isolated.h"
#include "base/regular_file.h"
#include "storage/write_lock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

namespace {

// The file as the records' reader would see it: missing, read, one never to
// be read (moved aside) or one the system failed to read this time (left alone).
RecordsFile::State readCareerFile(const QString &path, CareerDocument &document, QString &why)
{
    const RegularFileBytes read = readRegularFile(QFile::encodeName(path), kMaxCareerBytes);
    switch (read.refusal) {
    case RegularFile::Refusal::None:
        break;
    case RegularFile::Refusal::Missing:
        return RecordsFile::State::Missing;
    case RegularFile::Refusal::TooBig:
        why = QStringLiteral("it is larger than a career file may be");
        return RecordsFile::State::Unreadable;
    case RegularFile::Refusal::NotPermitted:
    case RegularFile::Refusal::NotRegular:
        why = read.reason;
        return RecordsFile::State::Unreadable;
    case RegularFile::Refusal::Failed:
        why = read.reason;
        return RecordsFile::State::Failed;
    }
    document = parseCareer(read.bytes);
    why = document.why;
    return document.isCareer ? RecordsFile::State::Read : RecordsFile::State::Unreadable;
}

}  // namespace

CareerStore::CareerStore(const QString &folder) : folder_(folder), lockWaitMs_(kLockWaitMs) {}

QString CareerStore::filePath() const
{
    return QDir(folder_).filePath(QLatin1String(kCareerFileName));
}

bool CareerStore::load()
{
    return sync();
}

bool CareerStore::win(const QString &seaKey, Medal medal)
{
    if (seaKey.isEmpty() || seaKey.size() > kMaxSeaKeyLength || medal == Medal::None)
        return pending_.empty();
    addMedal(pending_, seaKey, medal);
    return sync();
}

Medal CareerStore::medalOn(const QString &seaKey) const
{
    const auto found = view_.find(seaKey);
    return found == view_.end() ? Medal::None : found->second;
}

QList<RecordNotice> CareerStore::takeNotices()
{
    return std::exchange(notices_, {});
}

void CareerStore::tell(RecordNotice::Kind kind, const QString &path, const QString &why, int count)
{
    notices_.push_back({kind, path, why, count, true});
}

void CareerStore::reach(WriteStep step) const
{
    if (stepHook_)
        stepHook_(step);
}

CareerMedals CareerStore::withChanges(CareerMedals medals) const
{
    for (const auto &[key, medal] : pending_)
        addMedal(medals, key, medal);
    return medals;
}

bool CareerStore::notSaved(const QString &why)
{
    view_ = withChanges(disk_);
    if (pending_.empty())
        return true;
    if (!failing_)
        tell(RecordNotice::Kind::NotSaved, {}, why);
    failing_ = true;
    return false;
}

bool CareerStore::sync()
{
    if (pending_.empty() && !QFileInfo::exists(folder_)) {
        disk_ = view_ = {};
        return true;
    }
    if (!QDir().mkpath(folder_))
        return notSaved(QStringLiteral("the data folder %1 cannot be made").arg(isolated(folder_)));
    const QString lockPath = filePath() + ".lock";
    QLockFile lock(lockPath);
    CareerDocument document;
    QString why;
    if (!takeWriteLock(lock, lockPath, lockWaitMs_, why)) {
        // Files are replaced whole, so reading needs no lock.
        QString readWhy;
        if (readCareerFile(filePath(), document, readWhy) == RecordsFile::State::Read)
            disk_ = document.medals;
        return notSaved(why);
    }
    reach(WriteStep::Locked);
    const RecordsFile::State state = readCareerFile(filePath(), document, why);
    reach(WriteStep::Read);
    bool mustWrite = !pending_.empty();
    switch (state) {
    case RecordsFile::State::Missing:
        disk_ = {};
        break;
    case RecordsFile::State::Failed:
        // Never written over what could not be read: it may be whole.
        return notSaved(why);
    case RecordsFile::State::Unreadable: {
        QString moveWhy;
        const QString aside = moveAside(filePath(), moveWhy);
        if (aside.isEmpty())
            return notSaved(moveWhy);
        tell(RecordNotice::Kind::MovedAside, aside, why);
        // What was read before it broke is kept.
        mustWrite = mustWrite || !disk_.empty();
        break;
    }
    case RecordsFile::State::Read:
        disk_ = std::move(document.medals);
        if (document.skipped > 0 && !std::exchange(toldSkipped_, true))
            tell(RecordNotice::Kind::Skipped, {}, {}, document.skipped);
        if (document.version > kCareerVersion) {
            if (!std::exchange(toldNewer_, true))
                tell(RecordNotice::Kind::NewerVersion);
            view_ = withChanges(disk_);
            return pending_.empty();
        }
        break;
    }
    CareerMedals merged = withChanges(disk_);
    reach(WriteStep::Merged);
    if (mustWrite && !writeRecordsFile(filePath(), serializeCareer(merged), stepHook_, why))
        return notSaved(why);
    disk_ = std::move(merged);
    view_ = disk_;
    pending_.clear();
    if (std::exchange(failing_, false))
        tell(RecordNotice::Kind::SavedAgain);
    return true;
}
