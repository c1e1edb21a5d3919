#pragma once
// The main window: its controls and timers, wired to the voyage. Each
// handler keeps its name and forwards in one guarded line.
#include "display/surface.h"
#include "rules/game_view.h"
#include "rules/voyage.h"

#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <memory>

class TFrameTimer;
class TGauge;
class TPanel;
class TSeaView;
class TSpeedLever;

class TF_Ship : public QWidget, public IGameView {
    Q_OBJECT
public:
    // chartPath: where the chart is read from; the folder of the program by default.
    explicit TF_Ship(const QString &chartPath = {});
    ~TF_Ship() override;

    TVoyage &Voyage() { return *voyage_; }
    bool Initialized() const { return initialized_; }
    const TSurface *BackSurface() const { return back_.get(); }

    // The controls, named as the game's code refers to them.
    QTimer *tmGame;
    TPanel *Panel3, *edPort, *Panel4, *Panel2, *Panel1;
    QToolButton *edFuel, *SpeedButton2, *SpeedButton1;
    QLabel *lbHull, *Label2, *edMoney, *Label1, *Label3, *Label4, *Label5, *Label6, *Label7, *lbX, *lbY;
    TGauge *edMood, *edHull;
    TSpeedLever *edSpeed;
    TSeaView *DXDraw1;
    TFrameTimer *DXTimer1;

    // Handlers.
    void FormCreate();
    void FormDestroy();
    void DXDraw1Initialize();
    void DXDraw1Finalize();
    void DXDraw1MouseMove(int x, int y);
    void DXTimer1Timer();
    void tmGameTimer();
    void Panel1MouseDown(TPanel *sender);
    void Panel1MouseUp();
    void edSpeedChange();
    void SpeedButton1Click();
    void edFuelClick();
    void SpeedButton2Click();

    // IGameView
    void ShowMoney(int money) override;
    void EnablePort(bool enabled) override;
    void SetMood(int progress) override;
    void SetHull(int progress) override;
    void SetRepairPrice(int price) override;
    void ShowMessage(const QString &text) override;
    bool AskYesNo(const QString &question) override;
    void SetGameTimer(bool on) override;
    void SetFrameTimer(bool on) override;
    void CloseWindow() override;
    bool Closing() const override;
    void DrawFrame() override;
    void ProcessEvents() override;
    void Pause(int milliseconds) override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void CreateControls();
    void ConnectEvents();
    void SetUpDrawingArea();
    bool Guard(const std::function<void()> &handler);

    QString chartPath_;
    std::unique_ptr<TVoyage> voyage_;
    std::unique_ptr<TSurface> back_;
    bool shown_ = false, initialized_ = false, closing_ = false;
};
