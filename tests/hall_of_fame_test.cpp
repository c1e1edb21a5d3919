// The hall of fame as data: ranking, the ten places, counts, renaming, the
// helpers the window needs, and the file's bytes in any locale.
#include "records_kit.h"
#include "storage/player_name.h"

#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <clocale>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

// Exercises the hall of fame as plain data, with no window. Made-up wins and losses are added sea
// by sea, and the tests read back the ranks, the wins kept and the counts. The file tests write a
// hall to bytes and parse it again, once with awkward values and once under a German locale that
// is undone afterwards. The last test covers the name taken from an account's data.
RecordEntry entry(double average, int ticks, int minute, const QString &id)
{
    RecordEntry e = RecordEntry::fromVoyage(win(average, ticks), "Ines", at(minute));
    e.id = id;
    return e;
}

QStringList ids(const HallOfFame &hall, const QString &seaKey)
{
    QStringList list;
    for (const RecordEntry &e : hall.sea(seaKey)->best)
        list << e.id;
    return list;
}

TEST(HallOfFame, WinsRankByAverageThenFewerTicksThenTheEarlierWin)
{
    HallOfFame hall;
    const struct {
        double average;
        int ticks, minute;
        const char *id;
        // Place at the moment of adding, counted from 1. Later wins can push it down: a enters
        // first and ends fourth.
        int rankWhenAdded;
    } wins[] = {
        {120.0, 900, 0, "a", 1}, {130.5, 900, 1, "b", 1},  // higher average goes above
        {120.0, 800, 2, "c", 2},                           // same average, fewer ticks: above a
        {120.0, 800, 3, "d", 3},                           // tied with c: the later one below it
        {100.0, 100, 4, "e", 5},                           // low average, however fast
    };
    for (const auto &w : wins)
        EXPECT_EQ(hall.add("sea", "Home waters", entry(w.average, w.ticks, w.minute, w.id)), w.rankWhenAdded) << w.id;
    EXPECT_EQ(ids(hall, "sea"), QStringList({"b", "c", "d", "a", "e"}));
}

TEST(HallOfFame, KeepsTheTenBestWinsAndCountsEveryVoyage)
{
    HallOfFame hall;
    // Averages 100 to 111, each beating the last, so every win enters at the top and pushes the
    // weaker ones down. Ids 11 to 2 remain.
    for (int i = 0; i < 12; ++i)
        hall.add("sea", "Home waters", entry(100 + i, 500, i, QString::number(i)));
    // Below the tenth place, 102, so it gets no rank and add() gives 0, as it does for a loss; it
    // still counts as sailed and won.
    EXPECT_EQ(hall.add("sea", "Home waters", entry(100.5, 500, 20, "too low")), 0);
    for (Outcome cause : {Outcome::LostReputation, Outcome::LostWreck, Outcome::LostWreck, Outcome::LostFuel})
        EXPECT_EQ(hall.add("sea", "Home waters", RecordEntry::fromVoyage(loss(cause), "Ines", at(30))), 0);

    const SeaRecords &sea = *hall.sea("sea");
    EXPECT_EQ(ids(hall, "sea"), QStringList({"11", "10", "9", "8", "7", "6", "5", "4", "3", "2"}));
    // 12 wins, the one too low and 4 losses.
    EXPECT_EQ(sea.counts.sailed, 17);
    EXPECT_EQ(sea.counts.of(Outcome::Won), 13);
    EXPECT_EQ(sea.counts.of(Outcome::LostReputation), 1);
    EXPECT_EQ(sea.counts.of(Outcome::LostWreck), 2);
    EXPECT_EQ(sea.counts.of(Outcome::LostFuel), 1);
}

TEST(HallOfFame, AnswersBestAverageEverWonAndReplaysPerSea)
{
    HallOfFame hall;
    hall.add("lost only", "Reef", RecordEntry::fromVoyage(loss(Outcome::LostFuel), "Ines", at(0)));
    RecordEntry withReplay = entry(104, 700, 1, "r");
    withReplay.replay = "voyage-0001.svr";
    hall.add("won", "Bay", withReplay);
    hall.add("won", "Bay", entry(111.25, 700, 2, "best"));

    EXPECT_EQ(hall.bestAverage("won"), 111.25);
    EXPECT_EQ(hall.bestAverage("lost only"), std::nullopt);
    EXPECT_EQ(hall.bestAverage("never sailed"), std::nullopt);
    EXPECT_TRUE(hall.everWon("won"));
    EXPECT_FALSE(hall.everWon("lost only"));
    EXPECT_FALSE(hall.everWon("never sailed"));
    // The win without a replay adds no empty name to the list.
    EXPECT_EQ(hall.replayNames(), QStringList{"voyage-0001.svr"});
}

TEST(HallOfFame, AnEntryIsRenamedByItsIdOnly)
{
    HallOfFame hall;
    // Both entries have the player Ines, so a rename that went by name would change the other one
    // too.
    hall.add("sea", "Bay", entry(110, 500, 0, "mine"));
    hall.add("sea", "Bay", entry(120, 500, 1, "theirs"));
    EXPECT_TRUE(hall.rename("mine", "Captain Ines"));
    EXPECT_FALSE(hall.rename("gone", "Nobody"));
    EXPECT_EQ(hall.sea("sea")->best[1].player, "Captain Ines");
    EXPECT_EQ(hall.sea("sea")->best[0].player, "Ines");
    EXPECT_EQ(hall.find("mine")->rank, 2);
}

TEST(RecordsFile, EveryFieldSurvivesTheFile)
{
    HallOfFame hall;
    // Values that a rounded number, an unescaped quote or a time cut to whole seconds would lose:
    // nine decimals, 1e-7, negative money, 123 milliseconds.
    RecordEntry e = entry(101.123456789, 1234, 7, "id-1");
    e.reputation = -12.5;
    e.money = -3;
    e.hull = 0.1;
    e.fuel = 1e-7;
    e.player = QString::fromUtf8("Zoë \"Ø\" Ørsted, Käpt'n");
    e.replay = "voyage 7.svr";
    e.time = QDateTime::fromMSecsSinceEpoch(1779026400123, Qt::UTC);
    hall.add(QString(128, 'k'), QString::fromUtf8("Mer d'Iroise — \u00e9t\u00e9"), e);
    hall.add("other", "Bay", RecordEntry::fromVoyage(loss(Outcome::LostWreck), "", at(3)));

    const RecordsDocument read = parseRecords(serializeRecords(hall));
    EXPECT_TRUE(read.isRecords);
    EXPECT_EQ(read.version, kRecordsVersion);
    EXPECT_EQ(read.skipped, 0);
    EXPECT_EQ(read.hall, hall);
}

// A locale of the C library where a comma is the decimal point, made with
// localedef into folder; false when this machine cannot make one.
bool makeCommaLocale(const QString &folder)
{
    QProcess localedef;
    localedef.start("localedef", {"-i", "de_DE", "-f", "UTF-8", folder + "/de_DE.UTF-8"});
    // The exit code is left out because localedef can write its output and still return non-zero
    // for warnings; what decides is whether the locale exists on disk.
    return localedef.waitForFinished(60000) && localedef.exitStatus() == QProcess::NormalExit &&
           QFile::exists(folder + "/de_DE.UTF-8");
}

TEST(RecordsFile, BytesDoNotDependOnTheLocale)
{
    HallOfFame hall;
    hall.add("sea", QString::fromUtf8("Straße"), entry(1234567.125, 99999, 5, "x"));
    hall.add("sea", "Bay", RecordEntry::fromVoyage(loss(Outcome::LostReputation), "Ines", at(6)));
    const QByteArray inC = serializeRecords(hall);

    QTemporaryDir locales;
    const bool cLibrary = makeCommaLocale(locales.path());
    const QByteArray oldPath = qgetenv("LOCPATH");
    // Copied at once, because a later setlocale() may overwrite the returned text.
    const std::string oldLocale = std::setlocale(LC_ALL, nullptr);
    // Must come before setlocale(), which looks up the new locale through LOCPATH.
    qputenv("LOCPATH", QFile::encodeName(locales.path()));
    if (cLibrary)
        std::setlocale(LC_ALL, "de_DE.UTF-8");
    // Takes the present default, so it has to be made before the next line changes it.
    const QLocale oldDefault;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    char printed[16];
    // Shows whether the C library switched: 1,5 and not 1.5.
    std::snprintf(printed, sizeof printed, "%.1f", 1.5);

    // Both directions run while German is in force: writing the hall, and reading bytes written
    // before the switch.
    const QByteArray inGerman = serializeRecords(hall);
    const RecordsDocument readInGerman = parseRecords(inC);

    QLocale::setDefault(oldDefault);
    std::setlocale(LC_ALL, oldLocale.c_str());
    qputenv("LOCPATH", oldPath);

    EXPECT_EQ(QLocale(QLocale::German).toString(1.5), "1,5");
    if (cLibrary)
        EXPECT_STREQ(printed, "1,5") << "the C library's locale was not switched";
    else
        std::printf("localedef cannot make de_DE.UTF-8 here: only Qt's locale was switched\n");
    EXPECT_EQ(inGerman, inC);
    EXPECT_EQ(readInGerman.hall, hall);
    EXPECT_TRUE(inC.contains("1234567.125")) << inC.toStdString();
}

TEST(PlayerName, IsTheFullNameBeforeTheFirstCommaElseTheLogin)
{
    // Spaces around the name are cut before it is judged empty: " , Room 4" has one space before
    // the comma, and gives the login.
    const struct {
        const char *gecos, *login, *name;
    } accounts[] = {
        {"Ines Duarte,Room 4,555-0100,,", "ines", "Ines Duarte"},
        {"  Zo\xc3\xab Ørsted  ", "zoe", "Zo\xc3\xab Ørsted"},
        {",,,", "ines", "ines"},
        {"", "ines", "ines"},
        {" , Room 4", "ines", "ines"},
    };
    for (const auto &a : accounts)
        EXPECT_EQ(playerNameOf(a.gecos, a.login), QString::fromUtf8(a.name)) << a.gecos;
    EXPECT_FALSE(defaultPlayerName().isEmpty());
}

}  // namespace
