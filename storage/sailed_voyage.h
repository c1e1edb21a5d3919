#pragma once
// A summary of each voyage the player finished, kept in sailed.json beside
// the records: what the totals are built from, so that they outlive the
// clean-up of old voyage files. Raw values only, as in the records.
#include "storage/hall_of_fame.h"

#include <QByteArray>
#include <vector>

constexpr int kSailedVersion = 1;
constexpr char kSailedFileName[] = "sailed.json";  // in the data folder
// The newest voyages kept: years of play (a voyage lasts minutes), and a
// file of a few hundred bytes each, well under the records' size cap.
constexpr int kMaxSailedVoyages = 5000;

struct SailedVoyage {
    QString seaKey;   // the hash of the sea's content, as in the records
    QString seaName;  // its display name
    RecordEntry end;  // id, outcome, figures and when it ended (UTC); no player, no replay

    bool operator==(const SailedVoyage &) const = default;
};

struct SailedDocument {
    bool isSailed = false;  // false: not a summaries file of any version (why says how)
    QString why;            // untranslated
    int version = 0;
    std::vector<SailedVoyage> voyages;  // oldest first
    int skipped = 0;                    // summaries that failed their checks, or came twice
};

SailedDocument parseSailed(const QByteArray &bytes);
QByteArray serializeSailed(const std::vector<SailedVoyage> &voyages);

// The union by id of what a file holds and what was added since (an id met
// twice is kept once), oldest first, the newest kMaxSailedVoyages kept.
std::vector<SailedVoyage> mergeSailed(std::vector<SailedVoyage> kept, const std::vector<SailedVoyage> &added);
