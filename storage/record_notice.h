#pragma once
// What the stores of the data folder's kept files tell the window: each
// problem with a file once, and its coming right again.
#include <QCoreApplication>
#include <QString>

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
    // The kept file it tells of: the records (RecordStore), or the career
    // (CareerStore) or the totals' summaries (SailedStore) beside them.
    enum class File { Records, Career, Summaries };
    File of = File::Records;

    // The sentence for the status bar, translated.
    QString text() const;
};
