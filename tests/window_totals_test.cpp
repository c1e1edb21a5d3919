// The totals in the window: each voyage the player finishes leaves its
// summary, a watched one leaves none, Game > Totals shows them while the
// sea waits, and a broken summaries file is told with the records.
#include "shell/main_window.h"
#include "shell/totals_dialog.h"
#include "shell/totals_plots.h"
#include "storage/sailed_store.h"
#include "window_kit.h"

#include <QDir>
#include <QStatusBar>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

std::vector<SailedVoyage> sailedIn(const QTemporaryDir &data)
{
    SailedStore store(data.path());
    store.load();
    return store.voyages();
}

TEST(WindowTotals, ThePlayersVoyageLeavesItsSummaryAndWatchingItAgainLeavesNone)
{
    QTemporaryDir data;
    MainWindow w(testWindow(data));
    showAndWait(w);
    QString seaKey;
    {
        DialogAnswerer answerer;
        answerer.answers = {QMessageBox::Ok, QMessageBox::Yes};  // the loss, then a new game
        seaKey = w.voyage().seaKey();
        setSailDry(w);
        w.onGameTick();
        ASSERT_EQ(answerer.seen, (QStringList{"You lost this game!", "Play new game?"}));
    }
    std::vector<SailedVoyage> sailed = sailedIn(data);
    ASSERT_EQ(sailed.size(), 1u);
    EXPECT_EQ(sailed[0].seaKey, seaKey);
    EXPECT_EQ(sailed[0].end.outcome, Outcome::LostFuel);

    {
        // A won voyage watched to its end.
        DialogAnswerer answerer;
        w.watchVoyage(QStringLiteral(SORVANE_SOURCE_DIR "/tests/replays/map00.voyage"));
        ASSERT_TRUE(isHeldBy(w, "replay"));
        part<QAction>(w, "jumpAction")->trigger();
        EXPECT_TRUE(w.statusBar()->currentMessage().contains("You are winner!"))
            << w.statusBar()->currentMessage().toStdString();
    }
    sailed = sailedIn(data);
    EXPECT_EQ(sailed.size(), 1u) << "a replay is not the player's voyage";

    // Game > Totals counts it, and the sea waits while the totals are read.
    int shownSailed = -1;
    QTimer::singleShot(0, &w, [&] {
        auto *totals = qobject_cast<TotalsDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(totals, nullptr);
        EXPECT_TRUE(w.isWaiting());
        shownSailed = part<QTableWidget>(*totals, "totalsTable")->item(TotalsDialog::SailedRow, 0)->text().toInt();
        totals->reject();
    });
    part<QAction>(w, "totalsAction")->trigger();
    EXPECT_EQ(shownSailed, 1);
}

TEST(WindowTotals, BrokenSummariesAreMovedAsideAndToldWithTheRecordsInOneBox)
{
    QTemporaryDir data;
    for (const char *name : {"records.json", "sailed.json"}) {
        QFile broken(data.filePath(name));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("{\"format\": ");
    }
    DialogAnswerer answerer;
    MainWindow w(testWindow(data));
    showAndWait(w);
    ASSERT_EQ(answerer.seen.size(), 1);
    for (const char *aside : {"records.json.broken-", "sailed.json.broken-"})
        EXPECT_TRUE(answerer.seen[0].contains("moved aside to \u2068" + data.filePath(aside)))
            << aside << ": " << answerer.seen[0].toStdString();
    EXPECT_EQ(QDir(data.path()).entryList({"sailed.json.broken-*"}).size(), 1);
    EXPECT_TRUE(sailedIn(data).empty());
}

TEST(WindowTotals, PlotsBeforeTheFirstVoyageWriteNoDateOnTheirTimeAxis)
{
    // An empty plot still spans a day: the epoch's, which no player sailed.
    const VoyageTotals none = totalsOf({});
    const QLocale locale(QLocale::English);
    for (const LinePlot &plot : {bestTimesPlot(none, locale), weeklyWinsPlot(none, locale)}) {
        SCOPED_TRACE(plot.title.toStdString());
        const LinePlot::Range days = plot.xRange();
        for (const double day : {days.lo, (days.lo + days.hi) / 2, days.hi})
            EXPECT_EQ(plot.xText(day), QString()) << day;
    }
}

}  // namespace
