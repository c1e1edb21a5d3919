// The hall of fame, the career and the voyages' summaries are kept by one
// store in one JSON frame; what stays each file's own is told in its own
// words: why a file was moved aside, and that a newer version's file, its
// list kept some other way, is read and never written (a summaries' notice
// never speaks of the records, which are whole).
#include "records_kit.h"
#include "storage/career_store.h"
#include "storage/sailed_store.h"
#include "store_kit.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct KeptFile {
    const char *fileName;
    qint64 maxBytes;
    const char *format;
    const char *listField;
    QString notIt, tooLarge;  // why a file was moved aside
    QString sentence;         // how the notice of it begins
    QString newer;            // how the notice of a newer version's file begins
    // Makes the store on folder, makes one change, and gives its notices.
    std::function<QList<RecordNotice>(const QString &folder)> change;
};

template <typename Store, typename Change> auto oneChange(Change change)
{
    return [change](const QString &folder) {
        Store store(folder);
        change(store);
        return store.takeNotices();
    };
}

const KeptFile kKeptFiles[] = {
    {"records.json", kMaxRecordsBytes, "sorvane-records", "seas", "it is not a records file",
     "it is larger than the 4 MiB records may be", "The records could not be read",
     "The records were written by a newer version",
     oneChange<RecordStore>([](RecordStore &s) { s.add("sea", "Bay", win(110), "Ines", at(0)); })},
    {"career.json", kMaxCareerBytes, "sorvane-career", "seas", "it is not a career file",
     "it is larger than a career file may be", "The career could not be read",
     "The career was written by a newer version",
     oneChange<CareerStore>([](CareerStore &s) { s.win("sea", Medal::Gold); })},
    {"sailed.json", kMaxRecordsBytes, "sorvane-sailed", "voyages", "it is not a file of voyages sailed",
     "it is larger than the 4 MiB records may be", "The summaries for the totals could not be read",
     "The summaries for the totals were written by a newer version",
     oneChange<SailedStore>([](SailedStore &s) { s.add("sea", "Bay", win(110), at(0)); })},
};

TEST(KeptFiles, EachSaysInItsOwnWordsWhyAFileWasMovedAside)
{
    for (const KeptFile &kept : kKeptFiles) {
        const struct {
            const char *name;
            QByteArray bytes;
            QString why;
        } broken[] = {
            {"another format", R"({"format":"sorvane-other","version":1})", kept.notIt},
            {"a version of none", QString(R"({"format":"%1","version":0})").arg(kept.format).toUtf8(), kept.notIt},
            {"the list not a list",
             QString(R"({"format":"%1","version":1,"%2":{}})").arg(kept.format, kept.listField).toUtf8(), kept.notIt},
            {"too large", QByteArray(kept.maxBytes + 1, ' '), kept.tooLarge},
        };
        for (const auto &b : broken) {
            SCOPED_TRACE(std::string(kept.fileName) + ": " + b.name);
            QTemporaryDir dir;
            writeBytes(dir.filePath(kept.fileName), b.bytes);
            const QList<RecordNotice> told = kept.change(dir.path());
            ASSERT_EQ(kinds(told), QList{RecordNotice::Kind::MovedAside});
            EXPECT_EQ(told[0].why, b.why);
            EXPECT_TRUE(told[0].text().startsWith(kept.sentence)) << told[0].text().toStdString();
            EXPECT_EQ(bytesOf(told[0].path), b.bytes);
        }
    }
}

TEST(KeptFiles, ANewerVersionsFileWithItsListKeptOtherwiseIsReadAndNeverWritten)
{
    for (const KeptFile &kept : kKeptFiles) {
        SCOPED_TRACE(kept.fileName);
        QTemporaryDir dir;
        const QByteArray newer = QString(R"({"format":"%1","version":2,"%2":{"kept":"otherwise"}})")
                                     .arg(kept.format, kept.listField)
                                     .toUtf8();
        writeBytes(dir.filePath(kept.fileName), newer);
        const QList<RecordNotice> told = kept.change(dir.path());
        ASSERT_EQ(kinds(told), QList{RecordNotice::Kind::NewerVersion});
        EXPECT_TRUE(told[0].text().startsWith(kept.newer)) << told[0].text().toStdString();
        EXPECT_EQ(bytesOf(dir.filePath(kept.fileName)), newer);
        EXPECT_EQ(namesIn(dir.path()), QStringList{kept.fileName});
    }
}

}  // namespace
