#include "shell/main_window.h"
#include "shell/message_box.h"

#include "base/game_name.h"
#include "shell/board.h"
#include "shell/frame_timer.h"
#include "shell/guard.h"
#include "shell/panel.h"
#include "shell/player_at_helm.h"
#include "shell/sea_view.h"
#include "shell/showing_hands.h"
#include "shell/speed_lever.h"
#include "sound/sound_player.h"
#include "storage/record_store.h"
#include "storage/voyage_writer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <chrono>
#include <cmath>

MainWindow::MainWindow(WindowOptions options)
    : options_(std::move(options)), voyage_(std::make_unique<Voyage>(*this, ImageList::loadGamePictures()))
{
    if (options_.chart.isEmpty())
        options_.chart = chartFileName();
    if (options_.dataFolder.isEmpty())
        options_.dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The desktop's own place: ~/.config/sorvane/sorvane.conf (the game
    // names no organisation, which QSettings would otherwise make up).
    const QString name = QCoreApplication::applicationName();
    settings_ = options_.settings.isEmpty()
                    ? std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, name, name)
                    : std::make_unique<QSettings>(options_.settings, QSettings::IniFormat);
    records_ = std::make_unique<RecordStore>(options_.dataFolder);
    writer_ = std::make_unique<VoyageWriter>(voyagesFolder());
    // Old voyages go, never those the hall of fame points to.
    writer_->keep = [this] { return records_->hall().replayNames(); };
    chosenMap_ = options_.map;
    setWindowTitle(kGameName);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(":/pictures/icon.png"));
    board_ = new Board(this);
    setCentralWidget(board_);
    hands_ = std::make_unique<ShowingHands>(*board_, *voyage_);
    deck_.reset(new HelmDeck{*voyage_, *hands_, *board_, *this, [this] { handBackToPlayer(); },
                             [this] {
                                 markSceneChanged();
                                 updateActions();
                             },
                             [this](const QString &text) { tell(text, QMessageBox::Warning); },
                             [this](QMenu *menu) { addHoldersMenu(menu); }});
    // Until the sea is set up the player holds a helm with no sea.
    helm_ = std::make_unique<PlayerAtHelm>(*deck_, *records_);
    // The board keeps its size; the window only adds the menus and the status bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(215, 109);

    gameTimer_ = new QTimer(this);
    gameTimer_->setObjectName("gameTimer");
    gameTimer_->setInterval(kTickIntervalMs);
    gameTimer_->setTimerType(Qt::PreciseTimer);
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
    guard([this] { voyage_->loadChart(options_.chart); });
    records_->load();
    resumable_ = resumableFile();
    updateActions();
}

MainWindow::~MainWindow()
{
    // The holder lets go of the voyage first; then the sea objects, then the
    // frame timer; the engine frees the ship last, with the voyage.
    helm_.reset();
    voyage_->setRecorder(nullptr);
    voyage_->clearSea();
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
    shown_ = true;
    // Set up right after the window has become visible, once per run.
    QTimer::singleShot(0, this, [this] { setUpSea(); });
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
        handTheHelmTo(std::make_unique<PlayerAtHelm>(*deck_, *records_),
                      [this, clock] { voyage_->start(options_.map, options_.seed.value_or(std::uint32_t(clock))); });
        offerResumable();
    } else {
        watchVoyage(options_.replay);
    }
    // A first frame, so that the sea shows even before the window is active.
    drawFrame();
    // The sound device opens on a thread of its own, after the first frame.
    sounds_->start();
    // What the records' reading found is told over the first sea.
    QTimer::singleShot(0, this, [this] { showRecordNotices(); });
}

void MainWindow::drawFrame()
{
    // Cannot throw: drawing only reads the sea.
    if (!voyage_->hasSea())
        return;  // no sea: a failed start leaves the cleared surface as it is
    if (board_->seaView()->drawFrame(voyage_->world().engine, helm_->isPaused()))
        emit presented();
}

void MainWindow::onGameTick()
{
    guard([this] {
        helm_->beforeTick();
        voyage_->tick();
    });
    lookForHints();
    showSeaToAssistiveTechnology();
    // The tick's frame at once, in the same wake-up: sailing costs one
    // wake-up a tick, not two.
    onFrameDue();
}

// The player's hands: inert while somebody else has the helm.
void MainWindow::holdHelm(Panel *helm)
{
    if (helm_->takesPlayersCommands())
        guard([&] { voyage_->holdHelm(helm->turnStep); });
}
void MainWindow::releaseHelm()
{
    guard([this] { voyage_->releaseHelm(); });
}
void MainWindow::onSpeedLeverMoved()
{
    if (helm_->takesPlayersCommands())
        guard([this] { voyage_->setSpeed(board_->speedLever()->value()); });
}
void MainWindow::setSail()
{
    if (helm_->takesPlayersCommands())
        guard([this] { voyage_->setSail(); });
    // A hint about the port (set sail, a long stay) is done with.
    if (!hintShown_.isEmpty() && statusBar()->currentMessage() == hintShown_)
        statusBar()->clearMessage();
}
void MainWindow::buyFuel()
{
    if (helm_->takesPlayersCommands())
        guard([this] { voyage_->buyFuel(); });
}
void MainWindow::repairShip()
{
    if (helm_->takesPlayersCommands())
        guard([this] { voyage_->repairShip(); });
}

void MainWindow::showMoney(int money)
{
    board_->showMoney(money);
}
void MainWindow::enablePortPanel(bool enabled)
{
    board_->portPanel()->setEnabled(enabled);
}
void MainWindow::showReputation(int average)
{
    board_->showReputation(average);
}
void MainWindow::showHull(int hull)
{
    board_->showHull(hull);
}
void MainWindow::showRepairPrice(int price)
{
    board_->showRepairPrice(price);
}

void MainWindow::showMessage(const QString &text)
{
    showBox(text, {});
}

void MainWindow::showBox(const QString &text, const QString &detail)
{
    if (hushed_)
        return;  // the past of a resumed voyage is not told again
    if (!helm_->takesPlayersCommands()) {
        statusBar()->showMessage(text, 5000);  // a replay or a demo is watched, not answered
        return;
    }
    // The ports' refusals: the tick goes on behind them, as it always has.
    QMessageBox box(QMessageBox::NoIcon, kGameName, text, QMessageBox::Ok, this);
    // The detail stands on a line of its own under the text, which stays as it is.
    box.setInformativeText(detail);
    fitTitle(box);
    const bool before = std::exchange(sailsOnBehindBox_, true);
    box.exec();
    sailsOnBehindBox_ = before;
    updateWaiting();
}

bool MainWindow::askYesNo(const QString &question)
{
    // Only the rules ask, and only "Play new game?".
    if (const std::optional<bool> answer = helm_->answerToNewGame())
        return *answer;
    QMessageBox box(QMessageBox::Question, tr("Confirm"), question, QMessageBox::Yes | QMessageBox::No, this);
    fitTitle(box);
    // Escape is no answer here: No leaves the game, so it takes a click or a key of its own.
    struct EscapeEater : QObject {
        bool eventFilter(QObject *, QEvent *event) override
        {
            return (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
                   static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape;
        }
    } escapeEater;
    box.installEventFilter(&escapeEater);
    for (QAbstractButton *button : box.buttons())
        button->installEventFilter(&escapeEater);
    return box.exec() == QMessageBox::Yes;
}

void MainWindow::showOutcome(const VoyageEnd &end)
{
    updateActions();  // no voyage under way while the boxes are open
    if (resumable_ == writer_->currentFile() && !resumable_.isEmpty())
        forgetResumable();  // it ended: nothing to resume
    if (!helm_->keepsVoyage()) {
        statusBar()->showMessage(end.sentence, 5000);  // not the player's: not recorded
        return;
    }
    flushVoyage();  // the replay the hall points to is whole
    // The sea by its chart name: the hall keeps no translated words.
    const AddedResult added = records_->add(voyage_->seaKey(), voyage_->sea().name, end, playerName(),
                                            QDateTime::currentDateTimeUtc(), writer_->currentFile());
    if (end.outcome == Outcome::Won)
        settings_->setValue("hints/won", true);  // no more hints after the player's first win
    hints_.reset();                              // what follows is another voyage
    showBox(end.sentence, outcomeDetail(end));
    showRecordNotices();
    if (end.outcome == Outcome::Won && added.rank > 0)
        openHallOfFame(added.entryId);
}

void MainWindow::play(Sound sound, double x)
{
    if (hushed_)
        return;
    if (wantsHints())
        giveHint(hints_.heard(sound));
    // Placed by where it happens: the left edge of the sea is -1, the right +1.
    const double pan = std::clamp(x / kSeaSize.width() * 2 - 1, -1.0, 1.0);
    sounds_->play(sound, std::isfinite(pan) ? float(pan) : 0.0f);
}

void MainWindow::runGameTimer(bool on)
{
    gameTimerWanted_ = on;
    applyTimers();
}

void MainWindow::runFrameTimer(bool on)
{
    frameTimer_->setEnabled(on);
}

void MainWindow::closeWindow()
{
    if (helm_->takesPlayersCommands())
        close();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    closing_ = true;
    gameTimer_->stop();
    leaveVoyage();             // kept to resume when the player gave it a command
    writer_->discardIfIdle();  // an untouched one is kept nowhere
    writer_->flush();
    if (!records_->allSaved())
        records_->load();  // a last try for results a failed write kept: room may have come back
    QMainWindow::closeEvent(event);
}

bool MainWindow::isClosing() const
{
    return closing_ || QCoreApplication::closingDown();
}

void MainWindow::processEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void MainWindow::waitBetweenHelmSteps(int milliseconds)
{
    QThread::msleep(milliseconds);
}
