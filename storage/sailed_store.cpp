/*
 * Supplies the steps that KeptStore leaves open for the voyage summaries: reading the file,
 * merging in what is pending, and making the bytes. A new summary is queued in pending_ and then
 * handed to sync; withChanges merges that queue into the voyages it is given. readSailedFolder
 * goes through the same reader but needs no store.
 */
#include "storage/sailed_store.h"

#include <QDir>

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
    // The bytes were read but are no summaries file; another try would give the same, hence
    // Unreadable and not Failed.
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
        // Each try serializes the whole list, so an eighth goes at a time: 5000 voyages become
        // 4375, then 3829. The minimum of one keeps the loop moving below eight. Erasing from the
        // front relies on the oldest-first order, and the caller's list shrinks along with the
        // bytes.
        voyages.erase(voyages.begin(), voyages.begin() + std::max<size_t>(1, voyages.size() / 8));
        bytes = serializeSailed(voyages);
    }
    return bytes;
}

}  // namespace

SailedStore::SailedStore(const QString &folder)
    : KeptStore(folder, kSailedFileName, kSailedVersion, RecordNotice::File::Summaries)
{
}

bool SailedStore::add(const QString &seaKey, const QString &seaName, const VoyageEnd &end, const QDateTime &when,
                      const QString &id)
{
    // parseSailed would skip a summary with such a key, so it is refused before it is queued. A
    // long name is merely cut below.
    if (seaKey.isEmpty() || seaKey.size() > kMaxSeaKeyLength)
        return false;
    RecordEntry entry = RecordEntry::fromVoyage(end, {}, when);
    if (!id.isEmpty())
        entry.id = id;
    pending_.push_back({seaKey, seaName.left(kMaxSeaNameLength), entry});
    return sync();
}

KeptRead<std::vector<SailedVoyage>> SailedStore::readFile(const QString &path) const
{
    SailedFile file = readSailedFile(path);
    return {file.state, std::move(file.document.voyages), file.document.version, file.document.skipped, file.why};
}

std::vector<SailedVoyage> SailedStore::withChanges(std::vector<SailedVoyage> voyages) const
{
    return mergeSailed(std::move(voyages), pending_);
}

QByteArray SailedStore::bytesOf(std::vector<SailedVoyage> &merged) const
{
    return bytesThatFit(merged);
}

SailedDocument readSailedFolder(const QString &folder, QString &why)
{
    SailedFile file = readSailedFile(QDir(folder).filePath(QLatin1String(kSailedFileName)));
    // A missing file leaves why empty and isSailed false, which tells it apart from one that could
    // not be read.
    why = file.why;
    return std::move(file.document);
}
