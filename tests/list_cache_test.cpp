// The lists' cache: what was stored is found again under the same key and
// under no other (another path, kind, content, size, time or language), an
// entry is found whole or not at all, and a cache that cannot be written is
// only no help, never a fault.
#include "storage/list_cache.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

const FileTimes kTimes{120, 1'700'000'000'000'000'000};

TEST(ListCache, AnEntryIsFoundUnderItsKeyAndUnderNoOther)
{
    QTemporaryDir dir;
    const ListCache cache(dir.filePath("lists"));
    const QByteArray key = ListCache::keyOf("voyage", "/seas/a.voyage", "bytes", kTimes);
    EXPECT_FALSE(cache.find(key));
    cache.store(key, "summary");
    ASSERT_TRUE(cache.find(key));
    EXPECT_EQ(*cache.find(key), "summary");

    const struct {
        const char *change;
        QByteArray key;
    } others[] = {
        {"another kind", ListCache::keyOf("sea", "/seas/a.voyage", "bytes", kTimes)},
        {"another path", ListCache::keyOf("voyage", "/seas/b.voyage", "bytes", kTimes)},
        {"other bytes", ListCache::keyOf("voyage", "/seas/a.voyage", "bytez", kTimes)},
        {"another size", ListCache::keyOf("voyage", "/seas/a.voyage", "bytes", {121, kTimes.modifiedNs})},
        {"another time", ListCache::keyOf("voyage", "/seas/a.voyage", "bytes", {120, kTimes.modifiedNs + 1})},
    };
    for (const auto &o : others) {
        EXPECT_NE(o.key, key) << o.change;
        EXPECT_FALSE(cache.find(o.key)) << o.change;
    }
    // Another language: the entry's words would be the old language's.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_NE(ListCache::keyOf("voyage", "/seas/a.voyage", "bytes", kTimes), key);
    QLocale::setDefault(before);
    EXPECT_EQ(ListCache::keyOf("voyage", "/seas/a.voyage", "bytes", kTimes), key);
}

TEST(ListCache, AnEntryIsWrittenWholeOverTheOldAndLeavesNoPartBehind)
{
    QTemporaryDir dir;
    const ListCache cache(dir.filePath("lists"));
    const QByteArray key = ListCache::keyOf("sea", "/x.sorvane", "x", kTimes);
    cache.store(key, QByteArray(5000, 'a'));
    cache.store(key, "short");
    EXPECT_EQ(*cache.find(key), "short");
    QStringList left;
    for (const QString &sub : QDir(cache.folder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        left << QDir(cache.folder() + '/' + sub).entryList(QDir::Files);
    EXPECT_EQ(left, QStringList{QString::fromLatin1(key)}) << "a part file left behind";
}

TEST(ListCache, ACacheThatCannotBeWrittenIsOnlyNoHelp)
{
    QTemporaryDir dir;
    // A file where the cache's folder would be.
    QFile blocker(dir.filePath("lists"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const ListCache cache(blocker.fileName());
    const QByteArray key = ListCache::keyOf("voyage", "/a.voyage", "bytes", kTimes);
    cache.store(key, "summary");
    EXPECT_FALSE(cache.find(key));
    // An entry that is not a regular file is not read.
    const ListCache other(dir.filePath("other"));
    other.store(key, "summary");
    ASSERT_TRUE(other.find(key));
    const QString entry = QDir(other.folder()).filePath(QString::fromLatin1(key.left(2)) + '/' + key);
    ASSERT_TRUE(QFile::remove(entry));
    ASSERT_EQ(::mkfifo(QFile::encodeName(entry).constData(), 0600), 0);
    EXPECT_FALSE(other.find(key)) << "a FIFO in the entry's place must not be waited on";
}

// An entry's file, dated `days` before now.
QString entryAged(const ListCache &cache, const QByteArray &key, const QDateTime &now, int days)
{
    cache.store(key, "summary");
    QFile file(QDir(cache.folder()).filePath(QString::fromLatin1(key.left(2)) + '/' + QString::fromLatin1(key)));
    EXPECT_TRUE(file.open(QIODevice::ReadWrite));
    EXPECT_TRUE(file.setFileTime(now.addDays(-days), QFileDevice::FileModificationTime));
    return file.fileName();
}

QByteArray keyNumbered(int n)
{
    return ListCache::keyOf("voyage", QStringLiteral("/v/%1.voyage").arg(n), "bytes", kTimes);
}

TEST(ListCache, PruningTakesTheUnusedAndTheLeftPartsAndKeepsWhatIsRead)
{
    QTemporaryDir dir;
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1'900'000'000, QTimeZone::utc());
    const ListCache cache(dir.filePath("lists"), now);
    const QString fresh = entryAged(cache, keyNumbered(1), now, 2);
    const QString old = entryAged(cache, keyNumbered(2), now, ListCache::kUnusedDays + 1);
    const QString readAgain = entryAged(cache, keyNumbered(3), now, ListCache::kUnusedDays + 1);
    ASSERT_TRUE(cache.find(keyNumbered(3))) << "found: marked used now";
    // A part file a copy left when it ended, and one being written now.
    const QString leftPart = fresh + ".part-1-2", livePart = fresh + ".part-3-4";
    for (const QString &part : {leftPart, livePart}) {
        QFile file(part);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.setFileTime(part == leftPart ? now.addDays(-1) : now, QFileDevice::FileModificationTime);
    }
    // Something else in the folder is none of the cache's business.
    QFile other(dir.filePath("lists/notes.txt"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();

    EXPECT_EQ(cache.pruneIfDue(), 1);
    const struct {
        QString path;
        bool kept;
    } files[] = {{fresh, true},     {old, false},     {readAgain, true},
                 {leftPart, false}, {livePart, true}, {other.fileName(), true}};
    for (const auto &f : files)
        EXPECT_EQ(QFile::exists(f.path), f.kept) << f.path.toStdString();

    // Once a day: the same day prunes nothing, the next day does.
    entryAged(cache, keyNumbered(4), now, ListCache::kUnusedDays + 1);
    EXPECT_EQ(cache.pruneIfDue(), 0);
    EXPECT_EQ(ListCache(cache.folder(), now.addDays(2)).pruneIfDue(), 1);
    // Without a time nothing is marked nor pruned.
    EXPECT_EQ(ListCache(cache.folder()).pruneIfDue(), 0);
}

TEST(ListCache, PruningKeepsTheNewestWhenThereAreTooMany)
{
    QTemporaryDir dir;
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1'900'000'000, QTimeZone::utc());
    const ListCache cache(dir.filePath("lists"), now);
    const int extra = 5;
    std::vector<QString> paths;
    for (int n = 0; n < ListCache::kMostEntries + extra; ++n) {
        // Older with every number, all within the days kept.
        QFile file(entryAged(cache, keyNumbered(n), now, 0));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.setFileTime(now.addSecs(-n), QFileDevice::FileModificationTime);
        paths.push_back(file.fileName());
    }
    EXPECT_EQ(cache.pruneIfDue(), extra);
    for (int n = 0; n < ListCache::kMostEntries + extra; ++n)
        ASSERT_EQ(QFile::exists(paths[size_t(n)]), n < ListCache::kMostEntries) << n;
}

}  // namespace
