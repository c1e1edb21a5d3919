// The editor's proof of a sea: the captain sails it on a worker, the panel
// shows the chart checker's figures, and a change of the sea cancels a
// proof under way so that nothing of it is shown or kept.
#include "captain/proof_figures.h"
#include "charts/sea_survey.h"
#include "editor/proof_panel.h"
#include "rules/medal_words.h"
#include "testkit.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

Chart chartFrom(const QByteArray &bytes)
{
    Chart chart;
    chart.load(bytes);
    return chart;
}

SeaDescription homeWaters()
{
    Chart chart;
    chart.loadFile(shippedChartPath());
    return describeMap(chart, 0);
}

SeaDescription oneIsland()
{
    SeaDescription sea;
    sea.name = "Alone";
    sea.islands = {{50, 50}};
    return sea;
}

// Serves events until `done`: the proof's figures arrive by queued calls.
// The cap only keeps a broken proof from hanging the run.
void serveUntil(const std::function<bool()> &done)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < 600000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

// What a stopped proof may still have queued is delivered now, if ever.
void serveWhatIsQueued()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

QString shown(ProofPanel &panel, const char *name)
{
    return panel.findChild<QLabel *>(name)->text();
}

void expectSameFigures(const SeaFigures &a, const SeaFigures &b)
{
    EXPECT_EQ(a.seeds, b.seeds);
    EXPECT_EQ(a.wins, b.wins);
    EXPECT_EQ(a.medianTicks, b.medianTicks);
    EXPECT_EQ(a.fuelMargin, b.fuelMargin);
    EXPECT_EQ(a.hullMargin, b.hullMargin);
    EXPECT_EQ(a.commonLoss, b.commonLoss);
}

TEST(SeaProof, AOneIslandSeaIsWonOnNoSeedAndSaysSo)
{
    const SeaDescription sea = oneIsland();
    // The survey's warning the editor lists beside it.
    SeaTrial trial(chartFrom(chartOf(sea)));
    const SeaSurvey survey = surveySea(trial.freshSea(0));
    ASSERT_FALSE(survey.notes.empty());
    EXPECT_EQ(survey.notes.front().kind, SurveyNote::Kind::FewIslands);

    ProofPanel panel;
    QSignalSpy proved(&panel, &ProofPanel::proved);
    panel.prove(sea);
    serveUntil([&] { return !proved.isEmpty(); });
    ASSERT_EQ(proved.size(), 1);
    ASSERT_TRUE(panel.result());
    EXPECT_EQ(panel.result()->figures.wins, 0);
    EXPECT_EQ(panel.result()->figures.seeds, 20);
    EXPECT_EQ(panel.result()->figures.commonLoss, Finish());  // out of time: no second port pays
    EXPECT_EQ(panel.result()->marks, 5);
    EXPECT_EQ(shown(panel, "winsLabel"), "0 of 20");
    EXPECT_EQ(shown(panel, "medianLabel"), "-");
    EXPECT_EQ(shown(panel, "lossLabel"), "Out of time");
    EXPECT_EQ(shown(panel, "difficultyLabel"), "17.00");
    EXPECT_EQ(panel.result()->medals, MedalTimes{}) << "a sea never won earns bronze only";
    EXPECT_EQ(shown(panel, "medalsLabel"), "-");
    EXPECT_TRUE(shown(panel, "proofNoteLabel").startsWith("Not proved")) << qPrintable(shown(panel, "proofNoteLabel"));
    EXPECT_FALSE(panel.isProving());
}

TEST(SeaProof, HomeWatersCopyGivesTheShippedFigures)
{
    Chart shipped;
    shipped.loadFile(shippedChartPath());
    const std::optional<int> shippedMarks = shipped.mapDifficulty(0);
    const MedalTimes shippedMedals = shipped.mapMedalTimes(0);
    SeaTrial trial(std::move(shipped));
    const SeaFigures expected = trial.prove(0, 1, 20);
    const ProofFigures text = proofFigures(expected);

    ProofPanel panel;
    QSignalSpy proved(&panel, &ProofPanel::proved);
    panel.prove(homeWaters());
    serveUntil([&] { return !proved.isEmpty(); });
    ASSERT_TRUE(panel.result());
    expectSameFigures(panel.result()->figures, expected);
    EXPECT_EQ(panel.result()->difficulty, difficultyOf(expected));
    EXPECT_EQ(panel.result()->marks, shippedMarks.value_or(-1));
    // The copy's medals are the shipped sea's, as Save keeps them with it.
    EXPECT_TRUE(shippedMedals.isProved());
    EXPECT_EQ(panel.result()->medals, shippedMedals);
    EXPECT_EQ(shown(panel, "medalsLabel"), medalTimesLine(shippedMedals));
    EXPECT_EQ(shown(panel, "winsLabel"), QString("%1 of 20").arg(expected.wins));
    EXPECT_EQ(shown(panel, "medianLabel").toStdString(), text.medianTicks);
    EXPECT_EQ(shown(panel, "fuelLabel").toStdString(), text.leastFuel);
    EXPECT_EQ(shown(panel, "hullLabel").toStdString(), text.leastHull);
    EXPECT_EQ(shown(panel, "difficultyLabel").toStdString(), text.difficulty);
    EXPECT_EQ(panel.findChild<QProgressBar *>("proofProgress")->value(), 20);
}

TEST(SeaProof, ARenamedSeaKeepsItsProof)
{
    ProofPanel panel;
    QSignalSpy proved(&panel, &ProofPanel::proved);
    panel.setSea(oneIsland());
    panel.prove(oneIsland());
    serveUntil([&] { return !proved.isEmpty(); });
    ASSERT_TRUE(panel.result());
    SeaDescription renamed = oneIsland();
    renamed.name += " renamed";
    panel.setSea(renamed);
    EXPECT_TRUE(panel.result()) << "once thrown away with the old name";
    EXPECT_EQ(shown(panel, "winsLabel"), "0 of 20");
    // Moving an island after the rename is a new sea again.
    renamed.islands.front().x += 10;
    panel.setSea(renamed);
    EXPECT_FALSE(panel.result());
}

TEST(SeaProof, AChangeDuringAProofCancelsIt)
{
    ProofPanel panel;
    QSignalSpy proved(&panel, &ProofPanel::proved);
    auto *progress = panel.findChild<QProgressBar *>("proofProgress");
    panel.prove(oneIsland());
    // Under way: the first seed has been sailed.
    serveUntil([&] { return progress->value() > 0; });
    ASSERT_TRUE(panel.isProving());
    panel.setSea(oneIsland());  // the same sea: no change
    EXPECT_TRUE(panel.isProving());

    SeaDescription changed = oneIsland();
    changed.islands.push_back({150, 50});
    panel.setSea(changed);
    EXPECT_FALSE(panel.isProving());  // the worker is stopped and joined
    serveWhatIsQueued();
    EXPECT_TRUE(proved.isEmpty());
    EXPECT_FALSE(panel.result());
    EXPECT_EQ(progress->value(), 0);
    EXPECT_EQ(shown(panel, "winsLabel"), "");

    // The next proof shows the changed sea's figures alone.
    panel.prove(changed);
    serveUntil([&] { return !proved.isEmpty(); });
    serveWhatIsQueued();
    ASSERT_EQ(proved.size(), 1);
    SeaTrial trial(chartFrom(chartOf(changed)));
    expectSameFigures(panel.result()->figures, trial.prove(0, 1, 20));
}

TEST(SeaProof, AStoppedProofDeliversNothingItHadQueued)
{
    // The worker has sailed every seed and queued its progress and figures
    // when the proof is stopped: none of it arrives.
    SeaProof proof;
    QSignalSpy progressed(&proof, &SeaProof::progressed);
    QSignalSpy finished(&proof, &SeaProof::finished);
    proof.start(homeWaters());
    proof.waitForWorker();
    EXPECT_TRUE(proof.isRunning());  // its figures are not yet delivered
    proof.cancel();
    EXPECT_FALSE(proof.isRunning());
    serveWhatIsQueued();
    EXPECT_TRUE(progressed.isEmpty());
    EXPECT_TRUE(finished.isEmpty());

    // Started again, it delivers every seed's progress and its figures once.
    proof.start(homeWaters());
    serveUntil([&] { return !finished.isEmpty(); });
    serveWhatIsQueued();
    EXPECT_EQ(progressed.size(), 20);
    EXPECT_EQ(progressed.back().front().toInt(), 20);
    EXPECT_EQ(finished.size(), 1);
    EXPECT_FALSE(proof.isRunning());
}

TEST(SeaProof, ASeaThatCannotBeBuiltFailsWithItsReason)
{
    SeaDescription sea = oneIsland();
    sea.clouds = 1000000;  // more than a sea holds
    SeaProof proof;
    QSignalSpy finished(&proof, &SeaProof::finished);
    QSignalSpy failed(&proof, &SeaProof::failed);
    proof.start(sea);
    serveUntil([&] { return !failed.isEmpty() || !finished.isEmpty(); });
    ASSERT_EQ(failed.size(), 1);
    EXPECT_TRUE(failed.front().front().toString().contains("clouds")) << qPrintable(failed.front().front().toString());
    EXPECT_TRUE(finished.isEmpty());
    EXPECT_FALSE(proof.isRunning());
}

}  // namespace
