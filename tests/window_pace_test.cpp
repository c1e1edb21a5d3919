// Fast sailing: Space held or Game > Fast Sailing runs the game timer four
// times as fast, never behind a box, and the voyage sailed so is the same
// voyage: its file re-sails to the hashes it was sailed to.
#include "display/image_list.h"
#include "shell/board.h"
#include "shell/main_window.h"
#include "shell/speed_lever.h"
#include "storage/voyage_check.h"
#include "storage/voyage_file.h"
#include "window_kit.h"

#include <QDir>
#include <QLabel>
#include <QTest>
#include <deque>
#include <map>

namespace {

constexpr int kFastMs = kTickIntervalMs / kFastSailingFactor;

void sendSpace(QWidget *to, QEvent::Type type, bool autoRepeat = false)
{
    QKeyEvent key(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), autoRepeat);
    QApplication::sendEvent(to, &key);
}

using PaceFixture = WindowFixture;

TEST_F(PaceFixture, TheTickComesEveryFiftyMillisecondsWhileSpaceIsHeldOrFastSailingIsChecked)
{
    QTimer *timer = part<QTimer>(w, "gameTimer");
    QAction *fast = part<QAction>(w, "fastAction");
    QLabel *status = part<QLabel>(w, "statusLabel");
    QWidget *lever = w.board().speedLever();
    const QString fastWord = QString::fromUtf8("Fast 4\u00d7");
    struct Step {
        const char *what;
        std::function<void()> act;
        int interval;
    };
    const Step steps[] = {
        {"at the start", [] {}, kTickIntervalMs},
        {"Space pressed", [&] { sendSpace(lever, QEvent::KeyPress); }, kFastMs},
        {"Space repeating",
         [&] {
             sendSpace(lever, QEvent::KeyRelease, true);
             sendSpace(lever, QEvent::KeyPress, true);
         },
         kFastMs},
        {"Space released", [&] { sendSpace(lever, QEvent::KeyRelease); }, kTickIntervalMs},
        {"X checks Fast Sailing", [&] { QTest::keyClick(lever, Qt::Key_X); }, kFastMs},
        {"Space pressed and released while checked",
         [&] {
             sendSpace(lever, QEvent::KeyPress);
             sendSpace(lever, QEvent::KeyRelease);
         },
         kFastMs},
        {"the menu unchecks it", [&] { fast->trigger(); }, kTickIntervalMs},
        {"Space with Shift", [&] { QTest::keyPress(lever, Qt::Key_Space, Qt::ShiftModifier); }, kFastMs},
        {"the window left while Space is down",
         [&] {
             QEvent leave(QEvent::WindowDeactivate);
             QApplication::sendEvent(&w, &leave);
         },
         kTickIntervalMs},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(timer->interval(), step.interval);
        EXPECT_TRUE(timer->isActive()) << "the sea sails on";
        EXPECT_EQ(status->text().contains(fastWord), step.interval == kFastMs) << status->text().toStdString();
    }
    EXPECT_FALSE(fast->isChecked());
}

TEST(FastSailing, NoFastTickBehindABoxAndSpaceIsLetGoOfThere)
{
    struct Case {
        const char *what;
        bool bySpace;       // else by the menu
        bool portBox;       // a port's refusal, the tick going on behind it; else How to Play
        int intervalAfter;  // once the box is closed
    };
    const Case cases[] = {
        {"Space held, a port's box", true, true, kTickIntervalMs},
        {"Space held, How to Play", true, false, kTickIntervalMs},
        {"Fast Sailing, a port's box", false, true, kFastMs},
        {"Fast Sailing, How to Play", false, false, kFastMs},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir data;
        MainWindow w(testWindow(data));
        showAndWait(w);
        QTimer *timer = part<QTimer>(w, "gameTimer");
        w.voyage().world().ship->money = 0;  // Buy fuel is refused in a box
        if (c.bySpace)
            sendSpace(w.board().speedLever(), QEvent::KeyPress);
        else
            part<QAction>(w, "fastAction")->trigger();
        ASSERT_EQ(timer->interval(), kFastMs);
        bool seen = false, activeBehind = false;
        int intervalBehind = 0;
        DialogAnswerer answerer;
        answerer.closeWhen = [&] {
            seen = true;
            activeBehind = timer->isActive();
            intervalBehind = timer->interval();
            return true;
        };
        if (c.portBox)
            w.buyFuel();
        else
            w.showHelp();
        ASSERT_TRUE(seen);
        EXPECT_EQ(activeBehind, c.portBox) << "the sea sails on behind a port's box only";
        if (c.portBox) {
            EXPECT_EQ(intervalBehind, kTickIntervalMs) << "and at its own pace";
        }
        EXPECT_TRUE(waitFor([&] { return !w.isWaiting(); }));
        EXPECT_EQ(timer->interval(), c.intervalAfter);
        EXPECT_TRUE(timer->isActive());
        // Space went up while the box had the keyboard: its release reaches the box.
        sendSpace(w.board().speedLever(), QEvent::KeyRelease);
    }
}

// Acts on the voyage as its ticks come, from a timer of the test's own:
// the acts are placed by tick, however fast the ticks run.
class TickScript : public QObject {
public:
    struct Act {
        int tick;
        std::function<void()> act;
    };
    TickScript(MainWindow &w, std::deque<Act> acts) : w_(w), acts_(std::move(acts))
    {
        poll_.setInterval(1);
        connect(&poll_, &QTimer::timeout, this, [this] { poll(); });
        poll_.start();
    }
    bool done() const { return acts_.empty(); }
    std::map<int, int> intervalAt;  // the game timer's interval as each tick was seen

private:
    void poll()
    {
        const int tick = w_.voyage().world().ship->ticksSailed;
        intervalAt.emplace(tick, part<QTimer>(w_, "gameTimer")->interval());
        while (!acts_.empty() && acts_.front().tick <= tick) {
            const Act next = acts_.front();
            acts_.pop_front();
            // From a timer of its own: a held helm key serves the events
            // until its release, and a timer never fires inside its own call.
            QTimer::singleShot(0, this, next.act);
        }
    }

    MainWindow &w_;
    std::deque<Act> acts_;
    QTimer poll_;
};

TEST(FastSailing, AVoyageSailedPartlyFastReSailsToTheSameHashes)
{
    QTemporaryDir data;
    QString file;
    std::uint64_t left = 0;
    std::map<int, int> intervalAt;
    {
        MainWindow w(testWindow(data, 31));
        showAndWait(w);
        QWidget *lever = w.board().speedLever();
        const auto press = [lever](Qt::Key key) { return [lever, key] { QTest::keyPress(lever, key); }; };
        const auto release = [lever](Qt::Key key) { return [lever, key] { QTest::keyRelease(lever, key); }; };
        TickScript script(w, {
                                 {2, press(Qt::Key_G)},
                                 {3, [lever] { sendSpace(lever, QEvent::KeyPress); }},
                                 {6, press(Qt::Key_D)},
                                 {14, release(Qt::Key_D)},
                                 {16, [lever] { QTest::keyClick(lever, Qt::Key_Up); }},
                                 {20, [lever] { sendSpace(lever, QEvent::KeyRelease); }},
                                 {23, [lever] { QTest::keyClick(lever, Qt::Key_X); }},
                                 {26, press(Qt::Key_A)},
                                 {34, release(Qt::Key_A)},
                                 {36, [lever] { QTest::keyClick(lever, Qt::Key_Down); }},
                                 {40, [lever] { QTest::keyClick(lever, Qt::Key_X); }},
                                 {43, [] {}},
                             });
        ASSERT_TRUE(waitFor([&] { return script.done(); }));
        intervalAt = script.intervalAt;
        file = w.voyageFile();
        w.close();
        left = stateHash(w.voyage().world());
    }
    // Sailed fast while Space or Fast Sailing said so, at the game's pace else.
    for (const auto &[from, to, interval] :
         {std::tuple{0, 2, kTickIntervalMs}, std::tuple{5, 19, kFastMs}, std::tuple{21, 22, kTickIntervalMs},
          std::tuple{25, 39, kFastMs}, std::tuple{41, 42, kTickIntervalMs}})
        for (int tick = from; tick <= to; ++tick)
            if (intervalAt.count(tick)) {
                EXPECT_EQ(intervalAt[tick], interval) << "tick " << tick;
            }
    const QString path = QDir(data.filePath("voyages")).filePath(file);
    const VoyageCheck check = checkVoyageFile(path, ImageList::loadGamePictures());
    EXPECT_TRUE(check.fits) << check.line.toStdString();
    const VoyageLog log = readVoyageFile(path);
    ASSERT_FALSE(log.events.empty());
    EXPECT_EQ(log.events.back().hash, left) << "the file ends where the voyage was left";
    int helmSteps = 0;
    for (const VoyageEvent &e : log.events)
        helmSteps += e.kind == VoyageEvent::Kind::Helm;
    EXPECT_GE(helmSteps, 16) << "both helm keys turned the ship";
}

}  // namespace
