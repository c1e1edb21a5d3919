#pragma once
// The hall of fame kept in records.json in a data folder, under the kept
// files' rules (kept_store.h): two running copies of the game lose no
// record, and results too many for a records file are kept whole beside it.
#include "storage/hall_of_fame.h"
#include "storage/kept_store.h"

#include <variant>
#include <vector>

// A change to the hall not yet written: a new result, or a new name.
struct NewRecord {
    QString seaKey, seaName;
    RecordEntry entry;
};
struct NewRecordName {
    QString entryId, player;
};
using RecordChange = std::variant<NewRecord, NewRecordName>;

struct AddedResult {
    QString entryId;
    int rank = 0;  // place in the sea's table, 0 when it is not in it
    bool saved = false;
};

class RecordStore : public KeptStore<HallOfFame, std::vector<RecordChange>> {
public:
    // folder: where records.json lies; created when there is something to write.
    explicit RecordStore(const QString &folder);

    // Records one voyage on a sea (seaKey: the hash of its content, 1 to
    // kMaxSeaKeyLength characters) and writes at once.
    AddedResult add(const QString &seaKey, const QString &seaName, const VoyageEnd &end, const QString &player,
                    const QDateTime &when, const QString &replay = {});
    // Gives an entry another player's name and writes at once; true when saved.
    bool rename(const QString &entryId, const QString &player);

    // What is kept: the file as last read, with the unsaved changes.
    const HallOfFame &hall() const { return view_; }

private:
    KeptRead<HallOfFame> readFile(const QString &path) const override;
    HallOfFame withChanges(HallOfFame hall) const override;
    QByteArray bytesOf(HallOfFame &merged) const override;
    bool tooLarge(const QByteArray &bytes) const override;
};
