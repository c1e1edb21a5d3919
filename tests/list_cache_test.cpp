// The lists' cache: what was stored is found again under the same key and
// under no other (another path, kind, content, size, time or language), an
// entry is found whole or not at all, and a cache that cannot be written is
// only no help, never a fault.
#include "storage/list_cache.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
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

}  // namespace
