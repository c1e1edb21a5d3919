#pragma once
// Test doubles and fixtures: a recording stand-in for the window that
// answers dialogs from a script, and small charts built in memory.
#include "base/isolated.h"
#include "charts/level.h"
#include "rules/voyage.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Outside words as the game's texts hold them (isolated), for the texts
// of errors that are kept as std::string.
inline std::string isolatedText(const std::string &words)
{
    return isolated(QString::fromStdString(words)).toStdString();
}

// What only tests do to a voyage: reach into its world and chart to set up
// a situation directly.
struct VoyageTestAccess {
    static World &world(Voyage &v) { return v.world_; }
    static Chart &chart(Voyage &v) { return v.chart_; }
};

class RecorderView : public GameView {
public:
    int money = -1, reputation = 0, hull = 0, repairPrice = -1;
    bool portEnabled = true, gameTimer = false, frameTimer = false, closed = false;
    int frames = 0, waits = 0, processed = 0;
    QStringList messages;                          // every message, outcome and question, in order
    std::vector<VoyageEnd> ends;                   // every end of a game, in order
    std::vector<std::pair<Sound, double>> sounds;  // every sound and where, in order
    std::deque<bool> answers;                      // for "Play new game?"; none left: defaultAnswer
    bool defaultAnswer = false;
    std::function<void()> onProcessEvents;  // what "the event queue" delivers

    std::vector<int> moneyShown;  // every value the money label showed

    void showMoney(int m) override
    {
        money = m;
        moneyShown.push_back(m);
    }
    void enablePortPanel(bool e) override { portEnabled = e; }
    void showReputation(int p) override { reputation = p; }
    void showHull(int p) override { hull = p; }
    void showRepairPrice(int p) override { repairPrice = p; }
    void showMessage(const QString &t) override { messages << t; }
    bool askYesNo(const QString &q) override
    {
        messages << q;
        if (answers.empty())
            return defaultAnswer;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
    void showOutcome(const VoyageEnd &end) override
    {
        ends.push_back(end);
        messages << end.sentence;
    }
    void play(Sound sound, double x) override { sounds.emplace_back(sound, x); }
    void runGameTimer(bool on) override { gameTimer = on; }
    void runFrameTimer(bool on) override { frameTimer = on; }
    void closeWindow() override { closed = true; }
    bool isClosing() const override { return closed; }
    void drawFrame() override { ++frames; }
    void processEvents() override
    {
        ++processed;
        if (onProcessEvents)
            onProcessEvents();
    }
    void waitBetweenHelmSteps(int) override { ++waits; }
};

// A chart with one map: islands "x,y", rocks and a cloud count.
std::string chartXml(const std::string &isles, const std::string &shelfs, const std::string &wether = "0");
std::string isleXml(int x, int y);
std::string rockXml(int x, int y, int range, int damage);

// The chart the game ships, in the source tree.
QString shippedChartPath();

// A voyage on a recorder, with the game's pictures and a chart in memory,
// started as the window starts it (seed fixed).
struct VoyageFixture {
    RecorderView view;
    Voyage voyage{view, ImageList::loadGamePictures()};
    World &world = VoyageTestAccess::world(voyage);

    void start(const std::string &chart, std::uint32_t seed = 1);
    // Map 0 of the shipped chart, as a plain start sails it.
    void startShippedChart(std::uint32_t seed);
    Ship &ship() { return *world.ship; }
    // An object to change as a case needs: the rules' index of what lies
    // still forgets what it knew.
    SeaObject &object(int i)
    {
        world.contacts.forget();
        return *world.objects[std::size_t(i)];
    }
    int objectCount() const { return int(world.objects.size()); }
    // Makes an object of that kind at (x, y) covering a square of that side,
    // appended to the objects.
    SeaObject &add(SeaObject::Kind kind, double x, double y, int side, double damage = 0, double penalty = 0);
};

// A seeded player on map 0 of the shipped chart, its game's log kept in
// memory: mostly it steers by eye for a port (helm steps toward it), docks,
// buys fuel and sails on; now and then it gives a random command. A game
// still under way at the end is stopped, as the window stops it at closing.
struct RecordedGame {
    VoyageFixture f;
    LogKeeper keeper;

    explicit RecordedGame(std::uint32_t seed, int ticks = 3000);
    const VoyageLog &log() const { return keeper.logs.front(); }
};

// The message of a thrown Error, or "" when nothing was thrown.
std::string errorOf(const std::function<void()> &f);

// A voyage as the game wrote it before the helm kept its pace (file format
// 1): in port, every 30 ticks, quick presses put this many helm steps into
// one tick, one way and then the other; stopped after 150 ticks, as the
// window stops a game under way when it closes.
VoyageLog quickHandsVoyage(int stepsATick);
