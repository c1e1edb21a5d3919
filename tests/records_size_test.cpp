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

// One sea's text as the game writes it (key sea-N, ids unique by N), and
// the text around the seas.
struct RecordsText {
    QByteArray head, sea, tail;
};
RecordsText recordsText(int n, int wins, int nameLength)
{
    HallOfFame hall;
    hall.add("k", QString(nameLength, 'x'), RecordEntry::fromVoyage(loss(Outcome::LostWreck), "P", at(0)));
    for (int i = 0; i < wins; ++i)
        hall.add("k", QString(nameLength, 'x'), entryOf(n * kHallPlaces + i, kMaxPlayerNameLength));
    const QByteArray all = serializeRecords(hall);
    const qsizetype from = all.indexOf("\"seas\":[") + 8, to = all.lastIndexOf("],\"version\"");
    QByteArray sea = all.mid(from, to - from);
    sea.replace("\"key\":\"k\"", "\"key\":\"sea-" + QByteArray::number(n) + "\"");
    return {all.left(from), sea, all.mid(to)};
}

// A records file of the game's own form between least and most bytes long:
// full seas while there is room for one, then the smallest seas there are.
QByteArray recordsOfSize(qint64 least, qint64 most)
{
    const RecordsText first = recordsText(0, kHallPlaces, kMaxSeaNameLength);
    QByteArray seas = first.sea;
    int n = 1;
    const auto size = [&] { return first.head.size() + seas.size() + first.tail.size(); };
    while (size() + 2 * first.sea.size() < least)
        seas += ',' + recordsText(n++, kHallPlaces, kMaxSeaNameLength).sea;
    while (size() < least)
        seas += ',' + recordsText(n++, 0, 0).sea;
    const QByteArray bytes = first.head + seas + first.tail;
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
