/*
 * Keeps voyage counts and a short ranked list of wins for each sea. add() counts every voyage but
 * places only a win, finding its place by binary search, so each list must stay sorted by
 * ranksAbove() and no longer than kHallPlaces; putSea() restores both for a sea that comes from
 * elsewhere. A search by entry id goes through the lists sea by sea until one matches.
 */
#include "storage/hall_of_fame.h"

#include <QUuid>
#include <algorithm>

namespace {

void countVoyage(VoyageCounts &counts, Outcome outcome)
{
    // At the cap the count stays put: 2^53 + 1 is cut back to 2^53. Adding first cannot overflow,
    // since qint64 reaches far beyond that.
    counts.sailed = std::min(counts.sailed + 1, kMaxVoyageCount);
    counts.of(outcome) = std::min(counts.of(outcome) + 1, kMaxVoyageCount);
}

}  // namespace

RecordEntry RecordEntry::fromVoyage(const VoyageEnd &end, const QString &player, const QDateTime &time,
                                    const QString &replay)
{
    RecordEntry entry;
    entry.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    entry.outcome = end.outcome;
    // Assigns the base part alone, so the id and outcome set above stay.
    static_cast<VoyageFigures &>(entry) = end;
    entry.time = time.toUTC();
    entry.player = player;
    entry.replay = replay;
    return entry;
}

bool ranksAbove(const RecordEntry &a, const RecordEntry &b)
{
    if (a.average != b.average)
        return a.average > b.average;
    if (a.ticksSailed != b.ticksSailed)
        return a.ticksSailed < b.ticksSailed;
    if (a.time != b.time)
        return a.time < b.time;
    return a.id < b.id;  // only so that every copy ranks alike
}

int HallOfFame::add(const QString &seaKey, const QString &seaName, const RecordEntry &entry)
{
    SeaRecords &sea = seas_[seaKey];
    sea.name = seaName;
    countVoyage(sea.counts, entry.outcome);
    if (entry.outcome != Outcome::Won)
        return 0;
    auto &best = sea.best;
    // The first entry the new one ranks above: with averages 90, 80, 70 a win at 85 lands at index
    // 1, rank 2. When ten better wins fill the list the index is 10, and the win is counted but
    // not placed.
    const auto at = std::upper_bound(best.begin(), best.end(), entry, ranksAbove);
    if (at - best.begin() >= kHallPlaces)
        return 0;
    // Taken before the insert, which may invalidate the iterator.
    const int rank = int(at - best.begin()) + 1;
    best.insert(at, entry);
    if (best.size() > size_t(kHallPlaces))
        best.resize(kHallPlaces);
    return rank;
}

bool HallOfFame::rename(const QString &entryId, const QString &player)
{
    for (auto &[key, sea] : seas_) {
        for (RecordEntry &entry : sea.best) {
            if (entry.id == entryId) {
                // The name plays no part in ranksAbove(), so the entry keeps its place.
                entry.player = player;
                return true;
            }
        }
    }
    return false;
}

void HallOfFame::putSea(const QString &seaKey, SeaRecords sea)
{
    std::stable_sort(sea.best.begin(), sea.best.end(), ranksAbove);
    if (sea.best.size() > size_t(kHallPlaces))
        sea.best.resize(kHallPlaces);
    seas_[seaKey] = std::move(sea);
}

const SeaRecords *HallOfFame::sea(const QString &seaKey) const
{
    const auto it = seas_.find(seaKey);
    return it == seas_.end() ? nullptr : &it->second;
}

std::optional<EntryPlace> HallOfFame::find(const QString &entryId) const
{
    for (const auto &[key, sea] : seas_) {
        for (size_t i = 0; i < sea.best.size(); ++i) {
            if (sea.best[i].id == entryId)
                return EntryPlace{key, int(i) + 1};
        }
    }
    return std::nullopt;
}

std::optional<double> HallOfFame::bestAverage(const QString &seaKey) const
{
    const SeaRecords *records = sea(seaKey);
    if (!records || records->best.empty())
        return std::nullopt;
    return records->best.front().average;
}

bool HallOfFame::everWon(const QString &seaKey) const
{
    const SeaRecords *records = sea(seaKey);
    // Either is proof enough: a count that failed its check on reading is 0 while the wins
    // themselves may have been kept.
    return records && (records->counts.of(Outcome::Won) > 0 || !records->best.empty());
}

QStringList HallOfFame::replayNames() const
{
    QStringList names;
    for (const auto &[key, sea] : seas_) {
        for (const RecordEntry &entry : sea.best) {
            if (!entry.replay.isEmpty())
                names << entry.replay;
        }
    }
    names.sort();
    names.removeDuplicates();
    return names;
}
