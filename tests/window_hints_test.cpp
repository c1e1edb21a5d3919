// The window's hints for a first voyage: in the status bar, in order and
// never twice, for the player's voyages only, while Show Hints is on and
// until the player's first win; and the outcome box's second line.
#include "rules/hint_cues.h"
#include "shell/board.h"
#include "shell/helm_note.h"
#include "shell/sea_view.h"
#include "storage/record_store.h"
#include "window_kit.h"

#include <QSettings>
#include <QStatusBar>
#include <cmath>

namespace {

// Every message the status bar showed, in order.
struct StatusLog {
    QStringList shown;
    explicit StatusLog(MainWindow &w)
    {
        QObject::connect(w.statusBar(), &QStatusBar::messageChanged, w.statusBar(), [this](const QString &text) {
            if (!text.isEmpty())
                shown << text;
        });
    }
    int count(const QString &text) const { return int(shown.count(text)); }
};

QString hintOf(const MainWindow &w, Hint hint)
{
    return hintText(hint, w.voyage().world());
}

TEST(WindowHints, AFirstVoyageShowsItsHintsInOrderAndNeverTwice)
{
    QTemporaryDir data;
    MainWindow w{testWindow(data)};
    StatusLog log(w);
    showAndWait(w);
    EXPECT_TRUE(part<QAction>(w, "hintsAction")->isChecked());  // a new player's
    Ship *ship = w.voyage().world().ship;
    ship->speed = 0;
    ship->fuel = 500;

    w.onGameTick();
    ASSERT_EQ(log.shown, QStringList{hintOf(w, Hint::SetSail)});
    for (int i = 0; i < kShortStayTicks + 1; ++i)
        w.onGameTick();
    EXPECT_EQ(log.shown.back(), hintOf(w, Hint::LongStay));

    // Docking at the chart's second port on a low average: the rule, with the figures.
    w.setSail();
    EXPECT_TRUE(w.statusBar()->currentMessage().isEmpty());  // the port's hint is done with
    const SeaObject &port = *w.voyage().world().objects[1];
    ship->x = port.x;
    ship->y = port.y;
    ship->reputation = 0;
    w.onGameTick();
    ASSERT_TRUE(w.voyage().isUnderWay());
    EXPECT_EQ(log.shown.back(), QString::fromUtf8("Average 0.3 \u2014 dock at 100+ to win: full speed, sound hull."));
    for (int i = 0; i < 100; ++i)
        w.onGameTick();
    for (const QString &text : log.shown)
        EXPECT_EQ(log.count(text), 1) << qPrintable(text);

    // Show Hints off: the hint goes, and no other comes; remembered.
    part<QAction>(w, "hintsAction")->trigger();
    EXPECT_TRUE(w.statusBar()->currentMessage().isEmpty());
    EXPECT_FALSE(QSettings(data.filePath("settings.ini"), QSettings::IniFormat).value("hints/on").toBool());
}

TEST(WindowHints, NoneOverAnotherMessageNorForTheDemoNorAfterAWin)
{
    QTemporaryDir data;
    {
        // A kept win: no hints for this player any more.
        QSettings settings(data.filePath("settings.ini"), QSettings::IniFormat);
        settings.setValue("hints/won", true);
    }
    MainWindow w{testWindow(data)};
    StatusLog log(w);
    showAndWait(w);
    for (int i = 0; i < 5; ++i)
        w.onGameTick();
    EXPECT_TRUE(log.shown.isEmpty()) << qPrintable(log.shown.join('|'));

    // A win the hall of fame kept from before there were hints counts too.
    QTemporaryDir veteran;
    {
        RecordStore store(veteran.path());
        store.load();
        VoyageEnd won;
        won.sentence = "You are winner!";
        won.average = 104;
        won.ticksSailed = 2000;
        store.add("any sea", "Home waters", won, "Captain", QDateTime::currentDateTimeUtc(), QString());
    }
    MainWindow old{testWindow(veteran)};
    StatusLog oldLog(old);
    showAndWait(old);
    for (int i = 0; i < 5; ++i)
        old.onGameTick();
    EXPECT_TRUE(oldLog.shown.isEmpty()) << qPrintable(oldLog.shown.join('|'));

    QTemporaryDir fresh;
    MainWindow demo{testWindow(fresh)};
    StatusLog demoLog(demo);
    showAndWait(demo);
    part<QAction>(demo, "demoAction")->trigger();
    ASSERT_TRUE(isHeldBy(demo, "demo"));
    for (int i = 0; i < 100; ++i)
        demo.onGameTick();
    for (Hint h : {Hint::SetSail, Hint::LongStay, Hint::Docked, Hint::Rock, Hint::Cloud, Hint::FuelLow, Hint::Arrows})
        EXPECT_EQ(demoLog.count(hintOf(demo, h)), 0);

    QTemporaryDir busy;
    MainWindow offered{testWindow(busy)};
    showAndWait(offered);
    offered.newVoyage();                           // hints afresh, whatever the ticks of the set-up told
    offered.statusBar()->showMessage("a notice");  // an offer to resume, say
    offered.onGameTick();
    EXPECT_EQ(offered.statusBar()->currentMessage(), "a notice");
    offered.statusBar()->clearMessage();
    offered.onGameTick();
    EXPECT_EQ(offered.statusBar()->currentMessage(), hintOf(offered, Hint::SetSail));  // it waited its turn
}

TEST(WindowHints, TheOutcomeBoxSaysWhyUnderItsSentence)
{
    QTemporaryDir data;
    MainWindow w{testWindow(data)};
    showAndWait(w);
    DialogAnswerer answerer;
    Ship *ship = w.voyage().world().ship;
    ship->reputation = 0;
    ship->ticks = 999;
    ship->ticksSailed = 5 * 59;
    setSailDry(w);
    w.onGameTick();
    ASSERT_EQ(answerer.seen, (QStringList{"You lost this game!", "Play new game?"}));
    EXPECT_EQ(answerer.details.value(0).toStdString(),
              "The tank ran dry at sea. Average 0.1, new ports: 0, time: 0:59.");
}

TEST_F(WindowFixture, EveryHintFitsTheStatusBarBesideTheSeasNameEvenFortyPercentLonger)
{
    const QFontMetrics metrics(w.statusBar()->font());
    ship->reputation = -99.5 * ship->ticks;  // the widest average
    w.onGameTick();                          // ... beside it, always in sight
    QCoreApplication::processEvents();       // the bar laid out with the average's words, not before them
    const int room = w.statusBar()->width() - part<QLabel>(w, "statusLabel")->width() -
                     part<QLabel>(w, "averageLabel")->width() - 20;
    auto *note = part<HelmNote>(w, "helmNote");
    for (Hint h : {Hint::SetSail, Hint::FuelLow, Hint::Cloud, Hint::Rock, Hint::Docked, Hint::LongStay, Hint::Arrows}) {
        const QString text = hintOf(w, h);
        EXPECT_LE(metrics.horizontalAdvance(text), room) << qPrintable(text);
        // Forty percent longer, a hint the bar cannot hold is shown whole beside the helm.
        const QString longer = text + QString(int(std::ceil(text.size() * 0.4)), QChar('e'));
        if (metrics.horizontalAdvance(longer) <= room)
            continue;
        w.statusBar()->showMessage(longer, 1000);
        note->showIfCut(longer, 1000);
        EXPECT_TRUE(note->isVisible()) << qPrintable(text);
        EXPECT_EQ(note->text(), longer);
        EXPECT_LE(note->heightForWidth(note->width()), note->height()) << "every line of it shows";
    }
}

TEST(WindowHints, ClearSeaIsOffByDefaultAndRemembered)
{
    QTemporaryDir data;
    {
        MainWindow w{testWindow(data)};
        showAndWait(w);
        EXPECT_FALSE(w.backSurface()->clearSea);
        part<QAction>(w, "clearSeaAction")->trigger();
        EXPECT_TRUE(w.backSurface()->clearSea);
    }
    MainWindow again{testWindow(data)};
    showAndWait(again);
    EXPECT_TRUE(part<QAction>(again, "clearSeaAction")->isChecked());
    EXPECT_TRUE(again.backSurface()->clearSea);
}

}  // namespace
