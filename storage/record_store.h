#pragma once
// The hall of fame kept in records.json in a data folder. Every change is
// written at once: under records.json.lock the file is read again, the
// changes not yet written are merged into it, and it is replaced whole, so
// two running copies of the game lose no record. What could not be written
// stays in memory and goes with the next write. Each problem is told once,
// as a notice the window shows.
#include "storage/hall_of_fame.h"
#include "storage/records_file.h"

#include <QCoreApplication>
#include <QList>
#include <variant>

class QLockFile;

struct RecordNotice {
    Q_DECLARE_TR_FUNCTIONS(RecordNotice)

public:
    enum class Kind {
        MovedAside,    // the file could not be read; path is where it lies now
        NewerVersion,  // a newer game's file: read, never written; results stay in memory
        Skipped,       // count records failed their checks and were left out
        NotSaved,      // a write (or the read it needs) failed; results stay in memory
        SavedAgain,    // after NotSaved: everything is written
        TooLarge,      // the records would be larger than a records file may be: they were
                       // written whole to path instead, and the hall goes on without the new results
    };
    Kind kind = Kind::NotSaved;
    QString path;
    QString why;  // the system's words, or ours (untranslated)
    int count = 0;
    bool ofCareer = false;  // told of the career's file (CareerStore), kept beside the records

    // The sentence for the status bar, translated.
    QString text() const;
};

struct AddedResult {
    QString entryId;
    int rank = 0;  // place in the sea's table, 0 when it is not in it
    bool saved = false;
};

class RecordStore {
public:
    // folder: where records.json lies; created when there is something to write.
    explicit RecordStore(const QString &folder);

    // Reads the file again (moving it aside when it cannot be read) and
    // writes what is still unsaved; true when nothing is left unsaved.
    bool load();
    // Records one voyage on a sea (seaKey: the hash of its content, 1 to
    // kMaxSeaKeyLength characters) and writes at once.
    AddedResult add(const QString &seaKey, const QString &seaName, const VoyageEnd &end, const QString &player,
                    const QDateTime &when, const QString &replay = {});
    // Gives an entry another player's name and writes at once; true when saved.
    bool rename(const QString &entryId, const QString &player);

    // What is kept: the file as last read, with the unsaved changes.
    const HallOfFame &hall() const { return view_; }
    bool allSaved() const { return pending_.empty(); }
    // The notices since the last call, each given once.
    QList<RecordNotice> takeNotices();
    QString filePath() const;

    // How long a write waits for another copy's lock.
    void setLockWait(int ms) { lockWaitMs_ = ms; }
    // Called at each step of a write: tests stop a writer there.
    void setWriteStepHook(WriteStepHook hook) { stepHook_ = std::move(hook); }

private:
    struct NewResult {
        QString seaKey, seaName;
        RecordEntry entry;
    };
    struct NewName {
        QString entryId, player;
    };
    using Change = std::variant<NewResult, NewName>;

    bool sync();
    bool notSaved(const QString &why);
    bool keptAside(const QByteArray &bytes);
    void reach(WriteStep step) const;
    HallOfFame withChanges(HallOfFame hall) const;
    void tell(RecordNotice::Kind kind, const QString &path = {}, const QString &why = {}, int count = 0);

    QString folder_;
    int lockWaitMs_;
    WriteStepHook stepHook_;
    HallOfFame disk_;              // the file as last read or written
    HallOfFame view_;              // disk_ with pending_
    std::vector<Change> pending_;  // not yet written, in the order they were made
    QList<RecordNotice> notices_;
    bool failing_ = false;  // NotSaved told, SavedAgain not yet
    bool toldNewer_ = false;
    bool toldSkipped_ = false;
};
