/*
 * Keeps the hall of fame as a queue of changes over a file. add() and rename() append to pending_
 * and call sync(); the overrides give the base store what is particular to the records: how to
 * read them, lay the queued changes over a hall, turn it into bytes and judge their size.
 */
#include "storage/record_store.h"

RecordStore::RecordStore(const QString &folder) : KeptStore(folder, kRecordsFileName, kRecordsVersion) {}

AddedResult RecordStore::add(const QString &seaKey, const QString &seaName, const VoyageEnd &end, const QString &player,
                             const QDateTime &when, const QString &replay)
{
    // Nothing is queued for a refused key: the caller gets an empty id, rank 0 and saved false.
    if (seaKey.isEmpty() || seaKey.size() > kMaxSeaKeyLength)
        return {};
    // Cut to what a reader accepts, so that what is written is read back.
    const RecordEntry entry = RecordEntry::fromVoyage(end, player.trimmed().left(kMaxPlayerNameLength), when,
                                                      isPlainFileName(replay) ? replay : QString());
    pending_.emplace_back(std::in_place_type<NewRecord>, NewRecord{seaKey, seaName.left(kMaxSeaNameLength), entry});
    // sync() comes before the search, so the rank is read from the view it leaves.
    AddedResult added{entry.id, 0, sync()};
    if (const auto place = view_.find(entry.id))
        added.rank = place->rank;
    return added;
}

bool RecordStore::rename(const QString &entryId, const QString &player)
{
    const QString name = player.trimmed().left(kMaxPlayerNameLength);
    pending_.emplace_back(std::in_place_type<NewRecordName>, NewRecordName{entryId, name});
    return sync();
}

KeptRead<HallOfFame> RecordStore::readFile(const QString &path) const
{
    RecordsFile file = readRecordsFile(path);
    return {file.state, std::move(file.document.hall), file.document.version, file.document.skipped, file.why};
}

HallOfFame RecordStore::withChanges(HallOfFame hall) const
{
    // Applied in the order made, so a new name finds a result that is still queued before it.
    for (const RecordChange &change : pending_) {
        if (const auto *result = std::get_if<NewRecord>(&change))
            hall.add(result->seaKey, result->seaName, result->entry);
        else if (const auto *name = std::get_if<NewRecordName>(&change))
            hall.rename(name->entryId, name->player);
    }
    return hall;
}

QByteArray RecordStore::bytesOf(HallOfFame &merged) const
{
    return serializeRecords(merged);
}

bool RecordStore::tooLarge(const QByteArray &bytes) const
{
    // A file the game would refuse to read is never written in its place.
    return bytes.size() > kMaxRecordsBytes;
}
