// Writing the records: a writer killed at any step leaves the old file or
// the new one, whole; two copies writing at once lose nothing; a write that
// fails is told once, kept in memory and saved by a later write.
#include "records_kit.h"
#include "store_kit.h"

#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>

namespace {

// Each step gets its own folder and a helper process that dies by SIGKILL there, since raising it
// in this process would end the test run itself. The last write step, Committed, is the dividing
// line: before it the file must match the earlier bytes exactly, at it the new win must be there.
TEST(RecordsWrite, AWriterKilledAtAnyStepLeavesTheOldFileOrTheNewWhole)
{
    for (WriteStep step : kWriteSteps) {
        const int stepNumber = static_cast<int>(step);
        SCOPED_TRACE(stepNumber);
        QTemporaryDir dir;
        RecordStore store(dir.path());
        for (int i = 0; i < 3; ++i)
            store.add("sea", "Home waters", win(110 + i), "Ines", at(i));
        const QByteArray before = bytesOf(store.filePath());

        // The number is cast back to a WriteStep by the helper. If the hook never met that step,
        // the helper would exit with 0 or 1 and the signal check below would fail, so no step
        // passes untested.
        const int status = waitFor(startHelper({dir.path(), "stop-at", QString::number(stepNumber)}));
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
        const RecordsDocument after = parseRecords(bytesOf(store.filePath()));
        ASSERT_TRUE(after.isRecords);
        if (step == WriteStep::Committed) {
            // Three wins from the loop and the helper's one; its 200 beats their best, 112.
            EXPECT_EQ(after.hall.sea("sea")->counts.sailed, 4);
            EXPECT_EQ(after.hall.bestAverage("sea"), 200);
        } else {
            EXPECT_EQ(bytesOf(store.filePath()), before);
        }

        // The dead copy's lock is taken over at once, and nothing of its
        // write is left beside the file.
        ASSERT_TRUE(exitedWell(waitFor(startHelper({dir.path(), "add", "1", "0"}))));
        EXPECT_EQ(namesIn(dir.path()), QStringList{"records.json"});
        // The follow-up helper adds one win: 4 + 1 when the killed write had landed, otherwise 3 +
        // 1.
        EXPECT_EQ(hallOnDisk(store.filePath()).sea("sea")->counts.sailed, step == WriteStep::Committed ? 5 : 4);
    }
}

TEST(RecordsWrite, TwoCopiesAddingAtOnceLoseNoResult)
{
    QTemporaryDir dir;
    // Both helpers start before either is waited for, so their writes can overlap. The first
    // records i from 0 to 99, the second 100 to 199, which gives every result a different average.
    const pid_t first = startHelper({dir.path(), "add", "100", "0"});
    const pid_t second = startHelper({dir.path(), "add", "100", "100"});
    EXPECT_TRUE(exitedWell(waitFor(first)));
    EXPECT_TRUE(exitedWell(waitFor(second)));

    const HallOfFame hall = hallOnDisk(dir.filePath("records.json"));
    ASSERT_NE(hall.sea("sea"), nullptr);
    const SeaRecords &sea = *hall.sea("sea");
    // The places below all go to the second helper's wins, so only these counts show that the
    // first one's survived.
    EXPECT_EQ(sea.counts.sailed, 200);
    EXPECT_EQ(sea.counts.of(Outcome::Won), 200);
    ASSERT_EQ(sea.best.size(), size_t(kHallPlaces));
    // Rank 0 is i = 199, 100 + 199 / 2 = 199.5; rank 9 is i = 190, 195. Halves are exact in a
    // double, so plain equality holds.
    for (int rank = 0; rank < kHallPlaces; ++rank)  // results 199 down to 190
        EXPECT_EQ(sea.best[size_t(rank)].average, 100 + (199 - rank) / 2.0) << rank;
}

TEST(RecordsWrite, ChangesOfTwoCopiesInOneFolderMerge)
{
    QTemporaryDir dir;
    // Both load before anything is written, so each later write has to take in what the other copy
    // put in the file meanwhile.
    RecordStore mine(dir.path()), theirs(dir.path());
    mine.load();
    theirs.load();
    const AddedResult added = mine.add("sea", "Bay", win(120), "Ines", at(0));
    theirs.add("sea", "Bay", win(130), "Rui", at(1));
    theirs.add("reef", "Reef", loss(Outcome::LostFuel), "Rui", at(2));
    // The rename must come last: it is the write that brings Rui's results into this copy's hall,
    // which is then compared with the file. The entry is found by its id, though 130 has pushed it
    // to second place.
    EXPECT_TRUE(mine.rename(added.entryId, "Captain Ines"));

    const HallOfFame hall = hallOnDisk(mine.filePath());
    EXPECT_EQ(hall, mine.hall());
    ASSERT_EQ(hall.sea("sea")->best.size(), 2u);
    EXPECT_EQ(hall.sea("sea")->best[0].player, "Rui");
    EXPECT_EQ(hall.sea("sea")->best[1].player, "Captain Ines");
    EXPECT_EQ(hall.sea("reef")->counts.of(Outcome::LostFuel), 1);
}

TEST(RecordsWrite, AFileBrokenBetweenWritesIsMovedAsideAndNothingReadBeforeIsLost)
{
    QTemporaryDir dir;
    RecordStore store(dir.path());
    store.add("sea", "Bay", win(120), "Ines", at(0));
    store.add("sea", "Bay", win(110), "Ines", at(1));
    // Cut short behind the store's back, so the two earlier wins exist only in its memory and the
    // third entry counted below is the new one.
    writeBytes(store.filePath(), "{\"format\": \"sorvane-rec");
    EXPECT_TRUE(store.add("sea", "Bay", win(130), "Ines", at(2)).saved);
    EXPECT_EQ(kinds(store.takeNotices()), QList{RecordNotice::Kind::MovedAside});
    EXPECT_EQ(entryCount(hallOnDisk(store.filePath())), 3);
    EXPECT_EQ(QDir(dir.path()).entryList({"records.json.broken-*"}).size(), 1);
}

TEST(RecordsWrite, AFailedWriteIsToldOnceKeptInMemoryAndSavedLater)
{
    forEachFailure([](const Failure &f, const QString &folder) {
        RecordStore store(folder);
        store.setLockWait(0);
        ASSERT_TRUE(store.add("sea", "Bay", win(110), "Ines", at(0)).saved);
        const QByteArray saved = bytesOf(store.filePath());

        // Results are gathered in locals until the failure is mended and checked only afterwards,
        // so no failed assertion can return from the lambda with the folder still broken.
        Failure::State state;
        f.cause(folder, state);
        const AddedResult second = store.add("sea", "Bay", win(120), "Ines", at(1));
        const QList<RecordNotice> told = store.takeNotices();
        const AddedResult third = store.add("sea", "Bay", win(130), "Ines", at(2));
        const QList<RecordNotice> toldAgain = store.takeNotices();
        const bool renamed = store.rename(second.entryId, "Captain Ines");
        const QByteArray whileFailing = bytesOf(store.filePath());
        f.mend(folder, state);

        EXPECT_FALSE(second.saved);
        EXPECT_FALSE(third.saved);
        EXPECT_FALSE(renamed);
        EXPECT_EQ(kinds(told), QList{RecordNotice::Kind::NotSaved});
        EXPECT_FALSE(told.value(0).why.isEmpty());
        EXPECT_TRUE(toldAgain.isEmpty());
        EXPECT_EQ(whileFailing, saved);
        EXPECT_FALSE(store.allSaved());
        EXPECT_EQ(entryCount(store.hall()), 3);
        // Ranked against the hall in memory, where 120 and 110 stand, although neither new win is
        // on disk.
        EXPECT_EQ(third.rank, 1);

        // This one save must also carry the two waiting wins and the rename: 1 + 2 + 1 = 4 sailed,
        // with the renamed 120 second behind 130.
        EXPECT_TRUE(store.add("sea", "Bay", win(100), "Ines", at(3)).saved);
        EXPECT_EQ(kinds(store.takeNotices()), QList{RecordNotice::Kind::SavedAgain});
        const HallOfFame onDisk = hallOnDisk(store.filePath());
        EXPECT_EQ(onDisk, store.hall());
        EXPECT_EQ(onDisk.sea("sea")->counts.sailed, 4);
        EXPECT_EQ(onDisk.sea("sea")->best[1].player, "Captain Ines");
        EXPECT_EQ(namesIn(folder), QStringList{"records.json"});
    });
}

}  // namespace
