/*
 * Runs one voyage inside a Qt window. Clicks, the lever and the game timer call the voyage through
 * Guard; the voyage answers through the IGameView methods, which update the controls, open message
 * boxes and switch the timers. Construction builds the controls and loads the chart, but the
 * drawing surface and the voyage's Initialize wait until the window has first been shown. Frames
 * are rendered from the voyage's engine into back_, and the sea view then presents them.
 */
#include "shell/f_ship.h"

#include "sea/frame.h"
#include "shell/auto_label.h"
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

TF_Ship::TF_Ship(const QString &chartPath)
    : chartPath_(chartPath.isEmpty() ? ChartFileName() : chartPath),
      voyage_(std::make_unique<TVoyage>(*this, TImageList::LoadGamePictures()))
{
    // The controls must exist before ConnectEvents uses their pointers, and before the chart is
    // loaded, since the voyage holds this window as its view.
    CreateControls();
    ConnectEvents();
    Guard([this] { FormCreate(); });
}

TF_Ship::~TF_Ship()
{
    // Items first, then the frame timer; the engine frees the ship last,
    // with the voyage.
    FormDestroy();
    if (initialized_)
        DXDraw1Finalize();
    // back_ is destroyed with the members, before QWidget deletes the child controls, so the sea
    // view must let go of its raw pointer here.
    DXDraw1->SetSurface(nullptr);
}

bool TF_Ship::Guard(const std::function<void()> &handler)
{
    return Guarded(this, handler);
}

void TF_Ship::FormCreate()
{
    voyage_->LoadChartFile(chartPath_);
}

void TF_Ship::FormDestroy()
{
    voyage_->FreeItems();
}

void TF_Ship::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (shown_)
        return;
    // Show events come again whenever a hidden window is shown; the flag keeps the set-up to the
    // first.
    shown_ = true;
    // Set up right after the window has become visible, once per run.
    QTimer::singleShot(0, this, [this] { SetUpDrawingArea(); });
}

void TF_Ship::SetUpDrawingArea()
{
    back_ = std::make_unique<TSurface>(DXDraw1->width(), DXDraw1->height());
    // The sea takes its size from the surface, 482 by 368 as laid out, and must have it before
    // Initialize runs.
    voyage_->World.SeaWidth = back_->Width();
    voyage_->World.SeaHeight = back_->Height();
    voyage_->World.Engine.SetTargetRect(back_->Rect());
    DXDraw1->SetSurface(back_.get());
    // Set before Initialize is tried, so the destructor stops the frame timer even when that
    // failed.
    initialized_ = true;
    // A first frame, so that the sea shows even before the window is active.
    if (Guard([this] { DXDraw1Initialize(); }))
        DXTimer1Timer();
    DXDraw1->Present();
}

void TF_Ship::DXDraw1Initialize()
{
    const auto clock = std::chrono::steady_clock::now().time_since_epoch().count();
    voyage_->Initialize(std::uint32_t(clock));
}

void TF_Ship::DXDraw1Finalize()
{
    DXTimer1->SetEnabled(false);
}

void TF_Ship::DXDraw1MouseMove(int x, int y)
{
    lbX->setText(QString::number(x));
    lbY->setText(QString::number(y));
}

void TF_Ship::DXTimer1Timer()
{
    // There is no surface until SetUpDrawingArea has run, and DrawFrame can also lead here.
    if (!back_)
        return;
    RenderFrame(voyage_->World.Engine, *back_);
    DXDraw1->Present();
}

void TF_Ship::tmGameTimer() { Guard([this] { voyage_->Tick(); }); }
void TF_Ship::Panel1MouseDown(TPanel *sender) { Guard([&] { voyage_->HelmDown(sender->Tag); }); }
void TF_Ship::Panel1MouseUp() { Guard([this] { voyage_->HelmUp(); }); }
void TF_Ship::edSpeedChange() { Guard([this] { voyage_->SetSpeed(edSpeed->value()); }); }
void TF_Ship::SpeedButton1Click() { Guard([this] { voyage_->Go(); }); }
void TF_Ship::edFuelClick() { Guard([this] { voyage_->BuyFuel(); }); }
void TF_Ship::SpeedButton2Click() { Guard([this] { voyage_->Repair(); }); }

void TF_Ship::ShowMoney(int money)
{
    edMoney->setText(QString::number(money));
    FitWidth(edMoney);
}
void TF_Ship::EnablePort(bool enabled) { edPort->setEnabled(enabled); }
void TF_Ship::SetMood(int progress) { edMood->SetProgress(progress); }
void TF_Ship::SetHull(int progress) { edHull->SetProgress(progress); }
void TF_Ship::SetRepairPrice(int price) { lbHull->setText(QString::number(price)); }

void TF_Ship::ShowMessage(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, "Sorvane", text, QMessageBox::Ok, this);
    box.exec();
}

bool TF_Ship::AskYesNo(const QString &question)
{
    QMessageBox box(QMessageBox::Question, "Confirm", question, QMessageBox::Yes | QMessageBox::No, this);
    return box.exec() == QMessageBox::Yes;
}

void TF_Ship::SetGameTimer(bool on)
{
    // Starting a timer that already runs begins its interval afresh.
    on ? tmGame->start() : tmGame->stop();
}

void TF_Ship::SetFrameTimer(bool on)
{
    DXTimer1->SetEnabled(on);
}

void TF_Ship::CloseWindow()
{
    close();
}

void TF_Ship::closeEvent(QCloseEvent *event)
{
    // Stays set from here on, so code still running in the voyage can learn through Closing() that
    // the window is going.
    closing_ = true;
    tmGame->stop();
    QWidget::closeEvent(event);
}

bool TF_Ship::Closing() const
{
    return closing_ || QCoreApplication::closingDown();
}

void TF_Ship::DrawFrame()
{
    DXTimer1Timer();
}

void TF_Ship::ProcessEvents()
{
    // Timers, clicks and a close may be handled inside this call, so handlers can run while the
    // voyage's caller is still at work.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TF_Ship::Pause(int milliseconds)
{
    // Blocks the window's own thread: nothing is painted and no input is handled until it returns.
    QThread::msleep(milliseconds);
}
