// Practice voyages kept apart in the voyages folder: written through a
// writer of their own from a golden replay taken over, listed with the
// player's voyages by age and marked by their folder, sailing again, and
// never cleaned up with (or instead of) the player's voyages.
#include "rules/practice_log.h"
#include "rules/silent_view.h"
#include "storage/practice_voyages.h"
#include "storage/voyage_check.h"
#include "storage/voyage_file.h"
#include "storage/voyage_writer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

VoyageLog golden(const char *name)
{
    return readVoyageFile(QStringLiteral(SORVANE_SOURCE_DIR "/tests/replays/") + name);
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A practice from the middle of a golden replay, sailed a while and written.
QString writePractice(const QString &voyages, const char *replay)
{
    SilentView view;
    Voyage voyage(view, ImageList::loadGamePictures());
    VoyageWriter writer(practiceFolder(voyages), QDir(voyages).filePath("../records.json"));
    const VoyageLog log = golden(replay);
    EXPECT_EQ(sailToPractice(voyage, practiceFrom(log, log.lastTick() / 2), writer), Resail::Status::Finished);
    voyage.setPaused(false);
    voyage.setSpeed(2);
    for (int t = 0; t < 200 && voyage.isUnderWay(); ++t)
        voyage.tick();
    voyage.recordStop();
    EXPECT_TRUE(writer.flush());
    const QString name = writer.currentFile();
    voyage.setRecorder(nullptr);
    writer.stop();
    return name;
}

TEST(PracticeVoyages, AreListedWithTheVoyagesByAgeAndSailAgain)
{
    QTemporaryDir data;
    const QString voyages = data.filePath("voyages");
    const QByteArray golden00 = serializeVoyage(golden("map00.voyage"));
    writeFile(QDir(voyages).filePath("20000101-000000-000-0001.voyage"), golden00);
    writeFile(QDir(voyages).filePath("29991231-000000-000-0002.voyage"), golden00);
    const QString practice = writePractice(voyages, "map03.voyage");
    ASSERT_FALSE(practice.isEmpty());
    EXPECT_TRUE(QFile::exists(QDir(practiceFolder(voyages)).filePath(practice)));
    EXPECT_FALSE(QFile::exists(QDir(voyages).filePath(practice)));

    const QStringList names = voyageAndPracticeNames(voyages);
    const QString listed = QString(kPracticeFolder) + '/' + practice;
    EXPECT_EQ(names, QStringList({"29991231-000000-000-0002.voyage", listed, "20000101-000000-000-0001.voyage"}));
    EXPECT_TRUE(isPracticeName(listed));
    EXPECT_FALSE(isPracticeName(names.front()));

    const VoyageSummary summary = VoyageWriter::summarize(voyages, listed, ImageList::loadGamePictures());
    EXPECT_EQ(summary.fileName, listed);
    EXPECT_TRUE(summary.error.isEmpty()) << summary.error.toStdString();
    EXPECT_EQ(summary.seaName, golden("map03.voyage").sea.name);
    const VoyageCheck check = checkVoyageFile(QDir(voyages).filePath(listed), ImageList::loadGamePictures());
    EXPECT_TRUE(check.fits) << check.line.toStdString();
}

TEST(PracticeVoyages, EachFolderIsCleanedUpOnItsOwn)
{
    QTemporaryDir data;
    const QString voyages = data.filePath("voyages");
    const QByteArray golden00 = serializeVoyage(golden("map00.voyage"));
    const auto named = [](int i) { return QString("2026%1-000000-000-0000.voyage").arg(i + 1000, 4, 10, QChar('0')); };
    for (int i = 0; i < kKeptVoyages; ++i) {
        writeFile(QDir(voyages).filePath(named(i)), golden00);
        writeFile(QDir(practiceFolder(voyages)).filePath(named(i)), golden00);
    }
    // More practices than are kept: the player's voyages all stay.
    writePractice(voyages, "map01.voyage");
    VoyageWriter::prune(practiceFolder(voyages), {});
    EXPECT_EQ(VoyageWriter::listNames(practiceFolder(voyages)).size(), kKeptVoyages);
    EXPECT_EQ(VoyageWriter::listNames(voyages).size(), kKeptVoyages);
    // And the player's clean-up leaves the practices.
    writeFile(QDir(voyages).filePath(named(kKeptVoyages)), golden00);
    VoyageWriter::prune(voyages, {});
    EXPECT_EQ(VoyageWriter::listNames(voyages).size(), kKeptVoyages);
    EXPECT_EQ(VoyageWriter::listNames(practiceFolder(voyages)).size(), kKeptVoyages);
}

}  // namespace
