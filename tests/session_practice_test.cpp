// Seeking and practice in the voyage's session, without a window: a seek
// and a practice's past sail in silence (not a sound nor a box reaches the
// window, where watching the same ticks sounds every docking), and Take the
// Helm Here hands the helm to a practice standing where the replay stood.
#include "testkit.h"

#include "rules/player_commands.h"
#include "session/session_view.h"
#include "session/voyage_session.h"
#include "storage/record_store.h"
#include "storage/voyage_file.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A window that counts what would be heard or read; its hands give the
// commands to the session's voyage, as the board's do.
class CountingView : public SessionView, public PlayerCommands {
public:
    int sounds = 0, boxes = 0;
    Voyage *voyage = nullptr;

    bool guard(const std::function<void()> &handler) override
    {
        handler();
        return true;
    }
    PlayerCommands &hands() override { return *this; }
    bool confirm(const QString &) override { return false; }
    void warn(const QString &) override { ++boxes; }
    void say(const QString &) override {}
    void unsay(const QString &, int) override {}
    void sailChosenSea() override {}
    void helmChanged() override {}
    void helmLetGo(const Helmsman &) override {}
    void helmTaken(Helmsman &) override {}
    void ticked() override {}
    void showMoney(int) override {}
    void enablePortPanel(bool) override {}
    void showReputation(int) override {}
    void showHull(int) override {}
    void showRepairPrice(int) override {}
    void showMessage(const QString &) override { ++boxes; }
    bool askYesNo(const QString &) override { return false; }
    void showOutcome(const VoyageEnd &) override { ++boxes; }
    void play(Sound, double) override { ++sounds; }
    void runGameTimer(bool) override {}
    void runFrameTimer(bool) override {}
    void closeWindow() override {}
    bool isClosing() const override { return false; }
    void drawFrame() override {}
    void processEvents() override {}
    void waitBetweenHelmSteps(int) override {}
    void turnHelm(int step) override { voyage->turnHelm(step); }
    void setSpeed(int position) override { voyage->setSpeed(position); }
    void setSail() override { voyage->setSail(); }
    void buyFuel() override { voyage->buyFuel(); }
    void repairShip() override { voyage->repairShip(); }
};

TEST(SessionPractice, SeeksAndThePracticesPastSailInSilence)
{
    const VoyageLog log = readVoyageFile(QStringLiteral(SORVANE_SOURCE_DIR "/tests/replays/map02.voyage"));
    const int tick = log.lastTick() - 1;  // every docking but the winning one behind
    // Watching those ticks sounds each docking.
    RecorderView heard;
    {
        Voyage voyage(heard, ImageList::loadGamePictures());
        Resail resail(voyage, log, voyage);
        resail.begin();
        resail.sailTo(tick);
    }
    ASSERT_FALSE(heard.sounds.empty());

    QTemporaryDir folder;
    CountingView view;
    QSettings settings(folder.filePath("settings.conf"), QSettings::IniFormat);
    RecordStore records(folder.path());
    VoyageSession session(view, ImageList::loadGamePictures(), records, settings, folder.filePath("voyages"));
    view.voyage = &session.voyage();
    session.watch(log, false);
    HelmTimeline *timeline = session.helm().timeline();
    ASSERT_NE(timeline, nullptr);
    const int before = view.sounds;  // the replay's start may sound; its seeks may not
    timeline->seek(tick);
    EXPECT_EQ(timeline->tick(), tick);
    timeline->seek(10);
    timeline->seek(tick);
    EXPECT_EQ(view.sounds, before);
    EXPECT_EQ(view.boxes, 0);

    ASSERT_TRUE(session.helm().canTakeTheHelmHere());
    session.takeTheHelmHere();
    EXPECT_STREQ(session.helm().name(), "practice");
    EXPECT_EQ(session.voyage().world().ship->ticksSailed, tick);
    EXPECT_EQ(view.sounds, before) << "the practice's past sails again in silence";
    EXPECT_EQ(view.boxes, 0);
    EXPECT_FALSE(session.isHushed());
}

}  // namespace
