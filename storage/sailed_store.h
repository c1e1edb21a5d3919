#pragma once
// The summaries of the voyages sailed, kept in sailed.json under the kept
// files' rules (kept_store.h): each one written at once, merged with the
// file as read again by a union on the voyage's id, so two running copies
// lose none; the oldest go first when the file would be too large. Problems
// are told beside the records', in the summaries' own words.
#include "storage/kept_store.h"
#include "storage/sailed_voyage.h"

class SailedStore : public KeptStore<std::vector<SailedVoyage>, std::vector<SailedVoyage>> {
public:
    // folder: where sailed.json lies; created when there is something to write.
    explicit SailedStore(const QString &folder);

    // Keeps the summary of a voyage that ended at when (the hall's entry id
    // when it has one, so the two name the same voyage) and writes at once;
    // true when saved.
    bool add(const QString &seaKey, const QString &seaName, const VoyageEnd &end, const QDateTime &when,
             const QString &id = {});

    // The file as last read, with the unsaved summaries; oldest first.
    const std::vector<SailedVoyage> &voyages() const { return view_; }

private:
    KeptRead<std::vector<SailedVoyage>> readFile(const QString &path) const override;
    std::vector<SailedVoyage> withChanges(std::vector<SailedVoyage> voyages) const override;
    QByteArray bytesOf(std::vector<SailedVoyage> &merged) const override;
};

// The summaries a data folder holds, only read: nothing moved, nothing
// written (for tools). Empty when there is no file; why says what went wrong.
SailedDocument readSailedFolder(const QString &folder, QString &why);
