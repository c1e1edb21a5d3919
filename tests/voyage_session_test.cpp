// The voyage's session without a window: the one hand-over, the voyage
// left under way kept to resume, what each holder answers at the end of a
// game, and the game timer following the sea's waiting.
#include "testkit.h"

#include "rules/player_commands.h"
#include "session/demo_at_helm.h"
#include "session/player_at_helm.h"
#include "session/session_view.h"
#include "session/trial_at_helm.h"
#include "session/voyage_session.h"
#include "storage/record_store.h"
#include "storage/voyage_file.h"
#include "storage/voyage_writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace {

const std::string kChart = chartXml(isleXml(50, 50) + isleXml(200, 50) + isleXml(300, 300), "", "0");
// Home ringed by rocks: whichever way the ship sails, it is heard hitting one.
const std::string kRockyChart =
    chartXml(isleXml(50, 50) + isleXml(300, 300),
             rockXml(90, 50, 20, 1) + rockXml(10, 50, 20, 1) + rockXml(50, 90, 20, 1) + rockXml(50, 10, 20, 1), "0");

// A window in words: what the session asks of it, in order.
class FakeView : public SessionView, public PlayerCommands {
public:
    QStringList log;
    std::deque<bool> confirms;  // answers to "Abandon …?"; none left: No
    bool newGameAnswer = false;
    std::function<void()> seaChosen;  // how the chosen sea is set; by default kChart

    bool guard(const std::function<void()> &handler) override
    {
        handler();
        return true;
    }
    PlayerCommands &hands() override { return *this; }
    bool confirm(const QString &question) override
    {
        log << "confirm " + question;
        if (confirms.empty())
            return false;
        const bool yes = confirms.front();
        confirms.pop_front();
        return yes;
    }
    void warn(const QString &text) override { log << "warn " + text; }
    void say(const QString &text) override { log << "say " + text; }
    void unsay(const QString &text, int) override { log << "unsay " + text; }
    void sailChosenSea() override { log << "sea chosen"; }
    void helmChanged() override {}
    void helmLetGo(const Helmsman &next) override { log << QString("window lets go for ") + next.name(); }
    void helmTaken(Helmsman &holder) override { log << QString("window takes ") + holder.name(); }
    void ticked() override {}

    void showMoney(int) override {}
    void enablePortPanel(bool) override {}
    void showReputation(int) override {}
    void showHull(int) override {}
    void showRepairPrice(int) override {}
    void showMessage(const QString &text) override { log << "message " + text; }
    bool askYesNo(const QString &question) override
    {
        log << "ask " + question;
        return newGameAnswer;
    }
    void showOutcome(const VoyageEnd &end) override { log << "outcome " + end.sentence; }
    void play(Sound, double) override { log << "sound"; }
    void runGameTimer(bool) override { log << "window's game timer"; }  // the session's own: never asked
    void runFrameTimer(bool) override {}
    void closeWindow() override { log << "window closes"; }
    bool isClosing() const override { return false; }
    void drawFrame() override {}
    void processEvents() override {}
    void waitBetweenHelmSteps(int) override {}

    void turnHelm(int) override {}
    void setSpeed(int) override {}
    void setSail() override {}
    void buyFuel() override {}
    void repairShip() override {}
};

// A holder that says when it takes the helm, lets go of it and hears of a new game.
class SpyHelm : public VoyagePausingHelmsman {
public:
    SpyHelm(HelmDeck &deck, QStringList &log, const char *name, bool keeps = false)
        : VoyagePausingHelmsman(deck), log_(log), name_(name), keeps_(keeps)
    {
    }
    ~SpyHelm() override { log_ << QString("lets go ") + name_; }
    void take() override { log_ << QString("takes ") + name_; }
    const char *name() const override { return name_; }
    bool takesPlayersCommands() const override { return keeps_; }
    bool keepsVoyage() const override { return keeps_; }
    QString abandonQuestion() const override { return QString("Abandon this voyage for ") + name_ + "?"; }
    void newGameBegun() override { log_ << QString("new game for ") + name_; }
    void escape() override {}
    QStringList statusWords() const override { return {}; }

private:
    QStringList &log_;
    const char *name_;
    bool keeps_;
};

struct SessionFixture {
    QTemporaryDir folder;
    FakeView view;
    QSettings settings{folder.filePath("settings.conf"), QSettings::IniFormat};
    RecordStore records{folder.path()};
    VoyageSession session{view, ImageList::loadGamePictures(), records, settings, folder.filePath("voyages")};

    // The sea of kChart (or another) set for the next holder.
    std::function<void()> chartSea(const std::string &chart = kChart)
    {
        return [this, chart] {
            session.voyage().loadChartBytes(QByteArray::fromStdString(chart));
            session.voyage().start(0, 7);
        };
    }
    void sailAsPlayer() { session.handTheHelmTo(std::make_unique<PlayerAtHelm>(session.deck(), records), chartSea()); }
    void giveCommand() { session.voyage().setSpeed(3); }
    Ship &ship() { return *VoyageTestAccess::world(session.voyage()).ship; }
    // Sails dry at sea: the game is lost at the next tick, and "Play new game?" asked.
    void loseNextTick()
    {
        ship().fuel = 0;
        ship().inPort = false;
    }
};

TEST(VoyageSession, TheOldHolderLetsGoBeforeTheNewSeaIsSetAndTheNewHolderTakes)
{
    SessionFixture f;
    f.session.handTheHelmTo(std::make_unique<SpyHelm>(f.session.deck(), f.view.log, "first"));
    f.view.log.clear();
    f.session.handTheHelmTo(std::make_unique<SpyHelm>(f.session.deck(), f.view.log, "second"),
                            [&] { f.view.log << "sea set"; });
    // What the window built for the old holder goes before it: nothing is left that could call it.
    EXPECT_EQ(f.view.log, (QStringList{"window lets go for second", "lets go first", "sea set", "takes second",
                                       "window takes second"}));
    EXPECT_STREQ(f.session.helm().name(), "second");
}

TEST(VoyageSession, AVoyageLeftUnderWayIsKeptToResumeOnlyWhenItHoldsAPlayersCommand)
{
    struct Case {
        const char *what;
        bool keeps;    // the holder's voyage is written
        bool command;  // a command was given
        bool kept;     // the voyage is the one to resume once left
    };
    for (const Case c :
         {Case{"the player's, commanded", true, true, true}, Case{"the player's, untouched", true, false, false},
          Case{"not written, commanded", false, true, false}}) {
        SCOPED_TRACE(c.what);
        SessionFixture f;
        f.session.handTheHelmTo(std::make_unique<SpyHelm>(f.session.deck(), f.view.log, "sailing", c.keeps),
                                f.chartSea());
        if (c.command)
            f.giveCommand();
        EXPECT_EQ(f.session.hasPlayersCommand(), c.kept);
        f.view.confirms = {true};
        EXPECT_TRUE(f.session.offerTheHelmTo(std::make_unique<SpyHelm>(f.session.deck(), f.view.log, "next")));
        // Asked only when there is something to lose, and in the next holder's words.
        EXPECT_EQ(f.view.log.contains("confirm Abandon this voyage for next?"), c.kept);
        const QString file = f.session.resumableFile();
        EXPECT_EQ(!file.isEmpty(), c.kept);
        if (c.kept) {
            EXPECT_TRUE(QFile::exists(QDir(f.session.voyagesFolder()).filePath(file)));
        }
    }
}

TEST(VoyageSession, ANoToTheAbandonQuestionKeepsTheVoyageAndItsHolder)
{
    SessionFixture f;
    f.sailAsPlayer();
    f.giveCommand();
    const int tick = f.ship().ticksSailed;
    f.view.confirms = {false};
    EXPECT_FALSE(f.session.offerTheHelmTo(std::make_unique<SpyHelm>(f.session.deck(), f.view.log, "next")));
    EXPECT_STREQ(f.session.helm().name(), "player");
    EXPECT_TRUE(f.session.hasPlayersCommand());
    EXPECT_EQ(f.ship().ticksSailed, tick);
    EXPECT_TRUE(f.session.resumableFile().isEmpty());
    // The player's own question comes from their holder, resuming or not.
    f.view.confirms = {false, false};
    f.session.newVoyage();
    f.session.startDemo();
    EXPECT_TRUE(f.view.log.contains("confirm Abandon this voyage and start a new one?"));
    EXPECT_TRUE(f.view.log.contains("confirm Abandon this voyage and let the captain sail a demo?"));
    EXPECT_STREQ(f.session.helm().name(), "player");
}

TEST(VoyageSession, EachHolderAnswersTheEndOfAGameItsOwnWay)
{
    struct Case {
        const char *holder;
        bool asked;        // "Play new game?" reaches the window
        bool newGame;      // the answer
        bool closes;       // the window closes on No
        const char *then;  // who holds the helm once the events are served
    };
    for (const Case c : {Case{"player", true, false, true, "player"}, Case{"demo", false, true, false, "demo"},
                         Case{"trial", false, false, false, "player"}}) {
        SCOPED_TRACE(c.holder);
        SessionFixture f;
        std::unique_ptr<Helmsman> holder;
        if (QString(c.holder) == "player")
            holder = std::make_unique<PlayerAtHelm>(f.session.deck(), f.records);
        else if (QString(c.holder) == "demo")
            holder = std::make_unique<DemoAtHelm>(f.session.deck());
        else
            holder = std::make_unique<TrialAtHelm>(f.session.deck(), nullptr, nullptr);
        f.session.handTheHelmTo(std::move(holder), f.chartSea());
        f.view.newGameAnswer = false;
        f.loseNextTick();
        f.view.log.clear();
        f.session.tick();
        EXPECT_TRUE(f.view.log.contains("outcome You lost this game!"));
        EXPECT_EQ(f.view.log.contains("ask Play new game?"), c.asked);
        EXPECT_EQ(f.view.log.contains("window closes"), c.closes);
        EXPECT_EQ(f.ship().ticks == 800, c.newGame);  // a new game's head start
        QCoreApplication::processEvents();
        EXPECT_STREQ(f.session.helm().name(), c.then);
        EXPECT_FALSE(f.view.log.contains("window's game timer"));
    }
}

TEST(VoyageSession, AHolderHearsOfANewGameAfterTheTickThatBeganIt)
{
    SessionFixture f;
    f.session.handTheHelmTo(std::make_unique<SpyHelm>(f.session.deck(), f.view.log, "spy", true), f.chartSea());
    f.session.tick();
    EXPECT_FALSE(f.view.log.contains("new game for spy"));
    f.view.newGameAnswer = true;
    f.loseNextTick();
    f.session.tick();
    EXPECT_EQ(f.view.log.filter("new game for spy").size(), 1);
    EXPECT_LT(f.view.log.indexOf("ask Play new game?"), f.view.log.indexOf("new game for spy"));
    f.session.tick();
    EXPECT_EQ(f.view.log.filter("new game for spy").size(), 1);
}

TEST(VoyageSession, AResumeSailsThePastInSilenceOrForgetsAVoyageThatNoLongerSailsSo)
{
    for (const bool tampered : {false, true}) {
        SCOPED_TRACE(tampered ? "a hash that differs" : "as written");
        SessionFixture f;
        f.session.handTheHelmTo(std::make_unique<PlayerAtHelm>(f.session.deck(), f.records), f.chartSea(kRockyChart));
        f.giveCommand();
        f.session.voyage().setSail();
        for (int i = 0; i < 3 * kCheckEveryTicks; ++i)
            f.session.tick();
        ASSERT_TRUE(f.view.log.contains("sound"));  // the past had something to hear
        const std::uint64_t left = stateHash(VoyageTestAccess::world(f.session.voyage()));
        f.session.handTheHelmTo(std::make_unique<SpyHelm>(f.session.deck(), f.view.log, "between"));
        const QString name = f.session.resumableFile();
        ASSERT_FALSE(name.isEmpty());
        VoyageLog log = readVoyageFile(QDir(f.session.voyagesFolder()).filePath(name));
        if (tampered) {
            auto check = std::find_if(log.events.begin(), log.events.end(),
                                      [](const VoyageEvent &e) { return e.kind == VoyageEvent::Kind::Check; });
            ASSERT_NE(check, log.events.end());
            check->hash ^= 1;
        }
        f.view.log.clear();
        QString why;
        const VoyageSession::Resumed resumed = f.session.resume(name, log, &why);
        // Neither a sound nor a box of the past, whatever the outcome.
        EXPECT_FALSE(f.view.log.contains("sound"));
        EXPECT_TRUE(f.view.log.filter("message").isEmpty());
        if (tampered) {
            EXPECT_EQ(resumed, VoyageSession::Resumed::Desynced);
            EXPECT_FALSE(why.isEmpty());
            EXPECT_TRUE(f.session.resumableFile().isEmpty());
            EXPECT_TRUE(f.session.writer().currentFile().isEmpty());
        } else {
            EXPECT_EQ(resumed, VoyageSession::Resumed::Yes);
            EXPECT_TRUE(why.isEmpty());
            EXPECT_STREQ(f.session.helm().name(), "player");
            EXPECT_TRUE(f.session.voyage().isPaused());                               // handed back paused
            EXPECT_EQ(stateHash(VoyageTestAccess::world(f.session.voyage())), left);  // where it was left
            EXPECT_EQ(f.session.writer().currentFile(), name);
            EXPECT_FALSE(f.session.isHushed());
        }
    }
}

TEST(VoyageSession, TheGameTimerRunsOnlyWhileTheRulesWantItAndTheSeaDoesNotWait)
{
    SessionFixture f;
    EXPECT_FALSE(f.session.isGameTimerRunning());  // no sea yet
    f.sailAsPlayer();
    ASSERT_TRUE(f.session.isGameTimerRunning());
    f.session.setWaiting(true);
    EXPECT_FALSE(f.session.isGameTimerRunning());
    EXPECT_TRUE(f.session.isWaiting());
    f.session.setWaiting(false);
    EXPECT_TRUE(f.session.isGameTimerRunning());
    // Fast sailing changes the pace, never whether it ticks.
    f.session.setTickInterval(50);
    EXPECT_TRUE(f.session.isGameTimerRunning());
    EXPECT_EQ(f.session.tickInterval(), 50);
    // While waiting, a new holder's voyage does not start ticking either.
    f.session.setWaiting(true);
    f.sailAsPlayer();
    EXPECT_FALSE(f.session.isGameTimerRunning());
    f.session.setWaiting(false);
    EXPECT_TRUE(f.session.isGameTimerRunning());
    f.session.end();
    EXPECT_FALSE(f.session.isGameTimerRunning());
}

}  // namespace
