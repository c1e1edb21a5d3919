// The voyage writer keeps what the player sailed whatever happens around
// it: a voyage only once it holds a command, whole lines on a full disk, a
// file removed under way written again whole, and two running copies on one
// data folder that never remove, resume or write each other's voyage.
#include "storage/record_store.h"
#include "storage/voyage_check.h"
#include "storage/voyage_file.h"
#include "storage/voyage_writer.h"
#include "testkit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Kind = VoyageEvent::Kind;

QStringList voyagesIn(const QString &folder)
{
    return QDir(folder).entryList({"*.voyage"}, QDir::Files, QDir::Name);
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Runs f in a second process, as a second running copy of the game would
// be; its exit code.
int inOtherCopy(const std::function<int()> &f)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(f());
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

// A file size limit of the file's size plus room bytes: a disk that fills
// up as the voyage is written. Lifted when it goes.
class FullDisk {
public:
    FullDisk(const QString &path, qint64 room)
    {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        old_ = std::signal(SIGXFSZ, SIG_IGN);  // a write that does not fit fails with EFBIG instead
        rlimit limit = before_;
        limit.rlim_cur = rlim_t(QFile(path).size() + room);
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk()
    {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, old_);
    }

private:
    rlimit before_{};
    void (*old_)(int) = nullptr;
};

struct Sailing {
    QTemporaryDir dir;
    QString folder = dir.filePath("voyages");
    VoyageWriter writer{folder, dir.filePath("records.json")};
    VoyageFixture f;

    Sailing()
    {
        f.voyage.setRecorder(&writer);
        f.startShippedChart(3);
    }
    QString path() const { return QDir(folder).filePath(writer.currentFile()); }
    void sail(int ticks)
    {
        for (int t = 0; t < ticks; ++t)
            f.voyage.tick();
    }
};

TEST(VoyageWriter, KeepsAVoyageOnlyFromItsFirstCommand)
{
    Sailing s;
    s.sail(60);  // checks, but no command
    EXPECT_TRUE(s.writer.flush());
    EXPECT_FALSE(s.writer.hasCommand());
    EXPECT_TRUE(s.writer.currentFile().isEmpty());
    EXPECT_TRUE(voyagesIn(s.folder).isEmpty());

    int made = 0;
    s.writer.onCreated = [&] { ++made; };
    s.f.voyage.setSpeed(3);
    EXPECT_TRUE(s.writer.hasCommand());
    ASSERT_EQ(voyagesIn(s.folder), QStringList{s.writer.currentFile()});
    EXPECT_EQ(made, 1);
    // The file holds the header and every event before the command.
    const VoyageLog read = readVoyageFile(s.path());
    EXPECT_EQ(read.events, s.writer.currentLog().events);
    EXPECT_EQ(read.events.front().kind, Kind::Check);

    // A new game left untouched leaves no file and does not count.
    s.f.voyage.startOn(0);
    s.sail(30);
    EXPECT_TRUE(s.writer.flush());
    EXPECT_TRUE(s.writer.currentFile().isEmpty());
    EXPECT_EQ(voyagesIn(s.folder).size(), 1);
}

TEST(VoyageWriter, WritesNothingAfterTheEndButTheAnswer)
{
    Sailing s;
    s.f.voyage.setSail();
    s.sail(5);
    const QString path = s.path();
    s.f.ship().fuel = 0;  // set by hand: the file is not a voyage sailed, only written
    s.f.view.answers = {false};
    s.sail(1);
    ASSERT_FALSE(s.f.voyage.isUnderWay());
    s.f.voyage.setPaused(true);  // the window pauses over its dialogs
    s.writer.recorded(VoyageEvent{6, Kind::Helm, 3, 0});
    s.writer.recorded(VoyageEvent{6, Kind::Answer, 1, 0});
    ASSERT_TRUE(s.writer.flush());
    const VoyageLog read = readVoyageFile(path);
    ASSERT_NE(read.end(), nullptr);
    EXPECT_EQ(read.events.back(), (VoyageEvent{6, Kind::Answer, 0, 0}));
}

TEST(VoyageWriter, AFullDiskNeverLeavesHalfALineAndTheVoyageIsWrittenWholeWhenRoomComes)
{
    Sailing s;
    s.f.voyage.setSail();
    ASSERT_TRUE(s.writer.flush());
    const QString path = s.path();
    for (qint64 room : {0, 1, 7, 40}) {
        s.sail(30);
        s.f.voyage.turnHelm(3);
        {
            const FullDisk full(path, room);
            EXPECT_FALSE(s.writer.flush()) << room;
            EXPECT_EQ(s.writer.lastError(), QString::fromLocal8Bit(std::strerror(EFBIG))) << room;
        }
        const QByteArray bytes = bytesOf(path);
        EXPECT_TRUE(bytes.endsWith('\n')) << room;
        EXPECT_NO_THROW(parseVoyage(bytes)) << room;
    }
    ASSERT_TRUE(s.writer.flush());
    EXPECT_TRUE(s.writer.lastError().isEmpty());
    s.f.voyage.recordStop();
    ASSERT_TRUE(s.writer.flush());
    EXPECT_EQ(readVoyageFile(path).events, s.writer.currentLog().events);
    const VoyageCheck check = checkVoyageFile(path, ImageList::loadGamePictures());
    EXPECT_TRUE(check.fits) << check.line.toStdString();
}

TEST(VoyageWriter, AFileRemovedUnderWayIsWrittenAgainWholeAndSaysSo)
{
    Sailing s;
    s.f.voyage.setSail();
    s.sail(40);
    ASSERT_TRUE(s.writer.flush());
    const QString path = s.path();
    ASSERT_TRUE(QFile::remove(path));
    s.f.voyage.turnHelm(-3);
    s.sail(10);
    ASSERT_TRUE(s.writer.flush());
    EXPECT_TRUE(s.writer.takeNotice().contains("was removed"));
    EXPECT_TRUE(s.writer.takeNotice().isEmpty());  // told once
    EXPECT_EQ(readVoyageFile(path).events, s.writer.currentLog().events);
}

TEST(VoyageWriter, TheCleanUpKeepsTheNewestWithACommandWhatTheRecordsOnDiskNameAndWhatAnotherCopySails)
{
    Sailing s;
    s.f.voyage.setSail();  // this copy's voyage, under way and claimed
    s.sail(30);
    ASSERT_TRUE(s.writer.flush());
    const QString mine = s.writer.currentFile();
    const QByteArray real = bytesOf(s.path());
    const QByteArray untouched = voyageHeaderLine(s.writer.currentLog()) + "[25,\"check\",\"0123456789abcdef\"]\n";
    // Newer voyages than this copy's (as a clock set wrong would name them),
    // an untouched one among them, and an old one the hall points to.
    for (int i = 0; i < 25; ++i)
        writeFile(QDir(s.folder).filePath(QString("2999%1.voyage").arg(i + 10)), real);
    writeFile(QDir(s.folder).filePath("299999.voyage"), untouched);
    writeFile(QDir(s.folder).filePath("2000-won.voyage"), real);
    RecordStore records(s.dir.path());
    records.add("sea", "Home waters", VoyageEnd{}, "Ines", QDateTime::currentDateTimeUtc(), "2000-won.voyage");

    // The other copy begins a voyage and cleans up: it reads the records
    // from disk, not from a hall of its own.
    const int other = inOtherCopy([&] {
        VoyageWriter theirs(s.folder, s.dir.filePath("records.json"));
        VoyageLog header = s.writer.currentLog();
        header.events.clear();
        theirs.began(header);
        theirs.recorded(VoyageEvent{0, Kind::Lever, 2, 0});
        return theirs.currentFile().isEmpty() ? 1 : 0;
    });
    ASSERT_EQ(other, 0);
    // Kept: the newest twenty with a command, the one the records name, and
    // the two under way (this copy's and the other's, claimed).
    const QStringList left = voyagesIn(s.folder);
    EXPECT_TRUE(left.contains(mine));
    EXPECT_TRUE(left.contains("2000-won.voyage"));
    EXPECT_FALSE(left.contains("299999.voyage"));
    EXPECT_FALSE(left.contains("299914.voyage"));
    EXPECT_EQ(left.size(), kKeptVoyages + 3);

    // This copy sails on; its voyage is whole.
    s.f.voyage.turnHelm(3);
    s.sail(20);
    s.f.voyage.recordStop();
    ASSERT_TRUE(s.writer.flush());
    const VoyageCheck check = checkVoyageFile(s.path(), ImageList::loadGamePictures());
    EXPECT_TRUE(check.fits) << check.line.toStdString();
}

TEST(VoyageWriter, OnlyOneRunningCopyResumesAVoyage)
{
    Sailing s;
    s.f.voyage.setSail();
    s.sail(30);
    s.f.voyage.recordStop();
    const QString name = s.writer.currentFile();
    s.writer.stop();  // quit: the voyage is left to resume
    const VoyageLog log = readVoyageFile(QDir(s.folder).filePath(name));

    VoyageWriter mine(s.folder);
    ASSERT_TRUE(mine.resume(name, log));
    const auto otherResumes = [&] {
        VoyageWriter theirs(s.folder);
        if (theirs.resume(name, log))
            return 0;
        return theirs.lastError() == "This voyage is being sailed in another window." ? 1 : 2;
    };
    EXPECT_EQ(inOtherCopy(otherResumes), 1);
    mine.recorded(VoyageEvent{log.lastTick(), Kind::Lever, 4, 0});
    mine.stop();
    EXPECT_EQ(inOtherCopy(otherResumes), 0);  // let go: another copy may take it up
    EXPECT_EQ(readVoyageFile(QDir(s.folder).filePath(name)).events.back(),
              (VoyageEvent{log.lastTick(), Kind::Lever, 4, 0}));
}

}  // namespace
