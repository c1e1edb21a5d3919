// The window's size and place: the board's zoom in whole steps, full
// screen, where the window opens, and all of it remembered.
#include "shell/main_window.h"

#include "editor/sea_editor.h"
#include "shell/board.h"
#include "shell/board_stage.h"
#include "storage/window_slot.h"

#include <QDataStream>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>
#include <QWindow>
#include <algorithm>

namespace {

// Where the game's window has always opened: its frame's top left.
constexpr QPoint kFirstPlace{215, 109};
// A second copy's window opens this much further right and down than the
// first's, a third's twice as far: a title bar's height.
constexpr int kCascadeStep = 24;
// A first start takes the largest zoom whose window stands within this
// share of the screen's height.
constexpr double kFirstStartShare = 4.0 / 5.0;

const char *const kZoomKey = "view/zoom";
const char *const kFullScreenKey = "view/fullScreen";
const char *const kGeometryKey = "view/geometry";

// The frame a saved geometry holds (Qt's format: a magic number, a version,
// then the frame), or an empty one.
QRect frameOf(const QByteArray &geometry)
{
    QDataStream in(geometry);
    in.setVersion(QDataStream::Qt_4_0);
    quint32 magic = 0;
    quint16 major = 0, minor = 0;
    QRect frame;
    in >> magic >> major >> minor >> frame;
    if (magic != 0x1D9D0CB || in.status() != QDataStream::Ok)
        return {};
    return frame;
}

// A place the player can reach: the frame's top strip (its title bar) on a screen.
bool isOnAScreen(const QRect &frame)
{
    const QRect titleBar(frame.topLeft(), QSize(frame.width(), 24));
    const QList<QScreen *> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(),
                       [&](const QScreen *screen) { return screen->availableGeometry().intersects(titleBar); });
}

// Wayland keeps a window's place to the compositor: the game can neither
// read it (Qt reports a made-up one) nor set it, so it keeps none there.
bool platformPlacesWindows()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace

QSize MainWindow::windowChrome() const
{
    // The frame (once the window manager has told it), the menu and status
    // bars and a replay's timeline: what the window adds to the board, at the
    // desktop's own size.
    const QSize frame = frameGeometry().size() - geometry().size();
    const int timeline = timelineBar_ ? timelineBar_->sizeHint().height() : 0;
    return QSize(frame.width(),
                 frame.height() + menuBar()->sizeHint().height() + statusBar()->sizeHint().height() + timeline);
}

QScreen *MainWindow::screenOfWindow() const
{
    QScreen *at = screen();
    return at ? at : QGuiApplication::primaryScreen();
}

int MainWindow::largestZoom() const
{
    const QScreen *at = screenOfWindow();
    if (!at)
        return 1;
    return BoardStage::zoomThatFits(at->availableGeometry().size() - windowChrome());
}

int MainWindow::firstStartZoom() const
{
    const QScreen *at = screenOfWindow();
    if (!at)
        return 1;
    const QSize room(at->availableGeometry().width(), int(at->availableGeometry().height() * kFirstStartShare));
    return std::min(largestZoom(), BoardStage::zoomThatFits(room - windowChrome()));
}

int MainWindow::zoom() const
{
    return board_->zoom();
}

void MainWindow::setZoom(int zoom)
{
    if (stage_->isFitting())
        return;  // full screen: the screen sets the zoom
    board_->setZoom(std::clamp(zoom, 1, std::max(1, largestZoom())));
    stage_->followBoard();
    if (editor_)
        editor_->setZoom(board_->zoom());  // hidden behind a trial, or open: its sea follows the board
    settings_->setValue(kZoomKey, board_->zoom());
    keepOnScreen();
    updateViewActions();
    redrawWhole();
}

void MainWindow::keepOnScreen()
{
    // A larger window grows to the right and down: it moves up and left as
    // far as it must to stay whole on its screen.
    if (!isVisible())
        return;
    const QRect room = screenOfWindow()->availableGeometry();
    const QSize outer = sizeHint() + (frameGeometry().size() - geometry().size());
    const QPoint now = frameGeometry().topLeft();
    const QPoint at(std::clamp(now.x(), room.left(), std::max(room.left(), room.right() + 1 - outer.width())),
                    std::clamp(now.y(), room.top(), std::max(room.top(), room.bottom() + 1 - outer.height())));
    if (at != now)
        move(at);
}

void MainWindow::followScreen()
{
    // On another screen (or one that changed): a zoom it cannot hold comes down.
    if (!stage_->isFitting() && zoom() > largestZoom())
        setZoom(largestZoom());
    updateViewActions();
}

void MainWindow::setFullScreen(bool on)
{
    if (on == stage_->isFitting()) {
        updateViewActions();
        return;
    }
    if (on) {
        windowedGeometry_ = saveGeometry();
        windowedZoom_ = board_->zoom();
        layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        stage_->setFitting(true);
        showFullScreen();
    } else {
        stage_->setFitting(false);
        board_->setZoom(windowedZoom_);
        stage_->followBoard();
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        showNormal();
        if (!windowedGeometry_.isEmpty())
            restoreGeometry(windowedGeometry_);
    }
    settings_->setValue(kFullScreenKey, on);
    updateViewActions();
    redrawWhole();
}

void MainWindow::updateViewActions()
{
    const bool windowed = !stage_->isFitting();
    zoomInAction_->setEnabled(windowed && zoom() < largestZoom());
    zoomOutAction_->setEnabled(windowed && zoom() > 1);
    actualSizeAction_->setEnabled(windowed && zoom() != 1);
    fullScreenAction_->setChecked(!windowed);
}

void MainWindow::restoreView()
{
    // The zoom first: the window's size follows it, and its place is of that size.
    const QVariant zoom = settings_->value(kZoomKey);
    board_->setZoom(std::clamp(zoom.isValid() ? zoom.toInt() : firstStartZoom(), 1, std::max(1, largestZoom())));
    stage_->followBoard();
    windowedZoom_ = board_->zoom();
    const QByteArray saved = settings_->value(kGeometryKey).toByteArray();
    const QPoint cascade = QPoint(kCascadeStep, kCascadeStep) * slot_->number();
    if (platformPlacesWindows()) {
        // the compositor's place; a place kept under X stays for X
    } else if (!saved.isEmpty() && isOnAScreen(frameOf(saved))) {
        restoreGeometry(saved);
        if (!cascade.isNull())
            placeFrameAt(frameOf(saved).topLeft() + cascade);
    } else if (!saved.isEmpty()) {
        // Its screen is gone: the primary's centre.
        const QScreen *primary = QGuiApplication::primaryScreen();
        const QSize size = sizeHint() + (frameGeometry().size() - geometry().size());
        placeFrameAt(primary->availableGeometry().center() - QPoint(size.width() / 2, size.height() / 2) + cascade);
    } else {
        placeFrameAt(kFirstPlace + cascade);
    }
    windowedGeometry_ = saveGeometry();
    if (settings_->value(kFullScreenKey, false).toBool())
        QMetaObject::invokeMethod(
            this, [this] { setFullScreen(true); }, Qt::QueuedConnection);
    updateViewActions();
}

void MainWindow::placeFrameAt(QPoint at)
{
    // Qt knows no frame before the window manager has framed the window
    // (and then places the window's inside there): the frame goes there once known.
    framePlace_ = at;
    move(at);
}

void MainWindow::placeFrame()
{
    if (!framePlace_ || !windowHandle() || windowHandle()->frameMargins().isNull())
        return;
    if (frameGeometry().topLeft() != *framePlace_ && !stage_->isFitting())
        windowHandle()->setPosition(
            *framePlace_ + QPoint(windowHandle()->frameMargins().left(), windowHandle()->frameMargins().top()));
    framePlace_.reset();
}

void MainWindow::saveView()
{
    settings_->setValue(kZoomKey, stage_->isFitting() ? windowedZoom_ : board_->zoom());
    settings_->setValue(kFullScreenKey, stage_->isFitting());
    // The place kept is the first copy's: a cascaded copy's, kept, would
    // start the next first copy a step down, and each copy after it another.
    // Where the platform places windows there is no place to keep.
    if (!platformPlacesWindows() && slot_->number() == 0)
        settings_->setValue(kGeometryKey, stage_->isFitting() ? windowedGeometry_ : saveGeometry());
}
