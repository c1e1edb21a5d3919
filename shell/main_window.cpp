#include "shell/main_window.h"

#include "shell/fit_width.h"
#include "shell/frame_timer.h"
#include "shell/gauge.h"
#include "shell/guard.h"
#include "shell/panel.h"
#include "shell/sea_view.h"
#include "shell/speed_lever.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QThread>
#include <chrono>

MainWindow::MainWindow(const QString &chartPath, int map)
    : chartPath_(chartPath.isEmpty() ? chartFileName() : chartPath),
      voyage_(std::make_unique<Voyage>(*this, ImageList::loadGamePictures()))
{
    voyage_->setMap(map);
    createControls();
    connectEvents();
    guard([this] { loadChart(); });
}

MainWindow::~MainWindow()
{
    // The sea objects first, then the frame timer; the engine frees the ship
    // last, with the voyage.
    clearSea();
    if (seaReady_)
        stopFrames();
    seaView_->setSurface(nullptr);
}

bool MainWindow::guard(const std::function<void()> &handler)
{
    const bool ok = guarded(this, handler);
    markSceneChanged();  // every handler may change what the sea shows
    return ok;
}

void MainWindow::markSceneChanged()
{
    sceneChanged_ = true;
    frameTimer_->request();
}

void MainWindow::redrawWhole()
{
    renderer_.invalidate();
    markSceneChanged();
}

void MainWindow::onFrameDue()
{
    if (!sceneChanged_)
        return;
    sceneChanged_ = false;
    drawFrame();
}

void MainWindow::loadChart()
{
    voyage_->loadChart(chartPath_);
}

void MainWindow::clearSea()
{
    voyage_->clearSea();
}

void MainWindow::showEvent(QShowEvent *event)
{
    // Cannot throw: it only asks for the set-up, which runs guarded.
    QWidget::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    // Set up right after the window has become visible, once per run.
    QTimer::singleShot(0, this, [this] { setUpSea(); });
}

void MainWindow::setUpSea()
{
    back_ = std::make_unique<Surface>(seaView_->width(), seaView_->height());
    voyage_->setSeaArea(back_->width(), back_->height());
    seaView_->setSurface(back_.get());
    seaReady_ = true;
    // A first frame, so that the sea shows even before the window is active.
    if (guard([this] { startVoyage(); }))
        drawFrame();
    seaView_->present();
}

void MainWindow::startVoyage()
{
    const auto clock = std::chrono::steady_clock::now().time_since_epoch().count();
    voyage_->start(std::uint32_t(clock));
}

void MainWindow::stopFrames()
{
    frameTimer_->setEnabled(false);
}

void MainWindow::showMousePosition(int x, int y)
{
    // Cannot throw: two label texts.
    mouseXLabel_->setText(QString::number(x));
    mouseYLabel_->setText(QString::number(y));
}

void MainWindow::drawFrame()
{
    // Cannot throw: drawing only reads the sea, and Qt's painting reports
    // nothing by exceptions.
    if (!back_ || !voyage_->world.ship)
        return;  // no sea: a failed start leaves the cleared surface as it is
    const bool paused = voyage_->isPaused();
    if (paused && veiled_)
        return;  // the frozen sea is shown, dimmed, and stays so
    if (paused != veiled_)
        renderer_.invalidate();  // the veil comes or goes
    if (!renderer_.render(voyage_->world.engine, *back_))
        return;  // it would look as it does
    if (paused)
        drawPausedVeil();
    veiled_ = paused;
    seaView_->present();
    ++framesPresented_;
    emit presented();
}

void MainWindow::onGameTick() { guard([this] { voyage_->tick(); }); }
void MainWindow::holdHelm(Panel *helm) { guard([&] { voyage_->holdHelm(helm->turnStep); }); }
void MainWindow::releaseHelm() { guard([this] { voyage_->releaseHelm(); }); }
void MainWindow::onSpeedLeverMoved() { guard([this] { voyage_->setSpeed(speedLever_->value()); }); }
void MainWindow::setSail() { guard([this] { voyage_->setSail(); }); }
void MainWindow::buyFuel() { guard([this] { voyage_->buyFuel(); }); }
void MainWindow::repairShip() { guard([this] { voyage_->repairShip(); }); }

void MainWindow::showMoney(int money)
{
    moneyLabel_->setText(QString::number(money));
    fitWidth(moneyLabel_);
}
void MainWindow::enablePortPanel(bool enabled) { portPanel_->setEnabled(enabled); }
void MainWindow::showReputation(int average) { reputationGauge_->setProgress(average); }
void MainWindow::showHull(int hull) { hullGauge_->setProgress(hull); }
void MainWindow::showRepairPrice(int price) { repairPriceLabel_->setText(QString::number(price)); }

void MainWindow::showMessage(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, "Sorvane", text, QMessageBox::Ok, this);
    box.exec();
}

bool MainWindow::askYesNo(const QString &question)
{
    QMessageBox box(QMessageBox::Question, "Confirm", question, QMessageBox::Yes | QMessageBox::No, this);
    return box.exec() == QMessageBox::Yes;
}

void MainWindow::runGameTimer(bool on)
{
    on ? gameTimer_->start() : gameTimer_->stop();
}

void MainWindow::runFrameTimer(bool on)
{
    frameTimer_->setEnabled(on);
}

void MainWindow::closeWindow()
{
    close();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    closing_ = true;
    gameTimer_->stop();
    QWidget::closeEvent(event);
}

bool MainWindow::isClosing() const
{
    return closing_ || QCoreApplication::closingDown();
}

void MainWindow::processEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void MainWindow::pause(int milliseconds)
{
    QThread::msleep(milliseconds);
}
