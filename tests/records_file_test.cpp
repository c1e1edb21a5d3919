// records.json as it may be found: empty, cut short, another format, a
// newer version, bad entries, huge, not a file at all, unreadable. Each
// loads what it can, never blocks, and leaves the original bytes where the
// rules say: kept in place, or moved aside and never written over.
#include "records_kit.h"

#include <QJsonDocument>

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class Left { Nothing, InPlace, MovedAside };

struct Fixture {
    const char *name;
    std::function<QByteArray(const QString &path)> make;  // lays the file at path: its bytes
    int entriesRead;
    QList<RecordNotice::Kind> told;
    Left left;
    bool needsPermissions = false;
};

// A valid file: two seas, three wins and a loss.
QByteArray goodRecords()
{
    HallOfFame hall;
    hall.add("bay", "Bay", RecordEntry::fromVoyage(win(104.5), "Ines", at(0)));
    hall.add("bay", "Bay", RecordEntry::fromVoyage(win(120), "Ines", at(1)));
    hall.add("reef", "Reef", RecordEntry::fromVoyage(win(101), "Ines", at(2)));
    hall.add("reef", "Reef", RecordEntry::fromVoyage(loss(Outcome::LostWreck), "Ines", at(3)));
    // Indented, as earlier builds wrote it and a player may edit it: read as
    // the compact form the game writes now.
    return QJsonDocument::fromJson(serializeRecords(hall)).toJson(QJsonDocument::Indented);
}

std::function<QByteArray(const QString &)> file(const QByteArray &bytes)
{
    return [bytes](const QString &path) {
        writeBytes(path, bytes);
        return bytes;
    };
}

// bytes with the first "from" replaced by "to".
QByteArray replaceFirst(QByteArray bytes, const QByteArray &from, const QByteArray &to)
{
    return bytes.replace(bytes.indexOf(from), from.size(), to);
}

// good with bad entries among the first sea's, and a bad count.
QByteArray badEntries(const QByteArray &good)
{
    const QByteArray entry = R"({"id": "ID", "outcome": "won", "average": AVERAGE, "reputation": 1, "ticks": TICKS,
        "money": 1, "ports": 1, "hull": 1, "fuel": 1, "time": "2026-05-17T14:00:00Z", "player": "x"MORE},)";
    const auto make = [&](const char *id, const char *average, const char *ticks, const char *more = "") {
        return QByteArray(entry)
            .replace("ID", id)
            .replace("AVERAGE", average)
            .replace("TICKS", ticks)
            .replace("MORE", more);
    };
    const QByteArray bad = make("negative ticks", "150", "-5") + make("average a string", "\"NaN\"", "5") +
                           make("average null", "null", "5") + make("fractional ticks", "150", "5.5") +
                           make("replay outside", "150", "5", R"(, "replay": "../../.profile")") +
                           make("unknown outcome", "150", "5").replace("won", "sunk") + "7,";
    const QByteArray bytes = replaceFirst(good, "\"best\": [", "\"best\": [" + bad);
    return replaceFirst(bytes, "\"sailed\": 2", "\"sailed\": -2");
}

QByteArray newerVersion()
{
    QByteArray bytes = goodRecords();
    bytes.replace("\"version\": 1", "\"version\": 7, \"tides\": {\"a\": 1}");
    return bytes.replace("\"outcome\": \"won\"", "\"outcome\": \"won\", \"wind\": [1, 2]");
}

// Made when the test runs: the records need the application.
std::vector<Fixture> fixtures()
{
    const QByteArray good = goodRecords();
    return {
        {"missing", [](const QString &) { return QByteArray(); }, 0, {}, Left::Nothing},
        {"valid", file(good), 3, {}, Left::InPlace},
        {"empty", file(""), 0, {RecordNotice::Kind::MovedAside}, Left::MovedAside},
        {"truncated", file(good.left(good.size() / 2)), 0, {RecordNotice::Kind::MovedAside}, Left::MovedAside},
        {"not JSON", file("<records><sea/></records>"), 0, {RecordNotice::Kind::MovedAside}, Left::MovedAside},
        {"JSON of another format",
         file(R"({"format": "scores", "version": 1, "seas": []})"),
         0,
         {RecordNotice::Kind::MovedAside},
         Left::MovedAside},
        {"wrong root", file("[" + goodRecords() + "]"), 0, {RecordNotice::Kind::MovedAside}, Left::MovedAside},
        {"seas not a list",
         file(R"({"format": "sorvane-records", "version": 1, "seas": {"bay": 1}})"),
         0,
         {RecordNotice::Kind::MovedAside},
         Left::MovedAside},
        {"version not a number",
         file(replaceFirst(goodRecords(), "\"version\": 1", "\"version\": \"1\"")),
         0,
         {RecordNotice::Kind::MovedAside},
         Left::MovedAside},
        {"newer version", file(newerVersion()), 3, {RecordNotice::Kind::NewerVersion}, Left::InPlace},
        {"bad entries and a bad count", file(badEntries(good)), 3, {RecordNotice::Kind::Skipped}, Left::InPlace},
        {"huge",
         file(QByteArray(kMaxRecordsBytes, ' ') + goodRecords()),
         0,
         {RecordNotice::Kind::MovedAside},
         Left::MovedAside},
        {"a folder",
         [](const QString &path) {
             QDir().mkdir(path);
             return QByteArray();
         },
         0,
         {RecordNotice::Kind::MovedAside},
         Left::MovedAside},
        {"a FIFO",
         [](const QString &path) {
             ::mkfifo(QFile::encodeName(path).constData(), 0600);
             return QByteArray();
         },
         0,
         {RecordNotice::Kind::MovedAside},
         Left::MovedAside},
        {"a link to a device",
         [](const QString &path) {
             QFile::link("/dev/zero", path);
             return QByteArray();
         },
         0,
         {RecordNotice::Kind::MovedAside},
         Left::MovedAside},
        {"no read permission",
         [](const QString &path) {
             const QByteArray bytes = goodRecords();
             writeBytes(path, bytes);
             QFile::setPermissions(path, QFile::WriteOwner);
             return bytes;
         },
         0,
         {RecordNotice::Kind::MovedAside},
         Left::MovedAside,
         true},
    };
}

QList<RecordNotice::Kind> kinds(const QList<RecordNotice> &notices)
{
    QList<RecordNotice::Kind> list;
    for (const RecordNotice &notice : notices)
        list << notice.kind;
    return list;
}

// What a moved-aside file is: its bytes, or what kind of thing it is.
QByteArray describe(const QString &path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return "(nothing)";
    if (S_ISDIR(st.st_mode))
        return "(folder)";
    if (S_ISFIFO(st.st_mode))
        return "(FIFO)";
    if (S_ISLNK(st.st_mode))
        return "(link to " + QFile::encodeName(QFile::symLinkTarget(path)) + ")";
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return bytesOf(path);
}

QByteArray expectedAside(const Fixture &f, const QByteArray &bytes)
{
    const QString name = f.name;
    if (name == "a folder")
        return "(folder)";
    if (name == "a FIFO")
        return "(FIFO)";
    if (name == "a link to a device")
        return "(link to /dev/zero)";
    return bytes;
}

TEST(RecordsFixtures, EachFileLoadsWhatItCanAndKeepsItsBytesWhereTheRulesSay)
{
    for (const Fixture &f : fixtures()) {
        SCOPED_TRACE(f.name);
        QTemporaryDir dir;
        RecordStore store(dir.path());
        const QByteArray bytes = f.make(store.filePath());
        {
            PermissionsHold permissions;
            if (f.needsPermissions && !permissions.active()) {
                std::printf("skipped %s: permissions cannot be made to hold for root here\n", f.name);
                continue;
            }
            ::alarm(60);  // a read that blocks ends the test run instead of hanging it
            store.load();
            ::alarm(0);
        }
        const QList<RecordNotice> notices = store.takeNotices();
        EXPECT_EQ(entryCount(store.hall()), f.entriesRead);
        EXPECT_EQ(kinds(notices), f.told);

        const QStringList aside =
            QDir(dir.path()).entryList({"records.json.broken-*"}, QDir::AllEntries | QDir::System);
        switch (f.left) {
        case Left::Nothing:
            EXPECT_EQ(namesIn(dir.path()), QStringList());
            break;
        case Left::InPlace:
            EXPECT_EQ(bytesOf(store.filePath()), bytes);
            EXPECT_TRUE(aside.isEmpty());
            break;
        case Left::MovedAside:
            ASSERT_EQ(aside.size(), 1);
            EXPECT_FALSE(QFileInfo::exists(store.filePath()));
            EXPECT_EQ(notices.value(0).path, dir.filePath(aside[0]));
            EXPECT_FALSE(notices.value(0).text().isEmpty());
            break;
        }

        // The next result is written beside the moved file, never over it;
        // a newer version's file is never written.
        const AddedResult added = store.add("bay", "Bay", win(130), "Ines", at(9));
        const bool newer = f.told.contains(RecordNotice::Kind::NewerVersion);
        EXPECT_EQ(added.saved, !newer);
        EXPECT_EQ(added.rank, 1);
        EXPECT_EQ(entryCount(store.hall()), f.entriesRead + 1);
        if (newer) {
            EXPECT_EQ(bytesOf(store.filePath()), bytes);
        } else {
            EXPECT_EQ(hallOnDisk(store.filePath()), store.hall());
        }
        if (f.left == Left::MovedAside) {
            EXPECT_EQ(describe(dir.filePath(aside.value(0))), expectedAside(f, bytes));
        }
    }
}

TEST(RecordsFixtures, ALockThatIsNotAFileNeverBlocksAWrite)
{
    QTemporaryDir dir;
    RecordStore store(dir.path());
    ::mkfifo(QFile::encodeName(store.filePath() + ".lock").constData(), 0600);
    ::alarm(60);  // a lock that blocks ends the test run instead of hanging it
    EXPECT_TRUE(store.add("bay", "Bay", win(130), "Ines", at(9)).saved);
    ::alarm(0);
    EXPECT_EQ(entryCount(hallOnDisk(store.filePath())), 1);
}

TEST(RecordsFixtures, ABadEntryCostsThatEntryOnly)
{
    const QByteArray bytes = goodRecords();
    const RecordsDocument read = parseRecords(badEntries(bytes));
    const RecordsDocument good = parseRecords(bytes);
    // Six bad entries, a number where an entry belongs, and the sailed count.
    EXPECT_EQ(read.skipped, 8);
    EXPECT_EQ(read.hall.sea("bay")->best, good.hall.sea("bay")->best);
    EXPECT_EQ(read.hall.sea("bay")->counts.sailed, 0);
    EXPECT_EQ(read.hall.sea("bay")->counts.of(Outcome::Won), 2);
    EXPECT_EQ(*read.hall.sea("reef"), *good.hall.sea("reef"));
}

}  // namespace
