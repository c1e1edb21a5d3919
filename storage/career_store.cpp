/*
 * Keeps career medals through KeptStore: win puts a medal in pending_, and sync reads the file
 * with readFile, merges with withChanges and writes what bytesOf gives. Lookups use view_, which
 * holds unsaved wins too and is empty until the first load or win.
 */
#include "storage/career_store.h"

#include "storage/records_json.h"

CareerStore::CareerStore(const QString &folder)
    : KeptStore(folder, kCareerFileName, kCareerVersion, RecordNotice::File::Career)
{
}

bool CareerStore::win(const QString &seaKey, Medal medal)
{
    // parseCareer would skip such an entry on the next read, so it never becomes pending.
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

KeptRead<CareerMedals> CareerStore::readFile(const QString &path) const
{
    const KeptBytes read =
        readKeptFile(path, kMaxCareerBytes, QStringLiteral("it is larger than a career file may be"));
    if (read.state != RecordsFile::State::Read)
        return {read.state, {}, 0, 0, read.why};
    CareerDocument document = parseCareer(read.bytes);
    // Unreadable makes sync move the file aside before anything is written in its place.
    if (!document.isCareer)
        return {RecordsFile::State::Unreadable, {}, 0, 0, document.why};
    return {RecordsFile::State::Read, std::move(document.medals), document.version, document.skipped, {}};
}

CareerMedals CareerStore::withChanges(CareerMedals medals) const
{
    // Merging by the better medal means a pending silver never lowers a gold another copy wrote.
    for (const auto &[key, medal] : pending_)
        addMedal(medals, key, medal);
    return medals;
}

QByteArray CareerStore::bytesOf(CareerMedals &merged) const
{
    return serializeCareer(merged);
}
