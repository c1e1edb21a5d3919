#pragma once
// The career's progress kept in career.json in the data folder, under the
// records' rules: every medal is written at once, under career.json.lock,
// merged into the file as read again (the better medal of a sea wins), and
// the file replaced whole. A file that cannot be read is moved aside, never
// written over; what could not be written stays in memory and goes with
// the next write. Problems are told once each, as the records' notices.
#include "storage/career_file.h"
#include "storage/record_store.h"

class CareerStore {
public:
    explicit CareerStore(const QString &folder);

    // Reads the file again and writes what is still unsaved; true when nothing is left unsaved.
    bool load();
    // Keeps the medal won on the sea (the better one, if it holds one) and writes at once; true when saved.
    bool win(const QString &seaKey, Medal medal);

    Medal medalOn(const QString &seaKey) const;
    const CareerMedals &medals() const { return view_; }
    bool allSaved() const { return pending_.empty(); }
    QList<RecordNotice> takeNotices();
    QString filePath() const;

    void setLockWait(int ms) { lockWaitMs_ = ms; }
    // Called at each step of a write: tests stop a writer there.
    void setWriteStepHook(WriteStepHook hook) { stepHook_ = std::move(hook); }

private:
    bool sync();
    bool notSaved(const QString &why);
    void reach(WriteStep step) const;
    CareerMedals withChanges(CareerMedals medals) const;
    void tell(RecordNotice::Kind kind, const QString &path = {}, const QString &why = {}, int count = 0);

    QString folder_;
    int lockWaitMs_;
    WriteStepHook stepHook_;
    CareerMedals disk_;  // the file as last read or written
    CareerMedals view_;  // disk_ with pending_
    CareerMedals pending_;
    QList<RecordNotice> notices_;
    bool failing_ = false;
    bool toldNewer_ = false;
    bool toldSkipped_ = false;
};
