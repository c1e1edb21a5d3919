// The game's lock files tell the truth and do not outlive their copy: a
// claim refused by a full folder says so, and only a live copy's lock says
// the voyage is sailed elsewhere; locks that killed copies left beside the
// voyages or the drafts are removed when the game meets them, and a lock of
// a running copy, or something that is no lock file, is left alone.
#include "editor/draft_file.h"
#include "lock_kit.h"
#include "storage/record_store.h"
#include "storage/voyage_claim.h"
#include "storage/voyage_writer.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>

namespace {

QStringList locksIn(const QString &folder)
{
    return QDir(folder).entryList({"*.lock"}, QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
}

TEST(LockFiles, AClaimSaysWhetherARunningCopyHoldsTheVoyageOrTheFolderTakesNoLock)
{
    const QString held = "This voyage is being sailed in another window.";
    const QString tooLarge = QString::fromLocal8Bit(std::strerror(EFBIG));
    const struct {
        const char *name;
        std::function<void(const QString &lock, std::unique_ptr<QLockFile> &live)> before;
        bool full, claimed, heldElsewhere;
        QString why;
    } cases[] = {
        {"free", {}, false, true, false, ""},
        {"held by a running copy",
         [](const QString &lock, std::unique_ptr<QLockFile> &live) {
             live = std::make_unique<QLockFile>(lock);
             ASSERT_TRUE(live->tryLock(0));
         },
         false, false, true, held},
        {"left by a killed copy", [](const QString &lock, std::unique_ptr<QLockFile> &) { leaveDeadLock(lock); }, false,
         true, false, ""},
        {"a full folder", {}, true, false, false, tooLarge},
        {"a killed copy's, in a full folder",
         [](const QString &lock, std::unique_ptr<QLockFile> &) { leaveDeadLock(lock); }, true, false, false, tooLarge},
    };
    for (const auto &c : cases) {
        QTemporaryDir dir;
        const QString voyage = dir.filePath("20270104-0001.voyage");
        std::unique_ptr<QLockFile> live;
        if (c.before)
            c.before(VoyageClaim::lockPath(voyage), live);
        VoyageClaim claim;
        bool claimed = false;
        {
            std::unique_ptr<FileSizeLimit> full;
            if (c.full)
                full = std::make_unique<FileSizeLimit>(0);
            claimed = claim.claim(voyage);
        }
        EXPECT_EQ(claimed, c.claimed) << c.name;
        EXPECT_EQ(claim.isHeld(), c.claimed) << c.name;
        EXPECT_EQ(claim.isHeldElsewhere(), c.heldElsewhere) << c.name;
        EXPECT_EQ(claim.whyNot(), c.why) << c.name;
        // Once the copy ends or room comes, the voyage is claimed, and let go leaves no lock.
        live.reset();
        EXPECT_TRUE(claim.claim(voyage)) << c.name;
        claim.release();
        EXPECT_EQ(locksIn(dir.path()), QStringList{}) << c.name;
    }
}

TEST(LockFiles, TheRecordsSayWhyTheirLockCannotBeMade)
{
    QTemporaryDir data;
    RecordStore records(data.path());
    records.load();
    VoyageEnd end;
    end.outcome = Outcome::LostFuel;
    {
        const FileSizeLimit full(0);
        records.add("sea", "Sea", end, "Ann", QDateTime::currentDateTimeUtc(), {});
    }
    const QList<RecordNotice> told = records.takeNotices();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].kind, RecordNotice::Kind::NotSaved);
    EXPECT_TRUE(told[0].text().contains(QString::fromLocal8Bit(std::strerror(EFBIG)))) << told[0].text().toStdString();
    EXPECT_FALSE(told[0].text().contains("another copy")) << told[0].text().toStdString();
}

TEST(LockFiles, AKilledCopysClaimsGoWhenTheVoyagesAreListedOrCleanedUpAndLiveOnesStay)
{
    const std::function<void(const QString &)> meetings[] = {
        [](const QString &folder) { VoyageWriter::list(folder); },
        [](const QString &folder) { VoyageWriter::prune(folder, {}); },
    };
    for (const auto &meet : meetings) {
        QTemporaryDir dir;
        const QString folder = dir.filePath("voyages");
        ASSERT_TRUE(QDir().mkpath(folder));
        const QDir voyages(folder);
        for (const char *name : {"20270101-0001.voyage", "20270101-0002.voyage"}) {
            QFile file(voyages.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        leaveDeadLock(voyages.filePath("20270101-0001.voyage.lock"));  // beside its voyage
        leaveDeadLock(voyages.filePath("20270101-0009.voyage.lock"));  // its voyage removed since
        QLockFile live(voyages.filePath("20270101-0002.voyage.lock"));
        ASSERT_TRUE(live.tryLock(0));
        // Named like a claim, but a pipe: not read (it would block), not removed.
        ASSERT_EQ(::mkfifo(QFile::encodeName(voyages.filePath("20270101-0003.voyage.lock")).constData(), 0600), 0);
        meet(folder);
        EXPECT_EQ(locksIn(folder), (QStringList{"20270101-0002.voyage.lock", "20270101-0003.voyage.lock"}));
    }
}

TEST(LockFiles, DraftLocksKilledCopiesLeftGoWhenADraftIsClaimedAndRemovingADraftLetsGo)
{
    QTemporaryDir data;
    const QString first = data.filePath("editor-draft.sorvane"), second = data.filePath("editor-draft-2.sorvane"),
                  third = data.filePath("editor-draft-3.sorvane");
    leaveDeadLock(first + ".lock");
    QLockFile live(second + ".lock");
    ASSERT_TRUE(live.tryLock(0));
    leaveDeadLock(third + ".lock");

    DraftFile mine(data.path());
    ASSERT_TRUE(mine.claim());
    EXPECT_EQ(mine.path(), first) << "a killed copy's draft lock is taken over";
    EXPECT_EQ(locksIn(data.path()), (QStringList{"editor-draft-2.sorvane.lock", "editor-draft.sorvane.lock"}));
    mine.write(SeaDescription{});
    mine.remove();
    EXPECT_FALSE(mine.isClaimed());
    EXPECT_EQ(locksIn(data.path()), QStringList{"editor-draft-2.sorvane.lock"});
}

}  // namespace
