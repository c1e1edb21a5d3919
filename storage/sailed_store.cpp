#include "storage/sailed_store.h"

#include "base/isolated.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace {

// A file read whole or the reason it could not be.
struct SailedFile {
    RecordsFile::State state = RecordsFile::State::Missing;
    SailedDocument document;
    QString why;
};

SailedFile readSailedFile(const QString &path)
{
    const KeptBytes read = readKeptFile(path, kMaxRecordsBytes);
    if (read.state != RecordsFile::State::Read)
        return {read.state, {}, read.why};
    SailedFile file{RecordsFile::State::Read, parseSailed(read.bytes), {}};
    if (!file.document.isSailed)
        return {RecordsFile::State::Unreadable, {}, file.document.why};
    return file;
}

// The bytes to write: the newest summaries that fit the size a file may be.
// Names of hundreds of characters could make even kMaxSailedVoyages too
// many; the oldest go first.
QByteArray bytesThatFit(std::vector<SailedVoyage> &voyages)
{
    QByteArray bytes = serializeSailed(voyages);
    while (bytes.size() > kMaxRecordsBytes && !voyages.empty()) {
        voyages.erase(voyages.begin(), voyages.begin() + std::max<size_t>(1, voyages.size() / 8));
        bytes = serializeSailed(voyages);
    }
    return bytes;
}

}  // namespace

SailedStore::SailedStore(const QString &folder) : folder_(folder) {}

QString SailedStore::filePath() const
{
    return QDir(folder_).filePath(QLatin1String(kSailedFileName));
}

bool SailedStore::load()
{
    return sync();
}

bool SailedStore::add(const QString &seaKey, const QString &seaName, const VoyageEnd &end, const QDateTime &when,
                      const QString &id)
{
    if (seaKey.isEmpty() || seaKey.size() > kMaxSeaKeyLength)
        return false;
    RecordEntry entry = RecordEntry::fromVoyage(end, {}, when);
    if (!id.isEmpty())
        entry.id = id;
    pending_.push_back({seaKey, seaName.left(kMaxSeaNameLength), entry});
    return sync();
}

QList<RecordNotice> SailedStore::takeNotices()
{
    return std::exchange(notices_, {});
}

void SailedStore::tell(RecordNotice::Kind kind, const QString &path, const QString &why, int count)
{
    notices_.push_back({kind, path, why, count});
}

bool SailedStore::notSaved(const QString &why)
{
    view_ = mergeSailed(disk_, pending_);
    if (pending_.empty())
        return true;
    if (!failing_)
        tell(RecordNotice::Kind::NotSaved, {}, why);
    failing_ = true;
    return false;
}

bool SailedStore::sync()
{
    const auto reach = [this](WriteStep step) {
        if (stepHook_)
            stepHook_(step);
    };
    if (pending_.empty() && !QFileInfo::exists(folder_)) {
        disk_ = view_ = {};
        return true;
    }
    if (!QDir().mkpath(folder_))
        return notSaved(QStringLiteral("the data folder %1 cannot be made").arg(isolated(folder_)));
    const QString lockPath = filePath() + ".lock";
    QLockFile lock(lockPath);
    if (QString why; !takeWriteLock(lock, lockPath, lockWaitMs_, why)) {
        if (SailedFile file = readSailedFile(filePath()); file.state == RecordsFile::State::Read)
            disk_ = std::move(file.document.voyages);
        return notSaved(why);
    }
    reach(WriteStep::Locked);
    SailedFile file = readSailedFile(filePath());
    reach(WriteStep::Read);
    bool mustWrite = !pending_.empty();
    switch (file.state) {
    case RecordsFile::State::Missing:
        disk_ = {};
        break;
    case RecordsFile::State::Failed:
        return notSaved(file.why);
    case RecordsFile::State::Unreadable: {
        QString why;
        const QString aside = moveAside(filePath(), why);
        if (aside.isEmpty())
            return notSaved(why);
        tell(RecordNotice::Kind::MovedAside, aside, file.why);
        mustWrite = mustWrite || !disk_.empty();  // what was read before it broke is kept
        break;
    }
    case RecordsFile::State::Read:
        disk_ = std::move(file.document.voyages);
        if (file.document.skipped > 0 && !std::exchange(toldSkipped_, true))
            tell(RecordNotice::Kind::Skipped, {}, {}, file.document.skipped);
        if (file.document.version > kSailedVersion) {
            if (!std::exchange(toldNewer_, true))
                tell(RecordNotice::Kind::NewerVersion);
            view_ = mergeSailed(disk_, pending_);
            return pending_.empty();
        }
        break;
    }
    std::vector<SailedVoyage> merged = mergeSailed(disk_, pending_);
    reach(WriteStep::Merged);
    if (mustWrite) {
        const QByteArray bytes = bytesThatFit(merged);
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

SailedDocument readSailedFolder(const QString &folder, QString &why)
{
    SailedFile file = readSailedFile(QDir(folder).filePath(QLatin1String(kSailedFileName)));
    why = file.why;
    return std::move(file.document);
}
