// Voyage files: a log written and read back is the same log; a file that
// does not fit says why in a sentence, whatever its bytes; the writer keeps
// whole lines and a small folder.
#include "rules/resail.h"
#include "storage/voyage_file.h"
#include "storage/voyage_writer.h"
#include "testkit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The file is closed, and so flushed, when QFile leaves scope, so callers can read the path back
// at once. A failed ASSERT_TRUE returns only from this helper: the test that called it is marked
// failed but runs on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The bytes of a short real voyage, header first.
QByteArray realVoyage()
{
    // Sailed once, on the first call, and kept for the whole run. Callers get copies, so a test
    // that cuts or edits its bytes does not change the next one's.
    static const QByteArray bytes = [] {
        RecordedGame game(5, 300);
        return serializeVoyage(game.log());
    }();
    return bytes;
}

QByteArray header()
{
    return realVoyage().left(realVoyage().indexOf('\n') + 1);
}

TEST(VoyageFile, ALogWrittenAndReadBackIsTheSameLogAndSailsTheSame)
{
    RecordedGame game(8);
    VoyageLog written = game.log();
    // A set time in UTC gives the comparison of began a known value to carry through the text and
    // back.
    written.began = QDateTime(QDate(2026, 12, 16), QTime(3, 4, 5), Qt::UTC);
    const VoyageLog read = parseVoyage(serializeVoyage(written));
    EXPECT_EQ(read.start, written.start);
    EXPECT_EQ(read.sea, written.sea);
    EXPECT_EQ(read.seaKey, written.seaKey);
    EXPECT_EQ(read.began, written.began);
    EXPECT_EQ(read.events, written.events);
    VoyageFixture again;
    // Sailed from the log that was read, not the one written: anything lost on the way that
    // matters to the sailing shows in the final hash, even if no comparison above covers it.
    Resail resail(again.voyage, read, again.voyage);
    resail.begin();
    EXPECT_EQ(resail.sailTo(read.lastTick()), Resail::Status::Finished);
    EXPECT_EQ(stateHash(again.world), stateHash(game.f.world));
}

TEST(VoyageFile, AFileThatDoesNotFitSaysWhyInASentence)
{
    // Each copy gets one value changed. A replace that finds nothing leaves a valid header, which
    // parses without an error, so its case fails instead of passing unnoticed.
    QByteArray newer = header(), otherRules = header(), otherSea = header(), stormy = header();
    newer.replace(QString("\"format\":%1").arg(kVoyageLogFormat).toUtf8(),
                  QString("\"format\":%1").arg(kVoyageLogFormat + 1).toUtf8());
    otherRules.replace("\"rules\":1", "\"rules\":3");
    // Moves an island by one while the sea's hash in the header stays as it was.
    otherSea.replace("[50,50]", "[51,50]");
    stormy.replace("\"clouds\":3", "\"clouds\":100001");
    const struct {
        const char *what;
        QByteArray bytes;
        // Only the beginning of the message, so a case can leave out what depends on the voyage,
        // such as the number of the line that was cut.
        const char *sentence;
    } cases[] = {
        {"empty", "", "This is not a voyage file."},
        {"not JSON", "hello\n", "This is not a voyage file."},
        {"another JSON", "{\"sorvane\":\"records\"}\n", "This is not a voyage file."},
        {"cut short", realVoyage().chopped(3), "The voyage file ends in the middle of line "},
        {"a newer format", newer,
         "This voyage was written by a newer Sorvane (file format 3); this one reads format 2."},
        {"other rules", otherRules, "This voyage was recorded with rules 3; this Sorvane plays rules 1."},
        {"a sea that is not its hash's", otherSea, "The voyage's sea is not the one its hash names."},
        {"more clouds than a sea holds", stormy, "The voyage file does not hold a whole sea."},
        {"a helm step of 7", header() + "[3,\"helm\",7]\n",
         "Line 2 of the voyage file turns the helm by a step it does not make."},
        {"the lever at 9", header() + "[3,\"lever\",9]\n",
         "Line 2 of the voyage file sets the lever where it does not go."},
        {"ticks out of order", header() + "[10,\"go\"]\n[5,\"fuel\"]\n",
         "Line 3 of the voyage file comes at tick 5, before tick 10 of the line above."},
        {"a negative tick", header() + "[-1,\"go\"]\n", "Line 2 of the voyage file is not an event of a voyage."},
        {"an unknown event", header() + "[1,\"fly\"]\n", "Line 2 of the voyage file is not an event of a voyage."},
        {"a check without a hash", header() + "[25,\"check\",\"12\"]\n",
         "Line 2 of the voyage file holds no state hash."},
        {"after the end", header() + "[9,\"end\",\"won\",\"0123456789abcdef\"]\n[9,\"again\",false]\n[9,\"go\"]\n",
         "Line 4 of the voyage file comes after the voyage ended."},
        {"an answer unasked", header() + "[9,\"again\",true]\n",
         "Line 2 of the voyage file answers a question that was not asked."},
    };
    for (const auto &c : cases) {
        const std::string error = errorOf([&] { parseVoyage(c.bytes); });
        // rfind from position 0 can match only at the start, so 0 means the message begins with
        // the sentence. No error gives "", which yields npos and fails.
        EXPECT_EQ(error.rfind(c.sentence, 0), 0u) << c.what << ": " << error;
    }
}

TEST(VoyageFile, OnlyARegularFileOfAtMost16MiBIsRead)
{
    QTemporaryDir dir;
    const QString big = dir.filePath("big.voyage"), fifo = dir.filePath("fifo.voyage");
    // As many newlines as the limit has bytes, plus the header: over the limit by exactly the
    // header's length.
    writeFile(big, header() + QByteArray(kMaxVoyageBytes, '\n'));
    // A plain open of a FIFO for reading blocks until someone writes to it. No one does here, so a
    // reader that waited would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_EQ(errorOf([&] { readVoyageFile(big); }), "The voyage file is larger than the 16 MiB a voyage may be.");
    for (const QString &path : {fifo, dir.path(), dir.filePath("missing.voyage")})
        EXPECT_EQ(errorOf([&] {
                      readVoyageFile(path);
                  }).rfind("Cannot read the voyage file " + isolatedText(path.toStdString()), 0),
                  0u);
    writeFile(dir.filePath("good.voyage"), realVoyage());
    EXPECT_EQ(serializeVoyage(readVoyageFile(dir.filePath("good.voyage"))), realVoyage());
}

TEST(VoyageWriter, WritesEachGameAsItGoesAndKeepsWholeLines)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("voyages");
    // Declared before the fixture, so it is destroyed after the voyage that holds a pointer to it.
    VoyageWriter writer(folder);
    VoyageFixture f;
    f.voyage.setRecorder(&writer);
    f.startShippedChart(3);
    f.voyage.setSail();
    for (int t = 0; t < 60; ++t)
        f.voyage.tick();
    ASSERT_TRUE(writer.flush());
    const QString path = QDir(folder).filePath(writer.currentFile());
    EXPECT_EQ(readVoyageFile(path).events, writer.currentLog().events);

    // The folder cannot be written (it is a file now): the lines wait.
    const QString moved = dir.filePath("moved");
    // A regular file in the folder's place makes writing fail for every user; taking away
    // permissions would not stop root.
    ASSERT_TRUE(QDir().rename(folder, moved));
    writeFile(folder, "in the way");
    f.voyage.turnHelm(3);
    EXPECT_FALSE(writer.flush());
    EXPECT_FALSE(writer.lastError().isEmpty());
    QFile::remove(folder);
    ASSERT_TRUE(QDir().rename(moved, folder));
    EXPECT_TRUE(writer.flush());
    const VoyageLog read = readVoyageFile(path);
    EXPECT_EQ(read.events, writer.currentLog().events);
    // The helm step was given while the folder was away, so finding it last shows that the waiting
    // line was written once the folder came back.
    EXPECT_EQ(read.events.back().kind, VoyageEvent::Kind::Helm);

    // A new game, a new file; the first file is whole and ended.
    f.ship().fuel = 0;
    // The tick below runs out of fuel, ends the game and asks "Play new game?" within the same
    // call, so the Yes must be queued beforehand.
    f.view.answers = {true};
    f.voyage.tick();
    EXPECT_NE(QDir(folder).filePath(writer.currentFile()), path);
    ASSERT_TRUE(writer.flush());
    ASSERT_NE(readVoyageFile(path).end(), nullptr);
    // Tick 61 is the loop's 60 plus the one that ended the game, and 1 is the Yes. The answer
    // follows the end line and still belongs to the first file.
    EXPECT_EQ(readVoyageFile(path).events.back(), (VoyageEvent{61, VoyageEvent::Kind::Answer, 1, 0}));
}

TEST(VoyageWriter, KeepsTheNewestTwentyAndEveryOneTheHallNames)
{
    QTemporaryDir dir;
    for (int i = 0; i < 30; ++i)
        writeFile(dir.filePath(QString("2026%1.voyage").arg(i + 10)), realVoyage());
    // The files run from 202610 to 202639. The newest twenty are 202639 down to 202620; 202612 is
    // older and stays only because it is named here, which makes 21.
    VoyageWriter::prune(dir.path(), {"202612.voyage"});
    const std::vector<VoyageSummary> kept = VoyageWriter::list(dir.path());
    ASSERT_EQ(kept.size(), 21u);
    EXPECT_EQ(kept.front().fileName, "202639.voyage");  // the newest first
    EXPECT_EQ(kept[19].fileName, "202620.voyage");
    EXPECT_EQ(kept.back().fileName, "202612.voyage");
    EXPECT_EQ(kept.front().seaName, "Home waters");
    EXPECT_GT(kept.front().ticks, 0);
}

}  // namespace
