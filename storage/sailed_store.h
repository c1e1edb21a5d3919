#pragma once
// The summaries of the voyages sailed, kept in sailed.json under the
// records' rules: each one written at once under sailed.json.lock, the file
// read again and merged with what is not yet written (a union by the
// voyage's id, so two running copies lose none), replaced whole, moved
// aside when it cannot be read and never written over. What could not be
// written stays in memory and goes with the next write; each problem is
// told once, as the records tell theirs.
#include "storage/record_store.h"
#include "storage/sailed_voyage.h"
#include "storage/write_lock.h"

class SailedStore {
public:
    // folder: where sailed.json lies; created when there is something to write.
    explicit SailedStore(const QString &folder);

    // Reads the file again and writes what is still unsaved; true when nothing is left unsaved.
    bool load();
    // Keeps the summary of a voyage that ended at when (the hall's entry id
    // when it has one, so the two name the same voyage) and writes at once;
    // true when saved.
    bool add(const QString &seaKey, const QString &seaName, const VoyageEnd &end, const QDateTime &when,
             const QString &id = {});

    // The file as last read, with the unsaved summaries; oldest first.
    const std::vector<SailedVoyage> &voyages() const { return view_; }
    bool allSaved() const { return pending_.empty(); }
    QList<RecordNotice> takeNotices();
    QString filePath() const;

    void setLockWait(int ms) { lockWaitMs_ = ms; }
    void setWriteStepHook(WriteStepHook hook) { stepHook_ = std::move(hook); }

private:
    bool sync();
    bool notSaved(const QString &why);
    void tell(RecordNotice::Kind kind, const QString &path = {}, const QString &why = {}, int count = 0);

    QString folder_;
    int lockWaitMs_ = kLockWaitMs;
    WriteStepHook stepHook_;
    std::vector<SailedVoyage> disk_;     // the file as last read or written
    std::vector<SailedVoyage> view_;     // disk_ with pending_
    std::vector<SailedVoyage> pending_;  // not yet written
    QList<RecordNotice> notices_;
    bool failing_ = false;
    bool toldNewer_ = false;
    bool toldSkipped_ = false;
};

// The summaries a data folder holds, only read: nothing moved, nothing
// written (for tools). Empty when there is no file; why says what went wrong.
SailedDocument readSailedFolder(const QString &folder, QString &why);
