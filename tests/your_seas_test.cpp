// The player's own seas on disk: saved whole and read back, failed writes
// that leave nothing behind, and a seas folder from outside that never
// blocks the list.
#include "charts/chart.h"
#include "charts/chart_file.h"
#include "records_kit.h"
#include "storage/your_seas.h"

#include <QSet>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>

namespace {

// Builds an equal sea on each call, so a test can compare what it read with a fresh bay() instead
// of keeping the one it saved.
SeaDescription bay(const QString &name = "Kelp Bay")
{
    SeaDescription sea;
    sea.name = name;
    sea.islands = {{40, 40}, {300, 120}, {420, 300}};
    sea.rocks = {{200, 200, 24, 10, 1}, {120, 280, 16, 5, 0}};
    sea.clouds = 4;
    return sea;
}

// Keeps the order of the list, with an empty string for a sea that was read without error, so an
// index here matches the same index in seas.
QStringList errorsOf(const std::vector<YourSea> &seas)
{
    QStringList errors;
    for (const YourSea &s : seas)
        errors << s.error;
    return errors;
}

}  // namespace

TEST(YourSeas, ASavedSeaReadsBackWithItsContentAndMarksAfterARestart)
{
    QTemporaryDir data;
    for (const std::optional<int> marks :
         {std::optional<int>(), std::optional(1), std::optional(4), std::optional(5)}) {
        SCOPED_TRACE(marks.value_or(0));
        // Each save uses a YourSeas of its own, so the free file name has to be found from what is
        // on disk and not from anything remembered.
        const QString path = YourSeas(data.path()).save(bay(), marks);
        const YourSea read = YourSeas::read(path);
        EXPECT_EQ(seaHash(read.sea), seaHash(bay()));
        EXPECT_EQ(read.sea.name, "Kelp Bay");
        EXPECT_EQ(read.marks, marks);
        EXPECT_TRUE(read.error.isEmpty());
    }
    // A new YourSeas, as after a restart: every save is its own file, none overwritten.
    const std::vector<YourSea> listed = YourSeas(data.path()).list();
    // Asserted and not just expected, because the lines below index the list.
    ASSERT_EQ(listed.size(), 4u);
    EXPECT_EQ(QFileInfo(listed[0].path).fileName(), "Kelp Bay.sorvane");
    EXPECT_EQ(QFileInfo(listed[1].path).fileName(), "Kelp Bay 2.sorvane");
    for (const YourSea &s : listed)
        EXPECT_EQ(s.sea, bay());
}

TEST(YourSeas, SavingToItsPathReplacesThatSeaOnly)
{
    QTemporaryDir data;
    const YourSeas seas(data.path());
    const QString first = seas.save(bay("One"), std::nullopt);
    const QString second = seas.save(bay("Two"), std::nullopt);
    // The name stays the same and one rock goes, so only the content can tell the new version from
    // the old.
    SeaDescription changed = bay("One");
    changed.rocks.pop_back();
    // The third argument names the file to replace. The returned path must be that same one, where
    // a save without it would pick a free name.
    EXPECT_EQ(seas.save(changed, 3, first), first);
    EXPECT_EQ(YourSeas::read(first).sea, changed);
    EXPECT_EQ(YourSeas::read(first).marks, 3);
    EXPECT_EQ(YourSeas::read(second).sea, bay("Two"));
    // An exact list of names also catches a temporary file left behind by the replacement.
    EXPECT_EQ(namesIn(seas.folder()), (QStringList{"One.sorvane", "Two.sorvane"}));
}

TEST(YourSeas, TwoCopiesSavingSeasOfOneNameAtOnceKeepEveryOne)
{
    // Two copies of the game on one data folder: each new sea takes a name
    // of its own, even when both pick the same free name at the same moment.
    QTemporaryDir data;
    constexpr int kSavesEach = 40;
    std::vector<QString> saved[2];
    {
        // The block is there for its end: the jthreads join when copies is destroyed, so both
        // vectors are complete before they are read below.
        std::vector<std::jthread> copies;
        // Taken by reference, so each thread fills its own element of saved and the two need no
        // lock.
        for (auto &paths : saved)
            copies.emplace_back([&] {
                const YourSeas seas(data.path());
                for (int i = 0; i < kSavesEach; ++i)
                    paths.push_back(seas.save(bay(), std::nullopt));
            });
    }
    QSet<QString> paths;
    for (const auto &copy : saved)
        for (const QString &path : copy)
            paths.insert(path);
    // A path handed out twice would count once in the set, so 80 different paths mean that no two
    // saves were given the same file.
    EXPECT_EQ(paths.size(), 2 * kSavesEach);
    const std::vector<YourSea> listed = YourSeas(data.path()).list();
    EXPECT_EQ(listed.size(), std::size_t(2 * kSavesEach));
    // Reading the content as well shows that no file was mixed from two writers or left half
    // written.
    for (const YourSea &s : listed)
        EXPECT_EQ(s.sea, bay()) << s.path.toStdString() << ": " << s.error.toStdString();
}

TEST(YourSeas, AFileNameIsMadeSafelyFromAnyName)
{
    QTemporaryDir data;
    const YourSeas seas(data.path());
    // In turn: a path that climbs out of the folder, a name that would make a hidden file, no name
    // at all, and both kinds of separator.
    for (const char *name : {"../../escape", ".hidden", "", "a/b\\c"}) {
        SCOPED_TRACE(name);
        const QString path = seas.save(bay(QString::fromUtf8(name)), std::nullopt);
        // The file's parent must be the seas folder itself, so a subfolder made from a/b would
        // fail too.
        EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(seas.folder()).absoluteFilePath());
        EXPECT_FALSE(QFileInfo(path).fileName().startsWith('.'));
        // The sea's name comes back exactly as given, even where the file had to be called
        // something else.
        EXPECT_EQ(YourSeas::read(path).sea.name, QString::fromUtf8(name));
    }
}

// A way for a save to fail; mend undoes it.
struct SaveFailure {
    const char *name;
    // Set where the failure relies on permission bits, which root normally bypasses; such a case
    // is skipped when they cannot be made to hold.
    bool needsPermissions;
    // Both get the data folder's path. cause runs after a first sea was saved, so the seas folder
    // exists by then, and mend must leave a folder there again.
    std::function<void(const QString &data)> cause, mend;
};

// Filled by the file size case's cause and read by its mend. It stands outside them because the
// two lambdas share nothing else.
rlimit savedLimit{};

const SaveFailure kSaveFailures[] = {
    {"the seas folder is a file", false,
     [](const QString &data) {
         // The folder already holds the kept sea, which goes with it; after this case that file is
         // missing even once mended.
         QDir(data + "/seas").removeRecursively();
         writeBytes(data + "/seas", "not a folder");
     },
     [](const QString &data) {
         QFile::remove(data + "/seas");
         QDir(data).mkdir("seas");
     }},
    {"a read-only seas folder", true,
     [](const QString &data) { QFile::setPermissions(data + "/seas", QFile::ReadOwner | QFile::ExeOwner); },
     [](const QString &data) {
         // Gives the write bit back. Read and execute stay set throughout, so the folder can still
         // be listed and its files reached while saves fail.
         QFile::setPermissions(data + "/seas", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
     }},
    {"a full disk (a file size limit)", false,
     [](const QString &) {
         // The signal's default action would end the whole test process. Ignoring it stays in
         // force after mend.
         std::signal(SIGXFSZ, SIG_IGN);  // a write that does not fit fails with EFBIG instead
         ::getrlimit(RLIMIT_FSIZE, &savedLimit);
         rlimit small = savedLimit;
         // Only the soft limit is lowered. The hard one stays as it was, so mend can raise the
         // soft limit again without special rights.
         small.rlim_cur = 100;  // the sea's chart is longer
         ::setrlimit(RLIMIT_FSIZE, &small);
     },
     [](const QString &) { ::setrlimit(RLIMIT_FSIZE, &savedLimit); }},
};

TEST(YourSeas, AFailedSaveSaysWhyAndLeavesNothingHalfWritten)
{
    for (const SaveFailure &f : kSaveFailures) {
        SCOPED_TRACE(f.name);
        QTemporaryDir data;
        PermissionsHold permissions;
        if (f.needsPermissions && !permissions.active()) {
            std::printf("skipped %s: permissions cannot be made to hold for root here\n", f.name);
            continue;
        }
        const YourSeas seas(data.path());
        const QString kept = seas.save(bay("Kept"), 2);
        const QByteArray keptBytes = bytesOf(kept);
        // Names in the data folder itself, one level above the seas, so a temporary file put
        // beside the seas folder would show as well.
        QStringList before = namesIn(data.path());

        f.cause(data.path());
        // Taken after the cause, because the first cause removes the kept sea itself and only
        // changes made by the saves should count.
        const QStringList beforeInFolder = namesIn(seas.folder());
        SeaDescription changed = bay("Kept");
        changed.clouds = 9;
        QString newWhy, replaceWhy;
        // A new sea and a replacement are tried separately, so the second runs even though the
        // first throws. A save that wrongly succeeds leaves its text empty and fails the checks
        // below.
        try {
            seas.save(bay("New"), std::nullopt);
        } catch (const Error &e) {
            newWhy = QString::fromStdString(e.what());
        }
        try {
            seas.save(changed, 2, kept);
        } catch (const Error &e) {
            replaceWhy = QString::fromStdString(e.what());
        }
        // Listed before mending, since the first mend deletes what stands in the folder's place
        // and makes an empty one.
        const QStringList afterInFolder = namesIn(seas.folder());
        // Mended before the checks, so the 100 byte limit no longer applies to anything a failing
        // check writes, and the temporary folder can be removed.
        f.mend(data.path());

        EXPECT_FALSE(newWhy.isEmpty());
        EXPECT_FALSE(replaceWhy.isEmpty());
        EXPECT_EQ(afterInFolder, beforeInFolder);
        EXPECT_EQ(namesIn(data.path()), before);
        // Skipped where the cause deleted the kept sea; in the other cases its bytes must be the
        // same as before the failed replacement.
        if (QFileInfo(kept).isFile()) {
            EXPECT_EQ(bytesOf(kept), keptBytes);
        }
    }
}

TEST(YourSeas, ASeaNoChartCanHoldIsRefusedBeforeAnythingIsWritten)
{
    QTemporaryDir data;
    const YourSeas seas(data.path());
    const QString kept = seas.save(bay("Kept"), std::nullopt);
    const QByteArray keptBytes = bytesOf(kept);
    // XML 1.0 has no way to hold the character U+0007. The save is aimed at the kept file, so
    // opening it for writing before checking the sea would destroy the old content.
    EXPECT_THROW(seas.save(bay(QString("Bell") + QChar(0x07)), std::nullopt, kept), Error);
    EXPECT_EQ(bytesOf(kept), keptBytes);
    EXPECT_EQ(namesIn(seas.folder()), QStringList{"Kept.sorvane"});
}

TEST(YourSeas, AHostileFolderListsEveryNameTheGoodOnesReadAndNothingBlocks)
{
    QTemporaryDir data;
    const YourSeas seas(data.path());
    seas.save(bay("Good"), 3);
    seas.save(bay("Zephyr"), std::nullopt);
    const QString folder = seas.folder();
    // Opening a pipe to read normally waits until someone opens it to write. Nobody does here, so
    // a list that simply opened each file would hang.
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder + "/fifo.sorvane").constData(), 0600), 0);
    QFile big(folder + "/big.sorvane");
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // One byte over the limit, the smallest size that must be refused.
    ASSERT_TRUE(big.resize(kMaxChartBytes + 1));  // sparse: nothing is written
    big.close();
    writeBytes(folder + "/broken.sorvane", "<SORVANE><MAPS><MAP name=\"x\"");
    // Well-formed XML, unlike the broken file, but with two maps where a sea has exactly one.
    writeBytes(folder + "/two.sorvane", "<SORVANE><MAPS><MAP name=\"A\" wether=\"0\"><ISLES/><SHELFS/></MAP>"
                                        "<MAP name=\"B\" wether=\"0\"><ISLES/><SHELFS/></MAP></MAPS></SORVANE>");
    ASSERT_TRUE(QDir(folder).mkdir("folder.sorvane"));
    writeBytes(folder + "/notes.txt", "not named like a sea");

    const std::vector<YourSea> listed = seas.list();
    QStringList names;
    for (const YourSea &s : listed)
        names << QFileInfo(s.path).fileName();
    // The order ignores case: folder comes before Good and two before Zephyr, where plain byte
    // order would put both capitals first. notes.txt is left out for its ending, while the folder
    // and the pipe are listed for theirs.
    EXPECT_EQ(names, (QStringList{"big.sorvane", "broken.sorvane", "fifo.sorvane", "folder.sorvane", "Good.sorvane",
                                  "two.sorvane", "Zephyr.sorvane"}));
    ASSERT_EQ(listed.size(), 7u);
    // The indices below follow the order of names just checked: 0 is big, 4 is Good and 6 is
    // Zephyr.
    const QStringList errors = errorsOf(listed);
    EXPECT_TRUE(errors[0].contains("larger than")) << errors[0].toStdString();
    EXPECT_TRUE(errors[1].contains("Line: 1")) << errors[1].toStdString();
    EXPECT_TRUE(errors[2].contains("named pipe")) << errors[2].toStdString();
    EXPECT_TRUE(errors[3].contains("folder")) << errors[3].toStdString();
    EXPECT_TRUE(errors[4].isEmpty());
    EXPECT_EQ(listed[4].marks, 3);
    EXPECT_EQ(listed[4].sea, bay("Good"));
    EXPECT_TRUE(errors[5].contains("one map")) << errors[5].toStdString();
    EXPECT_TRUE(errors[6].isEmpty());
    EXPECT_EQ(listed[6].marks, std::nullopt);
}

TEST(YourSeas, AnImportedSeaIsACopyInTheFolderAndAHostileOneIsRefused)
{
    QTemporaryDir data, elsewhere;
    const QString outside = elsewhere.filePath("from a friend.sorvane");
    // Writes to exactly the path given, outside any seas folder, as a sea received from someone
    // else would lie.
    YourSeas::writeTo(outside, bay("Friend's Reef"), 4);
    const YourSeas seas(data.path());
    const QString added = seas.add(outside);
    EXPECT_EQ(QFileInfo(added).absolutePath(), QFileInfo(seas.folder()).absoluteFilePath());
    EXPECT_EQ(YourSeas::read(added).sea, bay("Friend's Reef"));
    EXPECT_EQ(YourSeas::read(added).marks, 4);
    // The import must leave its source in place.
    EXPECT_TRUE(QFileInfo(outside).isFile());

    const QString fifo = elsewhere.filePath("pipe.sorvane");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_THROW(seas.add(fifo), Error);
    EXPECT_THROW(seas.add(elsewhere.filePath("missing.sorvane")), Error);
    // Only the first import counts; neither refused one may leave an entry in the list, not even
    // one with an error.
    EXPECT_EQ(seas.list().size(), 1u);
}

TEST(YourSeas, ASeaThatNeedsANewerGameIsListedWithWhyAndNotImported)
{
    QTemporaryDir data, elsewhere;
    const YourSeas seas(data.path());
    seas.save(bay("Good"), 3);
    // The needs attribute carries the word that the message quotes. The rest is a complete one-map
    // chart, so the refusal comes from that need and not from broken XML.
    const QByteArray needing = "<SORVANE><MAPS><MAP name=\"Tidal\" wether=\"0\" needs=\"tides\"><ISLES/><SHELFS/>"
                               "<TIDES/></MAP></MAPS></SORVANE>";
    writeBytes(seas.folder() + "/tidal.sorvane", needing);
    const QString why = "This sea needs \u201ctides\u201d, which only a newer Sorvane has.";
    const std::vector<YourSea> listed = seas.list();
    ASSERT_EQ(listed.size(), 2u);
    // Good sorts before tidal, so the empty error comes first.
    EXPECT_EQ(errorsOf(listed), (QStringList{"", why}));

    const QString outside = elsewhere.filePath("tidal.sorvane");
    writeBytes(outside, needing);
    try {
        seas.add(outside);
        // Reached only if add did not throw.
        ADD_FAILURE() << "imported";
    } catch (const Error &e) {
        EXPECT_EQ(QString::fromStdString(e.what()), why);
    }
    // Still the two from before: the refused import added no third entry, though the same chart
    // already in the folder stays listed with its reason.
    EXPECT_EQ(seas.list().size(), 2u);
}

TEST(YourSeas, ASeaKeepsTheMedalTimesOfItsProofThroughSaveImportAndTheListsCache)
{
    QTemporaryDir data, elsewhere, cacheFolder;
    const YourSeas seas(data.path());
    const MedalTimes proved{2164, 1729};
    // The empty path asks for a new file, as in a save without that argument, and is there only to
    // reach the medal times after it.
    const QString path = seas.save(bay(), 2, {}, proved);
    EXPECT_EQ(YourSeas::read(path).medals, proved);
    EXPECT_EQ(YourSeas::read(path).marks, 2);
    // Saved again on its path without a proof: the times go with the marks.
    EXPECT_EQ(seas.save(bay(), std::nullopt, path), path);
    EXPECT_EQ(YourSeas::read(path).medals, MedalTimes{});

    const QString outside = elsewhere.filePath("friend.sorvane");
    YourSeas::writeTo(outside, bay("Friend's Reef"), 4, proved);
    EXPECT_EQ(YourSeas::read(seas.add(outside)).medals, proved);

    // Times no proof gives are not written, and the save still counts.
    const QString odd = seas.save(bay("Odd"), 3, {}, {1000, 1729});
    EXPECT_EQ(YourSeas::read(odd).medals, MedalTimes{});
    EXPECT_EQ(YourSeas::read(odd).marks, 3);

    // The list's summary, made and then taken from the cache.
    const ListCache cache(cacheFolder.path());
    const std::shared_ptr<const ImageList> pictures = ImageList::loadGamePictures();
    for (int pass = 0; pass < 2; ++pass) {
        const YourSeaSummary summary = YourSeas::summarize(outside, pictures, {32, 24}, &cache);
        EXPECT_TRUE(summary.error.isEmpty()) << qPrintable(summary.error);
        EXPECT_EQ(summary.medals, proved) << "pass " << pass;
        EXPECT_EQ(summary.marks, 4) << "pass " << pass;
    }
}
