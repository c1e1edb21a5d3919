/*
 * Chooses the sentence the player reads, first by the kept file the notice is about, then by what
 * happened to it. The sentences are whole for each file instead of being joined from pieces, so a
 * translation can word each as its grammar needs.
 */
#include "storage/record_notice.h"

#include "base/isolated.h"

QString RecordNotice::text() const
{
    if (of == File::Summaries) {
        switch (kind) {
        case Kind::MovedAside:
            // One arg() call fills both places, so a %2 within the reason is not taken for the
            // path's place.
            return tr("The summaries for the totals could not be read (%1); they were moved aside to %2.")
                .arg(why, isolated(path));
        case Kind::NewerVersion:
            return tr("The summaries for the totals were written by a newer version of the game; new voyages are "
                      "kept in them only until you quit.");
        case Kind::Skipped:
            // count replaces %n and also picks the plural form in a translation; the null pointer
            // only fills the place of the disambiguation.
            return tr("%n summary(s) for the totals could not be read and were left out.", nullptr, count);
        case Kind::NotSaved:
            return tr("The summaries for the totals could not be saved (%1); they are kept and saved with the next "
                      "voyage.")
                .arg(why);
        case Kind::SavedAgain:
            return tr("The summaries for the totals are saved.");
        case Kind::TooLarge:
            break;  // never: the oldest summaries go first
        }
    }
    if (of == File::Career) {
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
    // The records need no test of their own: they are what a notice is about unless of is set
    // otherwise.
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
    // The switches have no default, so a compiler can warn of a Kind added without its words; a
    // value outside the enum gives an empty sentence.
    return {};
}
