// The golden replays: on each shipped sea one of the reference captain's
// wins, recorded (tools/make_golden_replays). Every build sails each again
// and must find the same win at the same tick with the same hashes: the
// strongest check that the rules still sail as they did.
#include "storage/voyage_check.h"
#include "storage/voyage_file.h"
#include "testkit.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

QDir replays()
{
    return QDir(QStringLiteral(SORVANE_SOURCE_DIR "/tests/replays"));
}

TEST(GoldenReplays, EveryShippedSeaHasOne)
{
    VoyageFixture f;
    f.voyage.loadChart(shippedChartPath());
    QStringList expected;
    for (int map = 0; map < f.voyage.mapCount(); ++map)
        expected << QString("map%1.voyage").arg(map, 2, 10, QLatin1Char('0'));
    EXPECT_EQ(replays().entryList({"*.voyage"}, QDir::Files, QDir::Name), expected);
}

TEST(GoldenReplays, EachSailsAgainToTheSameWin)
{
    for (const QString &name : replays().entryList({"*.voyage"}, QDir::Files, QDir::Name)) {
        const QString path = replays().filePath(name);
        const VoyageLog log = readVoyageFile(path);
        ASSERT_NE(log.end(), nullptr) << name.toStdString();
        const VoyageCheck check = checkVoyageFile(path, ImageList::loadGamePictures());
        EXPECT_TRUE(check.fits) << name.toStdString() << ": " << check.line.toStdString();
        EXPECT_EQ(
            check.line,
            QString("ok: won at tick %1, hash %2").arg(log.end()->tick).arg(log.end()->hash, 16, 16, QLatin1Char('0')))
            << name.toStdString();
    }
}

}  // namespace
