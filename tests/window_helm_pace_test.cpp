// Quick hands on the helm: whatever the timing of presses and releases of
// the helm keys and panels among the other commands, the helm never steps
// more often in one tick than a held one does, and every voyage the window
// writes is read again, sails again to its hashes and is proved.
#include "shell/board.h"
#include "shell/main_window.h"
#include "shell/panel.h"
#include "shell/speed_lever.h"
#include "storage/voyage_check.h"
#include "storage/voyage_file.h"
#include "window_kit.h"

#include <QDir>
#include <QTest>
#include <climits>
#include <deque>
#include <map>
#include <random>
#include <set>

namespace {

// The window with the helm's pauses on the test's clock: a pause moves the
// clock on by its length and serves what came meanwhile, at once.
class PacedWindow : public MainWindow {
public:
    using MainWindow::MainWindow;
    std::function<void(int)> onPause;

private:
    void waitBetweenHelmSteps(int milliseconds) override
    {
        if (onPause)
            onPause(milliseconds);
    }
};

// Answers every box as it opens: Yes to a question (another game), else OK.
class BoxAnswerer : public QObject {
public:
    BoxAnswerer()
    {
        timer_.setInterval(2);
        connect(&timer_, &QTimer::timeout, this, [] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (box && box->isVisible())
                box->button(box->standardButtons() & QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::Ok)->click();
        });
        timer_.start();
    }

private:
    QTimer timer_;
};

struct Act {
    int at;  // ms on the test's clock
    std::function<void()> act;
};

// One seeded run: presses and releases of the four helm keys and the two
// panels, the lever, GO, Buy fuel, Repair, pauses and a box, each 0 to 300 ms
// after the last. The game's ticks come every 200 ms while its timer runs,
// but only when no input waits: a busy queue serves the input first, so a
// tick can come late by as much as the presses keep coming.
class HelmRun {
public:
    HelmRun(PacedWindow &w, std::uint32_t seed) : w_(w), random_(seed)
    {
        timer_ = part<QTimer>(w, "gameTimer");
        timer_->setInterval(INT_MAX);  // its start and stop still say when the game ticks
        w.onPause = [this](int ms) {
            now_ += ms;
            if (now_ > end_ + kGiveUpMs && !w_.isHidden()) {
                ADD_FAILURE() << "the helm went on turning long after the last act";
                w_.close();
            }
            serve();
        };
        script();
    }

    void sail()
    {
        while (!acts_.empty()) {
            const int next = acts_.front().at;
            if (timer_->isActive() && tickDue_ >= 0 && tickDue_ < next)
                now_ = std::max(now_, tickDue_);
            else
                now_ = std::max(now_, next);
            serve();
        }
        for (int i = 0; i < 10 && timer_->isActive(); ++i) {
            now_ += kTickIntervalMs;
            tickDue_ = now_;
            serve();
        }
    }

private:
    static constexpr int kActs = 90;
    static constexpr int kGiveUpMs = 60000;

    void serve()
    {
        while (!acts_.empty() && acts_.front().at <= now_) {
            const Act act = acts_.front();
            acts_.pop_front();
            act.act();  // a press holds the helm: what follows is served from its pauses
        }
        if (!timer_->isActive()) {
            tickDue_ = -1;
        } else if (tickDue_ < 0) {
            tickDue_ = now_ + kTickIntervalMs;  // a started timer waits a whole interval
        } else if (tickDue_ <= now_) {
            tickDue_ = now_ + kTickIntervalMs;
            w_.onGameTick();
        }
    }

    int gap()
    {
        // Mostly quick, as drumming fingers are; sometimes a long hold.
        return random_() % 3 ? int(random_() % 60) : int(random_() % 301);
    }

    void script()
    {
        SpeedLever *lever = part<SpeedLever>(w_, "speedLever");
        Board &board = w_.board();
        const Qt::Key keys[] = {Qt::Key_A, Qt::Key_D, Qt::Key_Comma, Qt::Key_Period};
        Panel *panels[] = {board.helmLeft(), board.helmRight()};
        std::set<int> keysDown;
        std::set<int> panelsDown;
        int at = 0;
        for (int i = 0; i < kActs; ++i) {
            at += gap();
            const int kind = int(random_() % 20);
            std::function<void()> act;
            if (kind < 8) {
                const int k = int(random_() % 4);
                const Qt::Key key = keys[k];
                if (keysDown.count(k)) {
                    keysDown.erase(k);
                    act = [lever, key] { QTest::keyRelease(lever, key); };
                } else {
                    keysDown.insert(k);
                    act = [lever, key] { QTest::keyPress(lever, key); };
                }
            } else if (kind < 13) {
                const int p = int(random_() % 2);
                Panel *panel = panels[p];
                if (panelsDown.count(p)) {
                    panelsDown.erase(p);
                    act = [panel] { QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(5, 5)); };
                } else {
                    panelsDown.insert(p);
                    act = [panel] { QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(5, 5)); };
                }
            } else if (kind == 13) {
                act = [lever, up = bool(random_() % 2)] { QTest::keyClick(lever, up ? Qt::Key_Up : Qt::Key_Down); };
            } else if (kind == 14 || kind == 15) {
                act = [&board] { QTest::mouseClick(board.goButton(), Qt::LeftButton); };
            } else if (kind == 16) {
                act = [&board] { QTest::mouseClick(board.buyFuelButton(), Qt::LeftButton); };
            } else if (kind == 17) {
                act = [&board] { QTest::mouseClick(board.repairButton(), Qt::LeftButton); };
            } else if (kind == 18) {
                act = [this] { part<QAction>(w_, "pauseAction")->trigger(); };
            } else {
                act = [this] { part<QAction>(w_, "helpAction")->trigger(); };  // a box, opened and answered
            }
            acts_.push_back({at, act});
        }
        // Whatever is still held is let go at the end.
        for (int k : keysDown)
            acts_.push_back({at += gap(), [lever, key = keys[k]] { QTest::keyRelease(lever, key); }});
        for (int p : panelsDown)
            acts_.push_back(
                {at += gap(), [panel = panels[p]] { QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(5, 5)); }});
        end_ = at;
    }

    PacedWindow &w_;
    std::mt19937 random_;
    QTimer *timer_ = nullptr;
    std::deque<Act> acts_;
    int now_ = 0;
    int tickDue_ = -1;
    int end_ = 0;
};

TEST(HelmPace, QuickHandsOnTheHelmWriteVoyagesThatAreProved)
{
    const std::shared_ptr<const ImageList> pictures = ImageList::loadGamePictures();
    int written = 0, helmSteps = 0, fullTicks = 0;
    for (std::uint32_t seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        QTemporaryDir data;
        {
            PacedWindow w(testWindow(data, seed));
            showAndWait(w);
            BoxAnswerer answerer;
            HelmRun run(w, seed);
            run.sail();
            w.close();
        }
        const QDir voyages(data.filePath("voyages"));
        for (const QString &name : voyages.entryList({"*.voyage"}, QDir::Files)) {
            const QString path = voyages.filePath(name);
            const VoyageCheck check = checkVoyageFile(path, pictures);
            EXPECT_TRUE(check.fits) << name.toStdString() << ": " << check.line.toStdString();
            EXPECT_TRUE(check.line.startsWith("ok: ")) << check.line.toStdString();
            if (!check.fits)
                continue;
            const VoyageLog log = readVoyageFile(path);
            EXPECT_EQ(log.format, kVoyageLogFormat);
            ++written;
            std::map<int, int> stepsAt;
            for (const VoyageEvent &e : log.events)
                if (e.kind == VoyageEvent::Kind::Helm)
                    ++stepsAt[e.tick];
            for (const auto &[tick, steps] : stepsAt) {
                helmSteps += steps;
                fullTicks += steps == kMostHelmStepsATick;
            }
        }
    }
    // The runs did what they are for: voyages full of helm steps, with ticks
    // that held all the steps they may.
    EXPECT_GE(written, 24);
    EXPECT_GT(helmSteps, 24 * 20);
    EXPECT_GE(fullTicks, 10);
}

}  // namespace
