// The summaries of the voyages sailed, kept as the records are: two copies
// adding at once lose none, a broken file is moved aside and never written
// over, a full disk is told and loses nothing, the newest are kept, and the
// totals outlive the clean-up of the voyage files they came from.
#include "records_kit.h"
#include "storage/sailed_store.h"
#include "storage/voyage_file.h"
#include "storage/voyage_totals.h"
#include "storage/voyage_writer.h"
#include "store_kit.h"

#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

// Reads the file itself rather than a store's memory, so the checks see what was really written.
// It passes on the voyages alone: a test that needs isSailed or the skipped count calls
// parseSailed directly.
std::vector<SailedVoyage> sailedOnDisk(const QString &path)
{
    return parseSailed(bytesOf(path)).voyages;
}

TEST(SailedStore, TwoCopiesAddingAtOnceLoseNoSummary)
{
    QTemporaryDir dir;
    const pid_t first = startHelper({dir.path(), "sail", "100", "0"});
    const pid_t second = startHelper({dir.path(), "sail", "100", "100"});
    // Both helpers are started before either is waited for, so their adds can overlap; waiting for
    // the first before starting the second would test nothing.
    EXPECT_TRUE(exitedWell(waitFor(first)));
    EXPECT_TRUE(exitedWell(waitFor(second)));

    const std::vector<SailedVoyage> voyages = sailedOnDisk(dir.filePath("sailed.json"));
    // Stops the test here on a wrong count, since an empty set below would leave begin() and
    // rbegin() with nothing to point at.
    ASSERT_EQ(voyages.size(), 200u);
    std::set<int> ticks;
    for (const SailedVoyage &v : voyages)
        ticks.insert(v.end.ticksSailed);
    EXPECT_EQ(ticks.size(), 200u);
    // 200 different whole numbers with 600 as the least and 799 as the greatest must be every
    // number between, so neither copy's summaries are missing.
    EXPECT_EQ(*ticks.begin(), 600);
    EXPECT_EQ(*ticks.rbegin(), 799);
}

TEST(SailedStore, TwoCopiesInOneFolderMergeByTheVoyagesId)
{
    QTemporaryDir dir;
    SailedStore mine(dir.path()), theirs(dir.path());
    // Both stores load while the folder is still empty, so neither learns of the other's voyage
    // from this load.
    mine.load();
    theirs.load();
    EXPECT_TRUE(mine.add("sea", "Bay", win(120), at(0), "one"));
    EXPECT_TRUE(theirs.add("reef", "Reef", loss(Outcome::LostFuel), at(1), "two"));
    // The same voyage told twice (a write retried) is kept once.
    EXPECT_TRUE(theirs.add("sea", "Bay", win(120), at(0), "one"));

    const std::vector<SailedVoyage> onDisk = sailedOnDisk(mine.filePath());
    // theirs never added "one" before this file held it, so the match shows that its add took in
    // what was on the disk.
    EXPECT_EQ(onDisk, theirs.voyages());
    ASSERT_EQ(onDisk.size(), 2u);
    EXPECT_EQ(onDisk[0].end.id, "one");
    EXPECT_EQ(onDisk[1].end.id, "two");
    EXPECT_EQ(onDisk[1].seaName, "Reef");
    EXPECT_EQ(onDisk[1].end.outcome, Outcome::LostFuel);
    // mine last touched the file before "two" was added, so it has to load again before it can
    // match.
    mine.load();
    EXPECT_EQ(mine.voyages(), onDisk);
}

TEST(SailedStore, ABrokenFileIsMovedAsideNeverWrittenOverAndNothingReadBeforeIsLost)
{
    QTemporaryDir dir;
    SailedStore store(dir.path());
    ASSERT_TRUE(store.add("sea", "Bay", win(110), at(0), "kept"));
    // The right format and version, but cut off inside the first voyage, so it is not whole JSON.
    const QByteArray broken = "{\"format\":\"sorvane-sailed\",\"version\":1,\"voyages\":[{\"id\":";
    writeBytes(store.filePath(), broken);

    EXPECT_TRUE(store.add("sea", "Bay", win(120), at(1), "new"));
    const QList<RecordNotice> told = store.takeNotices();
    ASSERT_EQ(kinds(told), QList{RecordNotice::Kind::MovedAside});
    EXPECT_EQ(bytesOf(told[0].path), broken);
    EXPECT_TRUE(QFileInfo(told[0].path).fileName().startsWith("sailed.json.broken-"));
    const std::vector<SailedVoyage> onDisk = sailedOnDisk(store.filePath());
    // The broken bytes replaced the only file holding "kept", so it can come back only from the
    // store's own memory.
    ASSERT_EQ(onDisk.size(), 2u);
    EXPECT_EQ(onDisk[0].end.id, "kept");
    EXPECT_EQ(onDisk[1].end.id, "new");

    // A fresh copy meeting a broken file keeps it aside too, and starts anew.
    writeBytes(store.filePath(), "not json");
    SailedStore fresh(dir.path());
    EXPECT_TRUE(fresh.load());
    EXPECT_EQ(kinds(fresh.takeNotices()), QList{RecordNotice::Kind::MovedAside});
    EXPECT_TRUE(fresh.voyages().empty());
    // This store had nothing in memory to put back, so load moves the file away and writes no
    // empty one in its place.
    EXPECT_FALSE(QFileInfo::exists(fresh.filePath()));
}

TEST(SailedStore, AFullDiskIsToldOnceAndLosesNothing)
{
    QTemporaryDir dir;
    SailedStore store(dir.path());
    ASSERT_TRUE(store.add("sea", "Bay", win(110), at(0)));
    const QByteArray saved = bytesOf(store.filePath());

    // By default this signal ends the process when a write passes the size limit; ignored, the
    // write fails with an error the store can report.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    rlimit small = limit;
    // Only the soft limit is lowered. The hard one stays, so the process may raise the soft limit
    // again afterwards.
    small.rlim_cur = 200;  // the file holds more than that
    ::setrlimit(RLIMIT_FSIZE, &small);
    // Results go into locals and are checked after the limit is lifted: it holds for the whole
    // process, and an ASSERT returning early would leave it in force for later tests.
    const bool second = store.add("sea", "Bay", win(120), at(1));
    const QList<RecordNotice> told = store.takeNotices();
    const bool third = store.add("reef", "Reef", loss(Outcome::LostWreck), at(2));
    const QList<RecordNotice> toldAgain = store.takeNotices();
    const QByteArray whileFull = bytesOf(store.filePath());
    ::setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_FALSE(second);
    EXPECT_FALSE(third);
    EXPECT_EQ(kinds(told), QList{RecordNotice::Kind::NotSaved});
    // value(0) gives an empty notice if the list is empty, where told[0] would be out of range.
    EXPECT_FALSE(told.value(0).why.isEmpty());
    EXPECT_TRUE(toldAgain.isEmpty());
    EXPECT_EQ(whileFull, saved);
    // One saved voyage and two that could not be written: a failed add still keeps its voyage in
    // memory.
    EXPECT_EQ(store.voyages().size(), 3u);
    EXPECT_FALSE(store.allSaved());

    // With room again, load also writes out the two voyages still owed, and the notice says so.
    EXPECT_TRUE(store.load());
    EXPECT_EQ(kinds(store.takeNotices()), QList{RecordNotice::Kind::SavedAgain});
    EXPECT_EQ(sailedOnDisk(store.filePath()), store.voyages());
    // No half-written or temporary file may be left behind by the failed writes.
    EXPECT_EQ(namesIn(dir.path()), QStringList{"sailed.json"});
}

TEST(SailedStore, OnlyTheNewestSummariesAreKept)
{
    std::vector<SailedVoyage> added;
    for (int i = 0; i < kMaxSailedVoyages + 10; ++i) {
        RecordEntry end = RecordEntry::fromVoyage(win(100), {}, at(i));
        added.push_back({"sea", "Bay", end});
    }
    std::reverse(added.begin(), added.end());  // the order they come in is not the order they are kept in
    const std::vector<SailedVoyage> kept = mergeSailed({}, added);
    ASSERT_EQ(kept.size(), size_t(kMaxSailedVoyages));
    // Times run from at(0) to at(kMaxSailedVoyages + 9). The ten oldest, at(0) to at(9), are
    // dropped, so at(10) comes first.
    EXPECT_EQ(kept.front().end.time, at(10));
    EXPECT_EQ(kept.back().end.time, at(kMaxSailedVoyages + 9));
    EXPECT_LT(serializeSailed(kept).size(), kMaxRecordsBytes);
}

TEST(SailedStore, WhatIsWrittenReadsBackTheSame)
{
    std::vector<SailedVoyage> voyages;
    VoyageEnd odd = loss(Outcome::LostReputation);
    // A long fraction below zero must come back digit for digit, as the voyages are compared for
    // equality.
    odd.average = -12.345678901234;
    odd.money = -40;
    voyages.push_back(
        {"k\"1", QString::fromUtf8("Mer \u00e9trange \"\n\u2067x"), RecordEntry::fromVoyage(odd, {}, at(1))});
    // Key and name are exactly as long as allowed, so a check that refused the limit itself would
    // show up as skipped.
    voyages.push_back({QString(kMaxSeaKeyLength, 'k'), QString(kMaxSeaNameLength, 'n'),
                       RecordEntry::fromVoyage(win(100.05, 1), {}, at(2))});
    const SailedDocument read = parseSailed(serializeSailed(voyages));
    EXPECT_TRUE(read.isSailed);
    EXPECT_EQ(read.skipped, 0);
    EXPECT_EQ(read.voyages, voyages);
}

TEST(SailedStore, SummariesThatFailTheirChecksAreLeftOutAlone)
{
    const QByteArray bytes = R"({"format":"sorvane-sailed","version":1,"voyages":[
        {"id":"a","sea":"k","seaName":"Bay","outcome":"won","average":101,"reputation":1,"ticks":600,"money":1,
         "ports":4,"hull":90,"fuel":10,"time":"2026-05-17T14:00:00.000Z","player":""},
        {"id":"a","sea":"k","seaName":"Bay","outcome":"won","average":101,"reputation":1,"ticks":600,"money":1,
         "ports":4,"hull":90,"fuel":10,"time":"2026-05-17T14:00:00.000Z","player":""},
        {"id":"b","sea":"","seaName":"Bay","outcome":"won","average":101,"reputation":1,"ticks":600,"money":1,
         "ports":4,"hull":90,"fuel":10,"time":"2026-05-17T14:00:00.000Z","player":""},
        {"id":"c","sea":"k","seaName":"Bay","outcome":"sunk","average":101,"reputation":1,"ticks":600,"money":1,
         "ports":4,"hull":90,"fuel":10,"time":"2026-05-17T14:00:00.000Z","player":""},
        {"id":"d","sea":"k","seaName":"Bay","outcome":"won","average":101,"reputation":1,"ticks":-5,"money":1,
         "ports":4,"hull":90,"fuel":10,"time":"2026-05-17T14:00:00.000Z","player":""}]})";
    const SailedDocument document = parseSailed(bytes);
    // Four bad summaries out of five do not make the document itself unreadable.
    EXPECT_TRUE(document.isSailed);
    ASSERT_EQ(document.voyages.size(), 1u);
    EXPECT_EQ(document.voyages[0].end.id, "a");
    EXPECT_EQ(document.skipped, 4);  // the same id twice, no sea, an unknown outcome, negative ticks
}

TEST(SailedStore, TheTotalsOutliveTheCleanUpOfOldVoyageFiles)
{
    QTemporaryDir dir;
    const QString voyages = dir.filePath("voyages");
    QDir().mkpath(voyages);
    SailedStore store(dir.path());
    // Five more than the clean-up keeps, so it must delete some. The sum must stay within
    // kMaxSailedVoyages, or the store would drop summaries too.
    const int sailed = kKeptVoyages + 5;
    for (int i = 0; i < sailed; ++i) {
        // A voyage file holding a command, so the clean-up weighs it by age alone.
        const QString name = QStringLiteral("20260517T%1-voyage").arg(100000 + i) + kVoyageSuffix;
        writeBytes(QDir(voyages).filePath(name), "{\"header\":1}\n{\"helm\":1}\n");
        ASSERT_TRUE(store.add("sea", "Bay", i % 2 ? loss(Outcome::LostFuel) : win(100 + i, 600 - i), at(i)));
    }
    VoyageWriter::prune(voyages, {});
    // Makes sure voyage files really went; otherwise the totals below would prove nothing.
    ASSERT_EQ(QDir(voyages).entryList(QDir::Files).size(), kKeptVoyages);

    // A new store has only the file to go by, not the memory of the one that added the voyages.
    SailedStore later(dir.path());
    ASSERT_TRUE(later.load());
    const VoyageTotals totals = totalsOf(later.voyages());
    EXPECT_EQ(totals.all.sailed, sailed);
    // Even i wins and odd i loses, starting with a win: 7 voyages would give 4 wins and 3 losses.
    EXPECT_EQ(totals.all.won(), (sailed + 1) / 2);
    EXPECT_EQ(totals.all.of(Outcome::LostFuel), sailed / 2);
    // The last win has the fewest ticks, 600 less the greatest even i. Whole-number division finds
    // it: for 7 or 8 voyages that i is 6, giving 594.
    EXPECT_EQ(totals.all.bestTicks, 600 - (sailed - 1) / 2 * 2);
}

}  // namespace
