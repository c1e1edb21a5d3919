#include "storage/record_store.h"

#include "base/isolated.h"
#include "storage/write_lock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

QString RecordNotice::text() const
{
    if (ofCareer) {
        switch (kind) {
        case Kind::MovedAside:
            return tr("The career could not be read (%1); it was moved aside to %2.").arg(why, isolated(path));
        case Kind::NewerVersion:
            return tr("The career was written by a newer version of the game; new medals are kept only until "
                      "you quit.");
        case Kind::Skipped:
            return tr("%n sea(s) of the career could not be read and were left out.", nullptr, count);
        case Kind::NotSaved:
            return tr("The career could not be saved (%1); it is kept and saved with the next medal.").arg(why);
        case Kind::SavedAgain:
            return tr("The career is saved.");
        case Kind::TooLarge:
            break;  // never: a career is a few lines
        }
    }
    switch (kind) {
    case Kind::MovedAside:
        return tr("The records could not be read (%1); they were moved aside to %2.").arg(why, isolated(path));
    case Kind::NewerVersion:
        return tr("The records were written by a newer version of the game; new results are kept "
                  "only until you quit.");
    case Kind::Skipped:
        return tr("%n record(s) could not be read and were left out.", nullptr, count);
    case Kind::NotSaved:
        return tr("The records could not be saved (%1); they are kept and saved with the next result.").arg(why);
    case Kind::SavedAgain:
        return tr("The records are saved.");
    case Kind::TooLarge:
        return tr("The records would be larger than a records file may be, so the new results are not in the "
                  "hall of fame: they were saved with all the records to %1.")
            .arg(isolated(path));
    }
    return {};
}

RecordStore::RecordStore(const QString &folder) : folder_(folder), lockWaitMs_(kLockWaitMs) {}

QString RecordStore::filePath() const
{
    return QDir(folder_).filePath(QLatin1String(kRecordsFileName));
}

bool RecordStore::load()
{
    return sync();
}

AddedResult RecordStore::add(const QString &seaKey, const QString &seaName, const VoyageEnd &end, const QString &player,
                             const QDateTime &when, const QString &replay)
{
    if (seaKey.isEmpty() || seaKey.size() > kMaxSeaKeyLength)
        return {};
    // Cut to what a reader accepts, so that what is written is read back.
    const RecordEntry entry = RecordEntry::fromVoyage(end, player.trimmed().left(kMaxPlayerNameLength), when,
                                                      isPlainFileName(replay) ? replay : QString());
    pending_.emplace_back(std::in_place_type<NewResult>, NewResult{seaKey, seaName.left(kMaxSeaNameLength), entry});
    AddedResult added{entry.id, 0, sync()};
    if (const auto place = view_.find(entry.id))
        added.rank = place->rank;
    return added;
}

bool RecordStore::rename(const QString &entryId, const QString &player)
{
    const QString name = player.trimmed().left(kMaxPlayerNameLength);
    pending_.emplace_back(std::in_place_type<NewName>, NewName{entryId, name});
    return sync();
}

QList<RecordNotice> RecordStore::takeNotices()
{
    return std::exchange(notices_, {});
}

void RecordStore::tell(RecordNotice::Kind kind, const QString &path, const QString &why, int count)
{
    notices_.push_back({kind, path, why, count});
}

bool RecordStore::notSaved(const QString &why)
{
    view_ = withChanges(disk_);
    if (pending_.empty())
        return true;
    if (!failing_)
        tell(RecordNotice::Kind::NotSaved, {}, why);
    failing_ = true;
    return false;
}

bool RecordStore::keptAside(const QByteArray &bytes)
{
    // A file the game would refuse to read is never written in its place;
    // the results go whole into a file of their own beside it.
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

void RecordStore::reach(WriteStep step) const
{
    if (stepHook_)
        stepHook_(step);
}

HallOfFame RecordStore::withChanges(HallOfFame hall) const
{
    for (const Change &change : pending_) {
        if (const auto *result = std::get_if<NewResult>(&change))
            hall.add(result->seaKey, result->seaName, result->entry);
        else if (const auto *name = std::get_if<NewName>(&change))
            hall.rename(name->entryId, name->player);
    }
    return hall;
}

bool RecordStore::sync()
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
        if (const RecordsFile file = readRecordsFile(filePath()); file.state == RecordsFile::State::Read)
            disk_ = file.document.hall;
        return notSaved(why);
    }
    reach(WriteStep::Locked);
    RecordsFile file = readRecordsFile(filePath());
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
        mustWrite = mustWrite || !disk_.isEmpty();
        break;
    }
    case RecordsFile::State::Read:
        disk_ = std::move(file.document.hall);
        if (file.document.skipped > 0 && !std::exchange(toldSkipped_, true))
            tell(RecordNotice::Kind::Skipped, {}, {}, file.document.skipped);
        if (file.document.version > kRecordsVersion) {
            if (!std::exchange(toldNewer_, true))
                tell(RecordNotice::Kind::NewerVersion);
            view_ = withChanges(disk_);
            return pending_.empty();
        }
        break;
    }
    HallOfFame merged = withChanges(disk_);
    reach(WriteStep::Merged);
    if (mustWrite) {
        const QByteArray bytes = serializeRecords(merged);
        if (bytes.size() > kMaxRecordsBytes)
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
