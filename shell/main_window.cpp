#include "shell/main_window.h"
#include "shell/message_box.h"

#include "base/game_name.h"
#include "session/player_at_helm.h"
#include "shell/board.h"
#include "shell/board_stage.h"
#include "shell/frame_timer.h"
#include "shell/guard.h"
#include "shell/panel.h"
#include "shell/sea_view.h"
#include "shell/showing_hands.h"
#include "shell/speed_lever.h"
#include "sound/sound_player.h"
#include "storage/career_store.h"
#include "storage/record_store.h"
#include "storage/sailed_store.h"
#include "storage/settings_file.h"
#include "storage/voyage_writer.h"
#include "storage/window_slot.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cmath>

MainWindow::MainWindow(WindowOptions options) : options_(std::move(options))
{
    if (options_.chart.isEmpty())
        options_.chart = chartFileName();
    if (options_.dataFolder.isEmpty())
        options_.dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The desktop's own place, ~/.config/sorvane/sorvane.conf, unless told another.
    settings_ = openSettings(options_.settings);
    records_ = std::make_unique<RecordStore>(options_.dataFolder);
    sailed_ = std::make_unique<SailedStore>(options_.dataFolder);
    career_ = std::make_unique<CareerStore>(options_.dataFolder);
    // Until the sea is set up the player holds a helm with no sea.
    session_ = std::make_unique<VoyageSession>(*this, ImageList::loadGamePictures(), *records_, *settings_,
                                               voyagesFolder(), this);
    chosenChart_ = options_.chart;
    chosenMap_ = options_.map;
    setWindowTitle(kGameName);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // The desktop's icon, each size drawn for it: a desktop at 2x takes the
    // 64 px picture for a 32 px icon.
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QString(":/icons/%1/sorvane.png").arg(side));
    setWindowIcon(icon);
    board_ = new Board(nullptr);
    stage_ = new BoardStage(this, board_);
    setCentralWidget(stage_);
    hands_ = std::make_unique<ShowingHands>(*board_, session_->voyage());
    // The board keeps its size; the window only adds the menus and the status bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    frameTimer_ = new FrameTimer(this);
    frameTimer_->setObjectName("frameTimer");
    // The voyage's lines reach the disk every few seconds, and at closing.
    flushTimer_ = new QTimer(this);
    flushTimer_->setInterval(3000);
    connect(flushTimer_, &QTimer::timeout, this, &MainWindow::flushVoyage);
    flushTimer_->start();
    sounds_ = new SoundPlayer(this);
    createActions();
    connectEvents();
    slot_ = std::make_unique<WindowSlot>(QDir(options_.dataFolder).filePath("windows"));
    restoreView();
    guard([this] { session_->voyage().loadChart(options_.chart); });
    records_->load();
    sailed_->load();
    career_->load();
    updateActions();
}

MainWindow::~MainWindow()
{
    closing_ = true;  // a holder letting go now gives nothing back (a trial's editor)
    // What was built for the holder goes before it; the holder lets go of
    // the voyage, then the sea objects go; then the frame timer.
    anyKeyFilter_.reset();
    holdersActions_.clear();
    holdersMenu_.reset();
    session_->end();
    frameTimer_->setEnabled(false);
}

const Surface *MainWindow::backSurface() const
{
    return board_->seaView()->backSurface();
}

int MainWindow::framesPresented() const
{
    return board_->seaView()->framesPresented();
}

PlayerCommands &MainWindow::hands()
{
    return *hands_;
}

bool MainWindow::guard(const std::function<void()> &handler)
{
    const bool ok = guarded(this, handler);
    markSceneChanged();  // every handler may change what the sea shows
    updateActions();
    return ok;
}

void MainWindow::markSceneChanged()
{
    sceneChanged_ = true;
    frameTimer_->request();
}

void MainWindow::redrawWhole()
{
    board_->seaView()->invalidate();
    markSceneChanged();
}

void MainWindow::showHeldFrame()
{
    if (!frameHeld_ || !isSeaSeen())
        return;
    frameHeld_ = false;
    redrawWhole();
    onFrameDue();  // now, whether or not the application is the active one
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        QTimer::singleShot(0, this, &MainWindow::showHeldFrame);
}

void MainWindow::onFrameDue()
{
    if (!sceneChanged_)
        return;
    sceneChanged_ = false;
    frameTimer_->cancel();  // drawn now: no wake-up for it later
    drawFrame();
}

void MainWindow::showEvent(QShowEvent *event)
{
    // Cannot throw: it only asks for the set-up, which runs guarded.
    QMainWindow::showEvent(event);
    if (shown_)
        return;
    // The frame is known when the window is first exposed.
    windowHandle()->installEventFilter(this);
    connect(windowHandle(), &QWindow::screenChanged, this, &MainWindow::followScreen);
    shown_ = true;
    // Set up right after the window has become visible, once per run.
    QTimer::singleShot(0, this, [this] { setUpSea(); });
    // The pads once the first frame is on the screen: SDL loads a score of
    // libraries and asks D-Bus and udev for devices, none of which the
    // first frame needs.
    connect(
        board_->seaView(), &SeaView::firstFrameShown, this,
        [this] { QTimer::singleShot(0, this, [this] { startGamepad(); }); }, Qt::SingleShotConnection);
}

void MainWindow::setUpSea()
{
    board_->seaView()->setUp();
    seaReady_ = true;
    frameTimer_->setEnabled(true);
    giveFocusToLever();
    if (options_.replay.isEmpty()) {
        // The run's first voyage: the generator seeded from the clock (or the test's seed).
        const auto clock = std::chrono::steady_clock::now().time_since_epoch().count();
        session_->handTheHelmTo(std::make_unique<PlayerAtHelm>(session_->deck(), *records_), [this, clock] {
            session_->voyage().start(options_.map, options_.seed.value_or(std::uint32_t(clock)));
        });
        // After the first frame, since the offer reads the voyage's file;
        // not at all once anything else has started.
        offerDue_ = true;
        QTimer::singleShot(0, this, [this] { offerResumable(); });
    } else {
        watchVoyage(options_.replay);
    }
    // What the command line asked for besides, once the first voyage is there.
    if (!options_.open.isEmpty())
        QTimer::singleShot(0, this, [this] { openFile(options_.open); });
    else if (options_.resume)
        QTimer::singleShot(0, this, [this] {
            if (resumableFile().isEmpty())
                statusBar()->showMessage(tr("There is no voyage left under way to resume."), 10000);
            else
                resumeVoyage();
        });
    else if (options_.chooseSea)
        QTimer::singleShot(0, this, [this] { chooseSea(); });
    else if (!options_.race.isEmpty())
        QTimer::singleShot(0, this, [this] { raceFile(options_.race, false); });
    else if (options_.raceCaptain)
        QTimer::singleShot(0, this, [this] { raceCaptain(); });
    // A first frame, so that the sea shows even before the window is active.
    drawFrame();
    // The sound device opens on a thread of its own, after the first frame.
    sounds_->start();
    // What the records' reading found is told over the first sea.
    QTimer::singleShot(0, this, [this] { showRecordNotices(); });
}

bool MainWindow::isSeaSeen() const
{
    const QWindow *window = windowHandle();
    return isVisible() && !isMinimized() && window && window->isExposed();
}

void MainWindow::drawFrame()
{
    // Cannot throw: drawing only reads the sea.
    if (!session_->voyage().hasSea())
        return;  // no sea: a failed start leaves the cleared surface as it is
    if (!isSeaSeen()) {
        // Minimised or not exposed: the view keeps its last frame, and the
        // sea as the ticks left it is drawn whole once it shows again.
        frameHeld_ = true;
        return;
    }
    const std::optional<GhostMark> ghost = ghostMark();
    if (board_->seaView()->drawFrame(session_->voyage().world().engine, session_->helm().isPaused(),
                                     ghost ? &*ghost : nullptr))
        emit presented();
}

void MainWindow::onGameTick()
{
    session_->tick();
}

void MainWindow::ticked()
{
    lookForHints();  // the sea's name and fuel reached assistive technology with the actions
    // The tick's frame at once, in the same wake-up: sailing costs one
    // wake-up a tick, not two.
    onFrameDue();
}

// The player's hands: inert while somebody else has the helm.
void MainWindow::holdHelm(Panel *helm)
{
    if (!session_->helm().takesPlayersCommands())
        return;
    if (session_->voyage().isHelmTurning()) {
        // The helm still turns (or pauses after its step): the press joins
        // it and the loop that runs below lets go of it.
        guard([&] { session_->voyage().holdHelm(helm->turnStep); });
        return;
    }
    // A helm key's release is seen wherever the focus goes meanwhile.
    qApp->installEventFilter(this);
    guard([&] { session_->voyage().holdHelm(helm->turnStep); });
    qApp->removeEventFilter(this);
    showHelmKey(nullptr, 0);  // the helm let go, whatever held it
}
void MainWindow::releaseHelm()
{
    guard([this] { session_->voyage().releaseHelm(); });
}
void MainWindow::onSpeedLeverMoved()
{
    if (session_->helm().takesPlayersCommands())
        guard([this] { session_->voyage().setSpeed(board_->speedLever()->value()); });
}
void MainWindow::setSail()
{
    if (session_->helm().takesPlayersCommands())
        guard([this] { session_->voyage().setSail(); });
    // A hint about the port (set sail, a long stay) is done with.
    if (!hintShown_.isEmpty() && statusBar()->currentMessage() == hintShown_)
        statusBar()->clearMessage();
}
void MainWindow::buyFuel()
{
    if (session_->helm().takesPlayersCommands())
        guard([this] { session_->voyage().buyFuel(); });
}
void MainWindow::repairShip()
{
    if (session_->helm().takesPlayersCommands())
        guard([this] { session_->voyage().repairShip(); });
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Quitting with the editor's changes unsaved asks first; Cancel keeps playing.
    if (!mayCloseSeaEditor()) {
        event->ignore();
        return;
    }
    closing_ = true;
    saveView();
    session_->stopGameTimer();
    session_->leaveVoyage();  // kept to resume when the player gave it a command
    session_->writer().flush();
    if (!records_->allSaved())
        records_->load();  // a last try for results a failed write kept: room may have come back
    if (!sailed_->allSaved())
        sailed_->load();
    if (!career_->allSaved())
        career_->load();  // ... and for the career's medals
    QMainWindow::closeEvent(event);
}
