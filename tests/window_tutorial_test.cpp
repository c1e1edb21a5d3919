// Help > Tutorial in the real window: each step's line shows in the status
// bar (and reaches a listener) when the player's act completes the step
// before it, from setting sail to the win; a win, or leaving it halfway in
// any way, gives the helm back to the player's sea, and the tutorial's
// voyage is never written, never in the hall and never the voyage to resume.
#include "captain/captain.h"
#include "rules/tutorial_steps.h"
#include "session/tutorial_at_helm.h"
#include "shell/board.h"
#include "shell/speed_lever.h"
#include "shell/spoken_news.h"
#include "testkit.h"
#include "window_kit.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStatusBar>

namespace {

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList voyagesIn(const QTemporaryDir &data)
{
    return QDir(data.filePath("voyages")).entryList(QDir::Files);
}

struct TutorialWindow : ::testing::Test {
    QTemporaryDir data;
    MainWindow w{testWindow(data)};
    DialogAnswerer answerer;
    QString left;  // the player's voyage under way as the tutorial began

    void SetUp() override
    {
        showAndWait(w);
        part<QTimer>(w, "gameTimer")->stop();  // the test's own ticks
        w.spokenNews().assumeListener(true);
        QTest::keyClick(lever(), Qt::Key_Up);  // the player's voyage, touched: kept to resume
        w.onGameTick();
        left = w.voyageFile();
        ASSERT_FALSE(left.isEmpty());
        answerer.answers = {QMessageBox::Yes};  // abandon it for the tutorial
        part<QAction>(w, "tutorialAction")->trigger();
        ASSERT_TRUE(isHeldBy(w, "tutorial"));
        part<QTimer>(w, "gameTimer")->stop();
        ASSERT_EQ(answerer.seen, QStringList{"Abandon this voyage and sail the tutorial?"});
        activate(w);  // offscreen, the closed box gives the activation back to nobody
    }
    SpeedLever *lever() { return part<SpeedLever>(w, "speedLever"); }
    Ship &ship() { return *w.voyage().world().ship; }
    // The line the step stands at shows, and is what a listener heard last.
    void expectLine(TutorialStep step)
    {
        const QString line = tutorialText(step);
        EXPECT_EQ(w.statusBar()->currentMessage().toStdString(), line.toStdString());
        EXPECT_EQ(w.spokenNews().lastSpoken().toStdString(), line.toStdString());
    }
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            w.onGameTick();
    }
    void steerRight()
    {
        // Released once the press has its step: the helm's loop serves events.
        QTimer::singleShot(0, lever(), [this] { QTest::keyRelease(lever(), Qt::Key_D); });
        QTest::keyPress(lever(), Qt::Key_D);
    }
};

TEST_F(TutorialWindow, EveryStepWaitsForThePlayersActFromSettingSailToTheWin)
{
    const QByteArray records = contentsOf(QDir(data.path()).filePath("records.json"));
    const QStringList voyages = voyagesIn(data);
    EXPECT_EQ(w.voyage().lastStart(), tutorialStart());
    EXPECT_TRUE(part<QLabel>(w, "statusLabel")->text().contains("Tutorial"));
    EXPECT_EQ(w.voyage().recorder(), nullptr);
    expectLine(TutorialStep::SetSail);
    ticks(5);
    expectLine(TutorialStep::SetSail);  // waiting costs the sea nothing: it sails on

    QTest::keyClick(lever(), Qt::Key_G);
    ticks(1);
    expectLine(TutorialStep::Steer);
    steerRight();
    EXPECT_LT(ship().heading, 0);
    ticks(1);
    expectLine(TutorialStep::Dock);
    ship().x = 130;  // onto the first port, as if sailed there
    ship().y = 68;
    ticks(1);
    ASSERT_EQ(ship().portsDocked, 1);
    expectLine(TutorialStep::BuyFuel);
    QTest::keyClick(lever(), Qt::Key_F);
    expectLine(TutorialStep::Repair);
    QTest::keyClick(lever(), Qt::Key_R);
    expectLine(TutorialStep::WatchAverage);
    for (int t = 0; t < 200 && w.statusBar()->currentMessage() == tutorialText(TutorialStep::WatchAverage); ++t)
        w.onGameTick();
    expectLine(TutorialStep::KeepOutOfClouds);
    QTest::keyClick(lever(), Qt::Key_G);
    ticks(kTutorialClearTicks + 1);
    expectLine(TutorialStep::Win);
    EXPECT_TRUE(answerer.seen.size() == 1) << qPrintable(answerer.seen.join('|'));  // no box on the way

    // The captain's hands sail it to its win from here.
    auto &voyage = const_cast<Voyage &>(w.voyage());
    Captain captain(voyage, voyage);
    for (int t = 0; t < 5000 && voyage.isUnderWay(); ++t) {
        captain.act();
        w.onGameTick();
    }
    ASSERT_TRUE(waitFor([&] { return isHeldBy(w, "player"); }));
    EXPECT_EQ(answerer.seen, QStringList({"Abandon this voyage and sail the tutorial?", "You are winner!"}))
        << "told in its box, and no one asked for another";
    EXPECT_EQ(w.statusBar()->currentMessage(), tutorialText(TutorialStep::Done));
    EXPECT_EQ(contentsOf(QDir(data.path()).filePath("records.json")), records) << "the hall is as it was";
    EXPECT_EQ(voyagesIn(data), voyages) << "nothing written";
    EXPECT_EQ(w.resumableFile(), left);
    EXPECT_FALSE(QSettings(data.filePath("settings.ini"), QSettings::IniFormat).value("hints/won").toBool())
        << "the tutorial's win is not the player's first";
    EXPECT_TRUE(w.helm().keepsVoyage());
    EXPECT_EQ(w.voyage().sea().name, "Home waters");
}

TEST_F(TutorialWindow, LeftHalfwayItsLineGoesAndNothingOfItIsKept)
{
    // The tutorial of this fixture is halfway: docked, its fuel bought.
    QTest::keyClick(lever(), Qt::Key_G);
    ship().x = 130;
    ship().y = 68;
    ticks(1);
    QTest::keyClick(lever(), Qt::Key_F);
    expectLine(TutorialStep::Repair);
    const QByteArray records = contentsOf(QDir(data.path()).filePath("records.json"));
    const QStringList voyages = voyagesIn(data);
    ASSERT_TRUE(voyages.contains(QFileInfo(left).fileName()));

    // The other ways out are the helm table's; Escape leaves here, and the
    // player's new voyage sails on with no line of the tutorial's.
    QTest::keyClick(lever(), Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return isHeldBy(w, "player"); }));
    EXPECT_TRUE(w.statusBar()->currentMessage().isEmpty() || !w.statusBar()->currentMessage().startsWith("Tutorial"))
        << qPrintable(w.statusBar()->currentMessage());
    EXPECT_FALSE(part<QLabel>(w, "statusLabel")->text().contains("Tutorial"));
    EXPECT_EQ(w.voyage().sea().name, "Home waters");
    part<QTimer>(w, "gameTimer")->stop();
    QTest::keyClick(lever(), Qt::Key_R);  // the player's own port, told nothing of a tutorial
    ticks(3);
    EXPECT_FALSE(w.statusBar()->currentMessage().startsWith("Tutorial"));
    EXPECT_EQ(contentsOf(QDir(data.path()).filePath("records.json")), records);
    EXPECT_EQ(w.resumableFile(), left);
    EXPECT_EQ(answerer.seen, QStringList{"Abandon this voyage and sail the tutorial?"});
}

}  // namespace
