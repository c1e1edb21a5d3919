// The gamepad's side of the window. On the board the pad plays as the keys
// do: the d-pad or left stick holds the helm as A and D do (through the same
// holdHelm, at the helm's own pace), the triggers or right stick move the
// lever a step a push, A sets sail, X buys fuel, Y repairs, Start pauses, B
// is Escape and Back opens the menus. Over a box, a dialog, a menu or another
// window, the pad is their keys: the d-pad the arrows, A Enter, B No (or
// Escape). Settings > Gamepad names the pad found.
#include "shell/main_window.h"

#include "input/gamepad.h"
#include "shell/board.h"
#include "shell/panel.h"
#include "shell/speed_lever.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>

namespace {

// What a pad's button is over boxes, dialogs and menus: their keys.
Qt::Key keyInBoxes(PadButton button)
{
    switch (button) {
    case PadButton::Up:
        return Qt::Key_Up;
    case PadButton::Down:
        return Qt::Key_Down;
    case PadButton::Left:
        return Qt::Key_Left;
    case PadButton::Right:
        return Qt::Key_Right;
    case PadButton::A:
        return Qt::Key_Return;
    case PadButton::B:
        return Qt::Key_Escape;
    default:
        return Qt::Key_unknown;
    }
}

// A key pressed and let go where the keyboard's would go; the widget may
// go with the press (a box that closes).
void typeInto(QWidget *target, Qt::Key key)
{
    QPointer<QWidget> at(target);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(at, &press);
    if (!at)
        return;
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(at, &release);
}

// Where the pad's buttons are keys: a menu, a box or dialog, or another
// window of the game's (the editor); null on the board.
QWidget *padsBox(const QWidget *board)
{
    if (QWidget *menu = QApplication::activePopupWidget())
        return menu;
    QWidget *modal = QApplication::activeModalWidget();
    QWidget *active = modal ? modal : QApplication::activeWindow();
    if (!active || active == board)
        return nullptr;
    QWidget *focus = QApplication::focusWidget();
    if (focus && active->isAncestorOf(focus))
        return focus;
    // Not active yet: where its focus goes once it is.
    QWidget *next = active->focusWidget();
    return next ? next : active;
}

}  // namespace

void MainWindow::startGamepad()
{
    if (gamepad_)
        return;
    gamepad_ = new Gamepad(this);
    // A press queued: a held helm serves events until it is let go, and the
    // pad's reading that lets it go must not be inside the one that pressed
    // it. A release at once: the helm takes no step after it.
    connect(gamepad_, &Gamepad::pressed, this, &MainWindow::onPadPressed, Qt::QueuedConnection);
    connect(gamepad_, &Gamepad::released, this, &MainWindow::onPadReleased);
    connect(gamepad_, &Gamepad::padChanged, this, &MainWindow::showPadFound);
    showPadFound();
}

Gamepad &MainWindow::gamepad()
{
    startGamepad();
    return *gamepad_;
}

void MainWindow::createGamepadMenu(QMenu *settings)
{
    QMenu *pad = settings->addMenu(tr("&Gamepad"));
    pad->setObjectName("gamepadMenu");
    padFoundAction_ = pad->addAction(QString());
    padFoundAction_->setObjectName("padFoundAction");
    padFoundAction_->setEnabled(false);  // it only says
    watchMenu(pad);
    showPadFound();
}

void MainWindow::showPadFound()
{
    if (!padFoundAction_)
        return;
    QString said;
    if (gamepad_ && !gamepad_->hasLibrary())
        said = tr("Gamepads need SDL 2, which is not installed");
    else if (gamepad_ && !gamepad_->padName().isEmpty())
        said = QString(gamepad_->padName()).replace('&', "&&");  // its name as it is, not a shortcut
    else
        said = tr("No gamepad found");
    padFoundAction_->setText(said);
}

void MainWindow::onPadPressed(PadButton button)
{
    // The pad is read whatever window has the focus: a copy in the
    // background, or another program in use, takes none of its presses.
    if (qApp->applicationState() != Qt::ApplicationActive)
        return;
    if (QWidget *box = padsBox(this)) {
        // B answers No where a box asks, as its N does; elsewhere it is Escape.
        auto *question = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (button == PadButton::B && question && question->button(QMessageBox::No)) {
            question->button(QMessageBox::No)->click();
            return;
        }
        if (const Qt::Key key = keyInBoxes(button); key != Qt::Key_unknown)
            typeInto(box, key);
        return;
    }
    const auto trigger = [](QAction *action) {
        if (action->isEnabled())
            action->trigger();
    };
    switch (button) {
    case PadButton::Left:
    case PadButton::Right:
        holdHelmByPad(button);
        break;
    case PadButton::LeverUp:
    case PadButton::LeverDown:
        if (session_->helm().takesPlayersCommands())
            board_->speedLever()->triggerAction(button == PadButton::LeverUp ? QSlider::SliderSingleStepAdd
                                                                             : QSlider::SliderSingleStepSub);
        break;
    case PadButton::A:
        trigger(setSailAction_);
        break;
    case PadButton::X:
        trigger(buyFuelAction_);
        break;
    case PadButton::Y:
        trigger(repairAction_);
        break;
    case PadButton::Start:
        trigger(pauseAction_);
        break;
    case PadButton::B:
        trigger(escapeAction_);
        break;
    case PadButton::Back:
        if (!menuBar()->actions().isEmpty())
            menuBar()->setActiveAction(menuBar()->actions().first());
        break;
    case PadButton::Up:
    case PadButton::Down:
        break;
    }
}

void MainWindow::onPadReleased(PadButton button)
{
    if (padHelm_ && *padHelm_ == button)
        releaseHelm();
}

void MainWindow::holdHelmByPad(PadButton direction)
{
    // As a held helm key: one holder of the helm at a time, and only the
    // player's voyage takes it.
    if (!session_->helm().takesPlayersCommands() || session_->voyage().isHelmHeld())
        return;
    Panel *helm = direction == PadButton::Left ? board_->helmLeft() : board_->helmRight();
    padHelm_ = direction;
    helm->setHeld(true);
    holdHelm(helm);  // returns when the pad lets go
    helm->setHeld(false);
    padHelm_.reset();
}
