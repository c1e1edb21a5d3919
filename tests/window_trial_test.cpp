// A trial sail of a sea being made: the player steers it in the window,
// shown as a trial, and whether it is won or lost it leaves the hall of
// fame's records, the voyages kept and the voyage to resume exactly as they
// were, gives no hints, and gives the helm back and calls its editor back
// once.
#include "captain/captain.h"
#include "charts/sea_description.h"
#include "rules/hint_cues.h"
#include "storage/record_store.h"
#include "storage/voyage_file.h"
#include "testkit.h"
#include "window_kit.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QStatusBar>

namespace {

SeaDescription homeWatersCopy()
{
    Chart chart;
    chart.loadFile(shippedChartPath());
    return describeMap(chart, 0);
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sails the trial to its end: the captain's hands win it; an empty tank at sea loses it.
void endTrial(MainWindow &w, bool win)
{
    auto &voyage = const_cast<Voyage &>(w.voyage());
    if (!win) {
        voyage.world().ship->fuel = 0;
        voyage.setSail();
        voyage.world().ship->inPort = false;
        w.onGameTick();
        return;
    }
    Captain captain(voyage, voyage);
    for (int t = 0; t < 20000 && voyage.isUnderWay(); ++t) {
        captain.act();
        w.onGameTick();
    }
}

TEST(Trial, AWonOrLostTrialLeavesTheRecordsAndTheVoyageToResumeAndCallsBackOnce)
{
    for (const bool win : {true, false}) {
        SCOPED_TRACE(win ? "won" : "lost");
        QTemporaryDir data;
        {
            // A voyage of the player's lost on the same sea (the trial's content is
            // the home waters'): never won, so a first voyage's hints are due.
            RecordStore records(data.path());
            records.load();
            VoyageEnd lost;
            lost.outcome = Outcome::LostFuel;
            lost.average = 40;
            lost.ticksSailed = 900;
            records.add(seaHash(homeWatersCopy()), "Home waters", lost, "Ann", QDateTime::currentDateTimeUtc(), {});
        }
        const QString recordsPath = QDir(data.path()).filePath("records.json");
        int backs = 0;
        MainWindow w(testWindow(data));
        DialogAnswerer answerer;
        answerer.answers = {QMessageBox::Yes};  // abandon the touched voyage for the trial
        showAndWait(w);
        part<QTimer>(w, "gameTimer")->stop();  // the test's own ticks
        QTest::keyClick(w.focusWidget(), Qt::Key_Up);
        w.onGameTick();
        const QString left = w.voyageFile();
        ASSERT_FALSE(left.isEmpty());

        w.statusBar()->clearMessage();  // the player's first hint has had its time
        w.sailTrial(homeWatersCopy(), [&backs] { ++backs; });
        ASSERT_TRUE(isHeldBy(w, "trial"));
        EXPECT_EQ(answerer.seen, QStringList{"Abandon this voyage and sail a trial of your sea?"});
        EXPECT_EQ(w.resumableFile(), left);  // the player's voyage, kept to resume
        EXPECT_EQ(w.voyage().recorder(), nullptr);
        EXPECT_TRUE(part<QLabel>(w, "statusLabel")->text().contains("Trial"));
        const QByteArray records = contentsOf(recordsPath);
        ASSERT_FALSE(records.isEmpty());
        const QStringList voyages = QDir(data.filePath("voyages")).entryList(QDir::Files);

        // No hint in a trial, not even the first voyage's first.
        QStringList shown;
        const auto logged =
            QObject::connect(w.statusBar(), &QStatusBar::messageChanged, w.statusBar(), [&shown](const QString &text) {
                if (!text.isEmpty())
                    shown << text;
            });
        part<QTimer>(w, "gameTimer")->stop();
        w.onGameTick();
        QTest::keyClick(w.focusWidget(), Qt::Key_Up);  // the player's command in the trial
        endTrial(w, win);
        ASSERT_TRUE(waitFor([&] { return isHeldBy(w, "player") && backs > 0; }));
        QCoreApplication::processEvents();
        QObject::disconnect(logged);
        EXPECT_TRUE(shown.filter(QRegularExpression("^Hint:|dock at")).isEmpty()) << qPrintable(shown.join("|"));

        EXPECT_EQ(backs, 1);
        const QString outcome = win ? "You are winner!" : "You lost this game!";
        EXPECT_EQ(answerer.seen, QStringList({"Abandon this voyage and sail a trial of your sea?", outcome}));
        EXPECT_EQ(contentsOf(recordsPath), records) << "the hall is as it was";
        EXPECT_EQ(QDir(data.filePath("voyages")).entryList(QDir::Files), voyages) << "nothing written";
        EXPECT_FALSE(QFile::exists(data.filePath("career.json"))) << "a trial of the home waters wins no medal";
        EXPECT_EQ(w.resumableFile(), left);
        EXPECT_FALSE(QSettings(data.filePath("settings.ini"), QSettings::IniFormat).value("hints/won").toBool())
            << "a trial's win is not the player's first";
        // The player's voyage on the chosen sea, not touched yet, with its hints again.
        EXPECT_EQ(w.voyage().map(), 0);
        EXPECT_TRUE(w.helm().keepsVoyage());
        EXPECT_TRUE(w.voyageFile().isEmpty());
        w.onGameTick();
        EXPECT_EQ(w.statusBar()->currentMessage(), hintText(Hint::SetSail, w.voyage().world()));
    }
}

TEST(Trial, ASeaThatCannotBeBuiltIsToldAndTheEditorCalledBack)
{
    QTemporaryDir data;
    int backs = 0;
    MainWindow w(testWindow(data));
    DialogAnswerer answerer;
    showAndWait(w);
    SeaDescription sea = homeWatersCopy();
    sea.clouds = 1000000;  // more than a sea holds
    w.sailTrial(sea, [&backs] { ++backs; });
    ASSERT_TRUE(waitFor([&] { return backs > 0; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(backs, 1);
    ASSERT_EQ(answerer.seen.size(), 1);
    EXPECT_TRUE(answerer.seen[0].contains("clouds")) << qPrintable(answerer.seen[0]);
    EXPECT_TRUE(isHeldBy(w, "player"));
    EXPECT_TRUE(w.voyage().hasSea());
    EXPECT_EQ(w.voyage().sea().name, "Home waters");
}

TEST(Trial, ItsEndGivesTheHelmBackToTheHolderBeforeItFromItsStart)
{
    // The editor may be opened over the demo or a replay; a trial sailed from
    // it ends in the same holder, from its start, not in a voyage of the player's.
    RecordedGame recorded(21, 400);
    for (const char *holder : {"player", "demo", "replay"}) {
        SCOPED_TRACE(holder);
        QTemporaryDir data;
        QDir(data.path()).mkpath("voyages");
        const QString kept = QDir(data.filePath("voyages")).filePath("20261201-000000-000-0001.voyage");
        QFile file(kept);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(serializeVoyage(recorded.log()));
        file.close();
        MainWindow w(testWindow(data));
        DialogAnswerer answerer;
        showAndWait(w);
        if (std::string(holder) == "demo")
            part<QAction>(w, "demoAction")->trigger();
        else if (std::string(holder) == "replay")
            w.watchVoyage(kept);
        ASSERT_TRUE(isHeldBy(w, holder));
        int backs = 0;
        w.sailTrial(homeWatersCopy(), [&backs] { ++backs; });
        ASSERT_TRUE(isHeldBy(w, "trial"));
        w.stopWatching();  // Escape
        ASSERT_TRUE(waitFor([&] { return backs > 0; }));
        EXPECT_TRUE(isHeldBy(w, holder));
        EXPECT_EQ(backs, 1);
        EXPECT_EQ(w.voyage().world().ship->ticksSailed, 0) << "from its start";
        EXPECT_TRUE(answerer.seen.isEmpty());
    }
}

}  // namespace
