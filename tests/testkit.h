#pragma once
// Test doubles and fixtures: a recording stand-in for the window that
// answers dialogs from a script, and small charts built in memory.
#include "charts/level.h"
#include "rules/voyage.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <string>

class TRecorderView : public IGameView {
public:
    int money = -1, mood = 0, hull = 0, repairPrice = -1;
    bool portEnabled = true, gameTimer = false, frameTimer = false, closed = false;
    int frames = 0, pauses = 0, processed = 0;
    QStringList messages;              // every message and question, in order
    std::deque<bool> answers;          // for "Play new game?"; none left: defaultAnswer
    bool defaultAnswer = false;
    std::function<void()> onProcessEvents;  // what "the event queue" delivers

    std::vector<int> moneyShown;  // every value the money label showed

    void ShowMoney(int m) override
    {
        money = m;
        moneyShown.push_back(m);
    }
    void EnablePort(bool e) override { portEnabled = e; }
    void SetMood(int p) override { mood = p; }
    void SetHull(int p) override { hull = p; }
    void SetRepairPrice(int p) override { repairPrice = p; }
    void ShowMessage(const QString &t) override { messages << t; }
    bool AskYesNo(const QString &q) override
    {
        messages << q;
        if (answers.empty())
            return defaultAnswer;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
    void SetGameTimer(bool on) override { gameTimer = on; }
    void SetFrameTimer(bool on) override { frameTimer = on; }
    void CloseWindow() override { closed = true; }
    bool Closing() const override { return closed; }
    void DrawFrame() override { ++frames; }
    void ProcessEvents() override
    {
        ++processed;
        if (onProcessEvents)
            onProcessEvents();
    }
    void Pause(int) override { ++pauses; }
};

// A chart with one map: islands "x,y", rocks and a cloud count.
std::string ChartXml(const std::string &isles, const std::string &shelfs, const std::string &wether = "0");
std::string Isle(int x, int y);
std::string Shelf(int x, int y, int range, int damage);

// A voyage on a recorder, with the game's pictures and a chart in memory,
// started as the window starts it (seed fixed).
struct TVoyageFixture {
    TRecorderView view;
    TVoyage voyage{view, TImageList::LoadGamePictures()};
    TWorld &world = voyage.World;

    void Start(const std::string &chart, std::uint32_t seed = 1);
    TShip &ship() { return *world.Ship; }
    TMarine &item(int i) { return *(*world.Items)[std::size_t(i)]; }
    int itemCount() const { return int(world.Items->size()); }
    // Makes an object of kind k at (x, y) covering range, appended to Items.
    TMarine &Add(int kind, double x, double y, int range, double damage = 0, double penalty = 0);
};

// The message of a thrown Exception, or "" when nothing was thrown.
std::string ErrorOf(const std::function<void()> &f);
