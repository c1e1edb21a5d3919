// The career: its order and the rule that opens its seas, as tables; its
// file read value by value; its progress kept under the records' rules —
// two copies at once, a writer killed at any step, a broken file moved
// aside, a write that fails (a full disk among them) kept and saved later.
#include "records_kit.h"
#include "rules/career.h"
#include "storage/career_store.h"
#include "store_kit.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr Medal N = Medal::None, B = Medal::Bronze, S = Medal::Silver, G = Medal::Gold;

// Reads the file itself, past any store's memory, so a test can tell what was saved from what a
// store merely holds.
CareerMedals careerOnDisk(const QString &path)
{
    return parseCareer(bytesOf(path)).medals;
}

TEST(CareerRules, TheSeasGoByTheirMarksAndTiesKeepTheChartsOrder)
{
    // Seas with equal marks keep their places: in the shipped row map 3 has mark 1 and so moves
    // ahead of map 2 with mark 2, while maps 0 and 1 stay as they are. Unmarked seas follow the
    // marked ones, again in the chart's order, which is why the third case ends in 0, 2.
    const struct {
        const char *name;
        std::vector<std::optional<int>> marks;
        std::vector<int> order;
    } cases[] = {
        // The shipped chart's marks, map by map.
        {"the shipped seas", {1, 1, 2, 1, 2, 2, 2, 3, 3, 4, 5, 5}, {0, 1, 3, 2, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"falling marks", {5, 4, 3}, {2, 1, 0}},
        {"unmarked seas last", {std::nullopt, 2, std::nullopt, 1}, {3, 1, 0, 2}},
        {"no seas", {}, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(careerOrder(c.marks), c.order) << c.name;
}

TEST(CareerRules, TheFirstThreeAreOpenAndEachMedalOpensOneMore)
{
    // A sea at place i, counted from 0, lacks i - 2 - (medals won) medals, and never fewer than 0.
    // With one medal won, place 4 lacks 4 - 2 - 1 = 1 and place 5 lacks 2. A sea with a medal of
    // its own is open wherever it stands, and its medal counts towards the others.
    const struct {
        const char *name;
        std::vector<Medal> medals;
        std::vector<int> toOpen;  // 0: open
    } cases[] = {
        {"a new career", {N, N, N, N, N, N}, {0, 0, 0, 1, 2, 3}},
        {"a medal on the first", {B, N, N, N, N, N}, {0, 0, 0, 0, 1, 2}},
        {"a medal on the third", {N, N, G, N, N, N}, {0, 0, 0, 0, 1, 2}},
        {"any medal counts alike", {S, G, N, N, N, N}, {0, 0, 0, 0, 0, 1}},
        {"a locked sea won in free play is open and opens one more", {N, N, N, N, N, B}, {0, 0, 0, 0, 1, 0}},
        {"every sea won", {B, B, B, B, B, B}, {0, 0, 0, 0, 0, 0}},
        {"fewer seas than open at the start", {N, N}, {0, 0}},
    };
    for (const auto &c : cases) {
        std::vector<int> toOpen;
        for (const CareerPlace &place : careerPlaces(c.medals)) {
            EXPECT_EQ(place.open, place.medalsToOpen == 0) << c.name;
            toOpen.push_back(place.medalsToOpen);
        }
        EXPECT_EQ(toOpen, c.toOpen) << c.name;
    }
}

TEST(CareerRules, ASeaKeepsItsBestMedal)
{
    CareerMedals medals;
    // The silver outlasts the bronze and the none, rises to gold, and the last silver does not
    // lower it again.
    for (Medal won : {S, B, N, G, S})
        addMedal(medals, "sea", won);
    // Winning no medal adds no entry, so the sea does not appear in the map at all.
    addMedal(medals, "other", N);
    EXPECT_EQ(medals, (CareerMedals{{"sea", G}}));
}

TEST(CareerFile, EachValueIsCheckedAndABadEntryCostsThatEntryOnly)
{
    // The six entries skipped are the empty key, the unknown medal, the missing medal, the key
    // that is a number, the bare string and the medal "none". A repeated sea is merged, not
    // counted as skipped. A file without "seas" is an empty career, but "seas" of the wrong type
    // or a missing version makes the whole file be refused.
    const struct {
        const char *name;
        QByteArray bytes;
        bool isCareer;
        CareerMedals medals;
        int skipped;
    } cases[] = {
        {"written by this game", serializeCareer({{"a", B}, {"b", G}}), true, {{"a", B}, {"b", G}}, 0},
        {"no seas yet", R"({"format":"sorvane-career","version":1})", true, {}, 0},
        {"bad entries",
         R"({"format":"sorvane-career","version":1,"seas":[{"key":"a","medal":"silver"},{"key":"","medal":"gold"},
            {"key":"b","medal":"platinum"},{"key":"c"},{"key":7,"medal":"gold"},"d",{"key":"e","medal":"none"}]})",
         true,
         {{"a", S}},
         6},
        {"a sea twice keeps the better",
         R"({"format":"sorvane-career","version":1,"seas":[
            {"key":"a","medal":"gold"},{"key":"a","medal":"bronze"}]})",
         true,
         {{"a", G}},
         0},
        {"a newer version",
         R"({"format":"sorvane-career","version":9,"seas":[{"key":"a","medal":"gold"}]})",
         true,
         {{"a", G}},
         0},
        {"the records' format", R"({"format":"sorvane-records","version":1,"seas":[]})", false, {}, 0},
        {"no version", R"({"format":"sorvane-career","seas":[]})", false, {}, 0},
        {"seas not an array", R"({"format":"sorvane-career","version":1,"seas":{}})", false, {}, 0},
        {"cut off", R"({"format":"sorvane-car)", false, {}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const CareerDocument document = parseCareer(c.bytes);
        EXPECT_EQ(document.isCareer, c.isCareer);
        EXPECT_EQ(document.medals, c.medals);
        EXPECT_EQ(document.skipped, c.skipped);
        // A reason is given exactly when the file is refused; skipped entries alone give none.
        EXPECT_EQ(document.isCareer, document.why.isEmpty());
    }
}

TEST(CareerStore, TwoCopiesWinningAtOnceLoseNoMedalAndTheBestWins)
{
    QTemporaryDir dir;
    CareerStore mine(dir.path());
    ASSERT_TRUE(mine.win("shared", B));
    // Both helpers are started before either is waited for, so that their writes can overlap.
    const pid_t first = startHelper({dir.path(), "career", "30", "first-", QString::number(int(S))});
    const pid_t second = startHelper({dir.path(), "career", "30", "second-", QString::number(int(G))});
    EXPECT_TRUE(exitedWell(waitFor(first)));
    EXPECT_TRUE(exitedWell(waitFor(second)));

    const CareerMedals onDisk = careerOnDisk(mine.filePath());
    // 30 seas from each helper and the one they share make 61; a write that dropped the other
    // copy's medals would leave fewer.
    ASSERT_EQ(onDisk.size(), 61u);
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(onDisk.at(QString("first-%1").arg(i)), S) << i;
        EXPECT_EQ(onDisk.at(QString("second-%1").arg(i)), G) << i;
    }
    EXPECT_EQ(onDisk.at("shared"), G);
    // A lesser medal won here later leaves the gold the other copy wrote.
    EXPECT_TRUE(mine.win("shared", S));
    // This store last wrote bronze here and was then given silver, so the gold can only have come
    // from the file: a win takes in what is on disk before it writes.
    EXPECT_EQ(mine.medalOn("shared"), G);
    EXPECT_EQ(careerOnDisk(mine.filePath()), mine.medals());
    // Once the writers are done, no lock or temporary file may be left beside the career.
    EXPECT_EQ(namesIn(dir.path()), QStringList{"career.json"});
}

TEST(CareerStore, AWriterKilledAtAnyStepLeavesTheOldFileOrTheNewWhole)
{
    for (WriteStep step : kWriteSteps) {
        SCOPED_TRACE(static_cast<int>(step));
        QTemporaryDir dir;
        CareerStore store(dir.path());
        store.win("shared", B);
        store.win("other", S);
        // The exact bytes are kept, not the parsed medals, so that even a rewrite with the same
        // content would show.
        const QByteArray before = bytesOf(store.filePath());
        const int status = waitFor(startHelper({dir.path(), "career-stop-at", QString::number(int(step))}));
        // Death by SIGKILL shows that the helper was stopped as planned; a normal exit would mean
        // it ran past the step, and the checks below would prove nothing.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
        // Only a writer killed after the commit may have changed the file, and then the new career
        // must be there whole, with the gold on the shared sea and the other sea kept.
        if (step == WriteStep::Committed)
            EXPECT_EQ(careerOnDisk(store.filePath()), (CareerMedals{{"shared", G}, {"other", S}}));
        else
            EXPECT_EQ(bytesOf(store.filePath()), before);
        // The dead copy's lock is taken over at once.
        EXPECT_TRUE(store.win("third", B));
        // The win above must also clear away whatever the killed writer left in the folder.
        EXPECT_EQ(namesIn(dir.path()), QStringList{"career.json"});
    }
}

TEST(CareerStore, ABrokenFileIsMovedAsideNeverWrittenOverAndWhatWasReadIsKept)
{
    // The last case is one byte over the size cap; the others are small files that fail on their
    // content.
    const struct {
        const char *name;
        QByteArray bytes;
    } broken[] = {
        {"cut off", R"({"format":"sorvane-career","seas":[{"key":"a","med)"},
        {"another file", R"({"format":"sorvane-records","version":1,"seas":[]})"},
        {"too large", QByteArray(kMaxCareerBytes + 1, ' ')},
    };
    for (const auto &b : broken) {
        SCOPED_TRACE(b.name);
        QTemporaryDir dir;
        CareerStore store(dir.path());
        ASSERT_TRUE(store.win("a", S));
        // The file is spoilt behind the store's back, after it has saved "a", so from here on that
        // medal is whole only in the store's memory.
        writeBytes(store.filePath(), b.bytes);
        EXPECT_TRUE(store.win("b", B));
        const QList<RecordNotice> told = store.takeNotices();
        // An assertion that ends the test, because the lines below index the first notice.
        ASSERT_EQ(kinds(told), QList{RecordNotice::Kind::MovedAside});
        EXPECT_TRUE(told[0].text().startsWith("The career could not be read")) << told[0].text().toStdString();
        EXPECT_EQ(bytesOf(told[0].path), b.bytes) << "the broken file lies aside as it was";
        EXPECT_FALSE(told[0].why.isEmpty());
        // The new file holds both the medal kept in memory and the one just won, so the broken
        // file costs nothing already read.
        EXPECT_EQ(careerOnDisk(store.filePath()), (CareerMedals{{"a", S}, {"b", B}}));
        EXPECT_EQ(QDir(dir.path()).entryList({"career.json.broken-*"}).size(), 1);
    }
}

TEST(CareerStore, ANewerVersionsFileIsReadAndNeverWritten)
{
    QTemporaryDir dir;
    CareerStore store(dir.path());
    const QByteArray newer = R"({"format":"sorvane-career","version":2,"seas":[{"key":"a","medal":"gold"}]})";
    QDir().mkpath(dir.path());
    writeBytes(store.filePath(), newer);
    // False means the medal was not saved, not that it was refused: below, it stands in memory
    // beside the gold read from the newer file.
    EXPECT_FALSE(store.win("b", B));
    EXPECT_EQ(kinds(store.takeNotices()), QList{RecordNotice::Kind::NewerVersion});
    EXPECT_EQ(store.medals(), (CareerMedals{{"a", G}, {"b", B}}));
    EXPECT_EQ(bytesOf(store.filePath()), newer);
}

TEST(CareerStore, AFailedWriteIsToldOnceKeptInMemoryAndSavedLater)
{
    forEachFailure([](const Failure &f, const QString &folder) {
        CareerStore store(folder);
        // With no wait for the lock, a win that finds it taken gives up at once instead of holding
        // up the test.
        store.setLockWait(0);
        // More than the smallest file limit holds, so a full disk cuts the write.
        for (int i = 0; i < 8; ++i)
            ASSERT_TRUE(store.win(QString("sea-%1").arg(i), B));
        const QByteArray saved = bytesOf(store.filePath());

        Failure::State state;
        state.lockedFile = kCareerFileName;
        f.cause(folder, state);
        const bool first = store.win("sea-0", G);
        // The notices are taken after each win, so the second list holds only what the second win
        // told; it must be empty, as the failure was already reported.
        const QList<RecordNotice> told = store.takeNotices();
        const bool second = store.win("new", S);
        const QList<RecordNotice> toldAgain = store.takeNotices();
        // Read while the failure still lasts, to show that neither win touched the saved file. The
        // checks come after the mending, on the values gathered here.
        const QByteArray whileFailing = bytesOf(store.filePath());
        f.mend(folder, state);

        EXPECT_FALSE(first);
        EXPECT_FALSE(second);
        EXPECT_EQ(kinds(told), QList{RecordNotice::Kind::NotSaved});
        EXPECT_FALSE(told.value(0).why.isEmpty());
        EXPECT_TRUE(toldAgain.isEmpty());
        EXPECT_EQ(whileFailing, saved);
        EXPECT_FALSE(store.allSaved());
        EXPECT_EQ(store.medalOn("sea-0"), G);
        EXPECT_EQ(store.medalOn("new"), S);

        // No new win is needed: loading once the cause is gone also writes the medals still
        // waiting, and tells that they are saved.
        EXPECT_TRUE(store.load());
        EXPECT_EQ(kinds(store.takeNotices()), QList{RecordNotice::Kind::SavedAgain});
        EXPECT_EQ(careerOnDisk(store.filePath()), store.medals());
        // Eight seas from the start and "new" make nine; the gold on "sea-0" only raised an entry
        // that was there.
        EXPECT_EQ(store.medals().size(), 9u);
        EXPECT_EQ(namesIn(folder), QStringList{"career.json"});
    });
}

}  // namespace
