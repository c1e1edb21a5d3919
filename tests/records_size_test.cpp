// A records file the game reads is one it can write back: the written form
// is the compact one the reading cap is measured on. Records that would
// outgrow the cap are never promised to a later save: they go whole into a
// file beside, and the notice says so.
#include "records_kit.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

RecordEntry entryOf(int i, int nameLength)
{
    RecordEntry e = RecordEntry::fromVoyage(win(100 + i % 50), QString(nameLength, QChar(u'é')), at(i));
    e.id = QStringLiteral("entry-%1").arg(i);
    return e;
}

// A hall whose file is between least and most bytes long.
QByteArray recordsOfSize(qint64 least, qint64 most)
{
    HallOfFame hall;
    int sea = 0, entries = 0;
    auto addSea = [&](int count, int nameLength, int seaNameLength) {
        const QString key = QStringLiteral("sea-%1").arg(sea++);
        for (int i = 0; i < count; ++i)
            hall.add(key, QString(seaNameLength, 'x'), entryOf(entries++, nameLength));
    };
    // Full seas while far from the size, then seas of one entry, the
    // smallest last, to come within the span.
    while (serializeRecords(hall).size() < least - 200000)
        for (int i = 0; i < 50; ++i)
            addSea(kHallPlaces, kMaxPlayerNameLength, kMaxSeaNameLength);
    QByteArray bytes = serializeRecords(hall);
    while (bytes.size() < least) {
        const qint64 left = least - bytes.size();
        if (left > 2000) {
            for (qint64 i = 0; i < std::max<qint64>(1, (left - 2000) / 800); ++i)
                addSea(1, kMaxPlayerNameLength, kMaxSeaNameLength);  // under 800 bytes each
        } else {
            addSea(1, 0, 0);
        }
        bytes = serializeRecords(hall);
    }
    EXPECT_LE(bytes.size(), most);
    return bytes;
}

TEST(RecordsSize, AFileNearTheReadingCapTakesTheNextResult)
{
    QTemporaryDir dir;
    RecordStore store(dir.path());
    writeBytes(store.filePath(), recordsOfSize(kMaxRecordsBytes - 5000, kMaxRecordsBytes - 2000));
    ASSERT_TRUE(store.load());
    const AddedResult added = store.add("new sea", "Bay", win(120), "Ines", at(0));
    EXPECT_TRUE(added.saved);
    EXPECT_TRUE(store.takeNotices().isEmpty());
    EXPECT_LE(bytesOf(store.filePath()).size(), kMaxRecordsBytes);
    EXPECT_EQ(hallOnDisk(store.filePath()), store.hall());
}

TEST(RecordsSize, ResultsThatWouldOutgrowTheCapAreSavedBesideAndToldSo)
{
    QTemporaryDir dir;
    RecordStore store(dir.path());
    const QByteArray full = recordsOfSize(kMaxRecordsBytes - 300, kMaxRecordsBytes);
    writeBytes(store.filePath(), full);
    ASSERT_TRUE(store.load());
    const AddedResult added = store.add("new sea", "Bay", win(120), "Ines", at(0));
    EXPECT_FALSE(added.saved);
    const QList<RecordNotice> told = store.takeNotices();
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0].kind, RecordNotice::Kind::TooLarge);
    EXPECT_FALSE(told[0].text().contains("saved with the next result"));
    // The records file stays as it was and readable; the file beside holds
    // everything, the new result with it; nothing waits for a later save.
    EXPECT_EQ(bytesOf(store.filePath()), full);
    EXPECT_TRUE(store.allSaved());
    const HallOfFame beside = hallOnDisk(told[0].path);
    ASSERT_NE(beside.sea("new sea"), nullptr);
    EXPECT_EQ(beside.sea("new sea")->best.front().id, added.entryId);
    EXPECT_EQ(namesIn(dir.path()), (QStringList{"records.json", QFileInfo(told[0].path).fileName()}));
}

}  // namespace
