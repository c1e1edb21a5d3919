// Writes the seed corpora of the records and draft fuzzers with the game's
// own writers: records.json as the hall of fame keeps it, and drafts as the
// editor keeps the seas it makes (each shipped sea, a new one, odd names).
//   make_seeds CHART OUT_FOLDER   (tests/fuzz/run's --seeds does this)
#include "../records_kit.h"
#include "charts/sea_description.h"
#include "storage/records_json.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

namespace {

void put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "make_seeds: cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

// Seas are kept by the hash of their content, as the game keys them.
void writeRecords(const QString &chartPath, const QDir &out)
{
    Chart chart;
    chart.loadFile(chartPath);
    const QString home = seaHash(describeMap(chart, 0)), other = seaHash(describeMap(chart, 1));
    HallOfFame hall;
    put(out.filePath("empty.json"), serializeRecords(hall));
    hall.add(home, "Home waters", RecordEntry::fromVoyage(win(161.25), "Captain", at(0), "voyage-1.voyage"));
    put(out.filePath("one-win.json"), serializeRecords(hall));
    // Every way a voyage ends, more wins than the table keeps, names from far away.
    const Outcome losses[] = {Outcome::LostReputation, Outcome::LostWreck, Outcome::LostFuel};
    for (Outcome outcome : losses)
        hall.add(home, "Home waters", RecordEntry::fromVoyage(loss(outcome), "Captain", at(1)));
    for (int i = 0; i < kHallPlaces + 2; ++i)
        hall.add(home, "Home waters", RecordEntry::fromVoyage(win(100 + i * 1.5, 500 + i), "Zoë", at(i)));
    hall.add(other, QString::fromUtf8("Sea \u201cof\u201d \u6d77 \u202etest"),
             RecordEntry::fromVoyage(win(100.1, 1), QString::fromUtf8("\u8239\u957f"), at(99), "v.voyage"));
    put(out.filePath("full.json"), serializeRecords(hall));
}

void writeDrafts(const QString &chartPath, const QDir &out)
{
    Chart chart;
    chart.loadFile(chartPath);
    for (int n = 0; n < chart.mapCount(); ++n)
        put(out.filePath(QStringLiteral("shipped-%1.sorvane").arg(n)), chartOf(describeMap(chart, n)));
    SeaDescription sea;
    sea.name = "My sea";
    sea.islands.push_back({50, 50});
    sea.clouds = 3;
    put(out.filePath("new.sorvane"), chartOf(sea));
    sea.name = QString::fromUtf8("<&\"\u202e\u00e9\t>");
    sea.rocks.push_back({-2147483647 - 1, 2147483647, 34, 2, 1});
    put(out.filePath("odd.sorvane"), chartOf(sea));
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_seeds CHART OUT_FOLDER\n");
        return 2;
    }
    const QDir out(QFile::decodeName(argv[2]));
    out.mkpath("records-corpus");
    out.mkpath("draft-corpus");
    writeRecords(QFile::decodeName(argv[1]), QDir(out.filePath("records-corpus")));
    writeDrafts(QFile::decodeName(argv[1]), QDir(out.filePath("draft-corpus")));
    return 0;
}
