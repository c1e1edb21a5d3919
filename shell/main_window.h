#pragma once
// The main window: its controls and timers, wired to the voyage. Each
// handler is named for the act and forwards to the rules in one guarded line.
#include "display/surface.h"
#include "rules/game_view.h"
#include "rules/voyage.h"
#include "sea/frame_renderer.h"

#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <functional>
#include <memory>

class FrameTimer;
class Gauge;
class Panel;
class SeaView;
class SpeedLever;

class MainWindow : public QWidget, public GameView {
    Q_OBJECT
public:
    // chartPath: where the chart is read from (by default beside the program
    // or installed); map: the map of it to sail.
    explicit MainWindow(const QString &chartPath = {}, int map = 0);
    ~MainWindow() override;

    Voyage &voyage() { return *voyage_; }
    // The sea has been set up (successfully or not) after the first showing.
    bool isSeaReady() const { return seaReady_; }
    const Surface *backSurface() const { return back_.get(); }
    // Frames drawn and shown since start-up.
    int framesPresented() const { return framesPresented_; }

    // Handlers; each controls's objectName is its member's name without the "_".
    void loadChart();
    void clearSea();
    void startVoyage();
    void stopFrames();
    void showMousePosition(int x, int y);
    void onGameTick();
    // The frame timer's tick: a frame only when the scene changed.
    void onFrameDue();
    void holdHelm(Panel *helm);
    void releaseHelm();
    void onSpeedLeverMoved();
    void setSail();
    void buyFuel();
    void repairShip();
    // The keyboard: P and Pause; F1.
    void togglePause();
    void showHelp();

    // GameView
    void showMoney(int money) override;
    void enablePortPanel(bool enabled) override;
    void showReputation(int average) override;
    void showHull(int hull) override;
    void showRepairPrice(int price) override;
    void showMessage(const QString &text) override;
    bool askYesNo(const QString &question) override;
    void runGameTimer(bool on) override;
    void runFrameTimer(bool on) override;
    void closeWindow() override;
    bool isClosing() const override;
    void drawFrame() override;
    void processEvents() override;
    void pause(int milliseconds) override;

signals:
    // A frame was shown.
    void presented();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // The helm, port, pause and help keys, wherever the focus is in the
    // window (the lever passes on what it does not use).
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    void createControls();
    void connectEvents();
    void setUpSea();
    bool guard(const std::function<void()> &handler);
    void holdHelmByKey(Panel *helm, int key);
    // What the sea shows may have changed: a frame at the next refresh.
    void markSceneChanged();
    // The sea must be shown again whole (it was exposed, or the window active again).
    void redrawWhole();
    void drawPausedVeil();

    Panel *statusPanel_, *portPanel_, *helmPanel_, *helmLeft_, *helmRight_;
    QToolButton *buyFuelButton_, *repairButton_, *goButton_;
    QLabel *moneyLabel_, *repairPriceLabel_, *mouseXLabel_, *mouseYLabel_;
    Gauge *reputationGauge_, *hullGauge_;
    SpeedLever *speedLever_;
    SeaView *seaView_;
    QTimer *gameTimer_;
    FrameTimer *frameTimer_;

    QString chartPath_;
    std::unique_ptr<Voyage> voyage_;
    std::unique_ptr<Surface> back_;
    FrameRenderer renderer_;
    int framesPresented_ = 0;
    bool sceneChanged_ = false, veiled_ = false;
    bool shown_ = false, seaReady_ = false, closing_ = false;
    int helmKey_ = 0;  // the key that holds the helm, if one does
};
