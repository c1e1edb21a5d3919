#pragma once
// The hall of fame as data: per sea, the ten best wins and the number of
// voyages by how they ended. Raw values only: nothing here is translated or
// formatted, so the file it is kept in means the same in every language;
// whoever shows it formats numbers and dates in the player's locale.
#include "rules/voyage_end.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>
#include <map>
#include <optional>
#include <vector>

constexpr int kHallPlaces = 10;  // wins kept per sea
// Counts stop here: the largest whole number a JSON number keeps exactly.
constexpr qint64 kMaxVoyageCount = qint64(1) << 53;

// One voyage: its end (its outcome and figures, without the sentence), when and by whom.
struct RecordEntry : VoyageFigures {
    QString id;  // unique: finds the entry again to rename it, in every copy of the game
    Outcome outcome = Outcome::Won;
    QDateTime time;  // UTC
    QString player;
    QString replay;  // the file name of its replay in the data folder, or empty

    // A new entry with a fresh id.
    static RecordEntry fromVoyage(const VoyageEnd &end, const QString &player, const QDateTime &time,
                                  const QString &replay = {});
    bool operator==(const RecordEntry &) const = default;
};

// Whether a wins a better place than b: the higher average at the docking
// that won, then fewer ticks; of two equal wins the earlier keeps its place.
bool ranksAbove(const RecordEntry &a, const RecordEntry &b);

struct VoyageCounts {
    qint64 sailed = 0;
    std::array<qint64, kOutcomeCount> byOutcome{};  // indexed by Outcome: won, then each cause of loss

    qint64 of(Outcome outcome) const { return byOutcome[static_cast<size_t>(outcome)]; }
    qint64 &of(Outcome outcome) { return byOutcome[static_cast<size_t>(outcome)]; }
    bool operator==(const VoyageCounts &) const = default;
};

struct SeaRecords {
    QString name;  // the sea's display name: shown, never the key
    VoyageCounts counts;
    std::vector<RecordEntry> best;  // rank order, at most kHallPlaces

    bool operator==(const SeaRecords &) const = default;
};

// Where an entry stands.
struct EntryPlace {
    QString seaKey;
    int rank = 0;  // 1 for the best
};

class HallOfFame {
public:
    // Counts the voyage on the sea (keyed by the hash of its content) and,
    // for a win among the best, places it. Its rank, or 0 when it is not in
    // the table.
    int add(const QString &seaKey, const QString &seaName, const RecordEntry &entry);
    // Gives the entry of that id another player's name; false when no table holds it.
    bool rename(const QString &entryId, const QString &player);
    // A sea as read from a file: its entries ranked, the best kept.
    void putSea(const QString &seaKey, SeaRecords sea);

    const std::map<QString, SeaRecords> &seas() const { return seas_; }
    const SeaRecords *sea(const QString &seaKey) const;
    std::optional<EntryPlace> find(const QString &entryId) const;
    bool isEmpty() const { return seas_.empty(); }

    // The best average of a win on the sea, if it was ever won.
    std::optional<double> bestAverage(const QString &seaKey) const;
    bool everWon(const QString &seaKey) const;
    // Every replay file the tables refer to: those a clean-up must keep.
    QStringList replayNames() const;

    bool operator==(const HallOfFame &) const = default;

private:
    std::map<QString, SeaRecords> seas_;
};
