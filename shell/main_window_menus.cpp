// The window's menus, actions and status bar.
#include "shell/main_window.h"
#include "shell/message_box.h"

#include "base/game_name.h"
#include "base/isolated.h"
#include "editor/make_action.h"
#include "session/helm_words.h"
#include "shell/board.h"
#include "shell/frame_timer.h"
#include "shell/menu_bar_style.h"
#include "shell/panel.h"
#include "shell/sea_names.h"
#include "shell/sea_view.h"
#include "shell/speed_lever.h"
#include "sound/sound_player.h"
#include "storage/record_store.h"
#include "storage/voyage_writer.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

// Builds the window's actions, menus and status bar, connects them to the slots that do the work,
// and keeps what is enabled, checked and said in step with the session. createActions has to come
// first: connectEvents and updateActions use the actions without a null test. After a change of
// state updateActions reads the voyage and the helm's holder afresh. A holder may bring a menu of
// its own, which the same call refreshes. Watched menus share the count menusOpen_, by which the
// sea waits while one is open.
void MainWindow::createActions()
{
    newVoyageAction_ = makeAction(this, tr("&New Voyage"), {QKeySequence(Qt::CTRL | Qt::Key_N)}, "newVoyageAction");
    chooseSeaAction_ =
        makeAction(this, tr("&Choose Sea\u2026"), {QKeySequence(Qt::CTRL | Qt::Key_O)}, "chooseSeaAction");
    demoAction_ = makeAction(this, tr("&Demo"), {}, "demoAction");
    hallAction_ = makeAction(this, tr("&Hall of Fame"), {QKeySequence(Qt::CTRL | Qt::Key_H)}, "hallAction");
    pauseAction_ = makeAction(this, tr("&Pause"), {Qt::Key_P, Qt::Key_Pause}, "pauseAction");
    pauseAction_->setCheckable(true);
    quitAction_ = makeAction(this, tr("&Quit"), {QKeySequence(Qt::CTRL | Qt::Key_Q)}, "quitAction");
    resumeAction_ = makeAction(this, tr("&Resume Voyage"), {}, "resumeAction");
    soundAction_ = makeAction(this, tr("Play &Sounds"), {Qt::Key_M}, "soundAction");
    soundAction_->setCheckable(true);
    watchAction_ = makeAction(this, tr("&Watch Voyage\u2026"), {}, "watchAction");
    // Ctrl+O stays Choose Sea's, as it always was.
    openAction_ = makeAction(this, tr("&Open\u2026"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)}, "openAction");
    // Escape: whatever the holder of the helm makes of it (pause, leave a replay).
    escapeAction_ = makeAction(this, tr("Escape"), {Qt::Key_Escape}, "escapeAction");
    // It stands in no menu, so the window itself holds it: a shortcut works only for an action
    // that some widget has.
    addAction(escapeAction_);
    helpAction_ = makeAction(this, tr("How to &Play"), {Qt::Key_F1}, "helpAction");
    aboutAction_ = makeAction(this, tr("&About %1").arg(kGameName), {}, "aboutAction");
    aboutQtAction_ = makeAction(this, tr("About &Qt"), {}, "aboutQtAction");
    // On macOS the role, not the translated text, tells Qt to move the entry to the application
    // menu.
    aboutAction_->setMenuRole(QAction::AboutRole);
    aboutQtAction_->setMenuRole(QAction::AboutQtRole);

    auto *menuStyle = new MenuBarStyle;
    // setStyle takes no ownership of a style, so the menu bar is made its parent and deletes it.
    menuStyle->setParent(menuBar());
    menuBar()->setStyle(menuStyle);
    QMenu *game = menuBar()->addMenu(tr("&Game"));
    game->addAction(newVoyageAction_);
    game->addAction(chooseSeaAction_);
    game->addAction(demoAction_);
    createCareerActions(game, demoAction_);
    createEditorActions(game, demoAction_);
    game->addSeparator();
    game->addAction(pauseAction_);
    createPaceActions(game);
    game->addSeparator();
    game->addAction(resumeAction_);
    game->addAction(hallAction_);
    createTotalsActions(game);
    game->addAction(watchAction_);
    createLogbookActions(game);
    game->addAction(openAction_);
    createPracticeActions(game);
    game->addSeparator();
    game->addAction(quitAction_);
    createViewActions();
    QMenu *view = menuBar()->addMenu(tr("&View"));
    view->addAction(zoomInAction_);
    view->addAction(zoomOutAction_);
    view->addAction(actualSizeAction_);
    view->addSeparator();
    view->addAction(fullScreenAction_);
    QMenu *settings = menuBar()->addMenu(tr("&Settings"));
    settings->setToolTipsVisible(true);  // why there is no sound, on the switch
    settings->addAction(soundAction_);
    createHintActions(settings);
    createAccessActions(settings);
    createGamepadMenu(settings);
    createKeyActions(settings);
    // Called last, yet Race stands above Demo: it is inserted before demoAction_, which must be in
    // the Game menu by now. Ghost's Wake reads its check mark from settings_, so that must exist
    // too.
    createRaceActions(game, settings);
    QMenu *help = menuBar()->addMenu(tr("&Help"));
    help->addAction(helpAction_);
    tutorialAction_ = makeAction(this, tr("&Tutorial"), {}, "tutorialAction");
    help->addAction(tutorialAction_);
    help->addSeparator();
    help->addAction(aboutAction_);
    help->addAction(aboutQtAction_);
    // The top menus only: createGamepadMenu watches its own submenu, and addHoldersMenu the
    // holder's menu.
    for (QMenu *menu : {game, view, settings, help})
        watchMenu(menu);

    // The port panel's keys, as clicks on its buttons: enabled as they are.
    setSailAction_ = makeAction(this, tr("Set sail"), {Qt::Key_G}, "setSailAction");
    buyFuelAction_ = makeAction(this, tr("Buy fuel"), {Qt::Key_F}, "buyFuelAction");
    repairAction_ = makeAction(this, tr("Repair ship"), {Qt::Key_R}, "repairAction");
    // Like Escape, these are in no menu and need the window to hold them. The gamepad's A, X and Y
    // trigger the same three actions.
    addActions({setSailAction_, buyFuelAction_, repairAction_});

    statusLabel_ = new QLabel(this);
    statusLabel_->setTextFormat(Qt::PlainText);  // a sea's name from a file of outside, as it is
    statusLabel_->setObjectName("statusLabel");
    statusLabel_->setContentsMargins(0, 0, 6, 0);
    // A permanent widget is not covered by passing messages, such as the two seconds of "Sound
    // on".
    statusBar()->addPermanentWidget(statusLabel_);
    // The one figure that decides the game, always in sight; empty until the first tick.
    averageLabel_ = new QLabel(this);
    averageLabel_->setObjectName("averageLabel");
    averageLabel_->setContentsMargins(0, 0, 6, 0);
    statusBar()->addPermanentWidget(averageLabel_);
    statusBar()->setSizeGripEnabled(false);
}

void MainWindow::createViewActions()
{
    // Two shortcuts, since on many keyboards plus is Shift with the equals key: Ctrl+= zooms in
    // without Shift.
    zoomInAction_ =
        makeAction(this, tr("Zoom &In"),
                   {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}, "zoomInAction");
    zoomOutAction_ = makeAction(this, tr("Zoom &Out"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, "zoomOutAction");
    actualSizeAction_ = makeAction(this, tr("&Actual Size"), {QKeySequence(Qt::CTRL | Qt::Key_0)}, "actualSizeAction");
    fullScreenAction_ =
        makeAction(this, tr("&Full Screen"),
                   {QKeySequence(Qt::Key_F11), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F)}, "fullScreenAction");
    fullScreenAction_->setCheckable(true);
    // Zoom goes in whole steps, with 1 as the actual size: from 2, Zoom In asks for 3 and Zoom Out
    // for 1. No range is kept here; the number goes to setZoom as it is.
    connect(zoomInAction_, &QAction::triggered, this, [this] { setZoom(zoom() + 1); });
    connect(zoomOutAction_, &QAction::triggered, this, [this] { setZoom(zoom() - 1); });
    connect(actualSizeAction_, &QAction::triggered, this, [this] { setZoom(1); });
    connect(fullScreenAction_, &QAction::triggered, this, &MainWindow::setFullScreen);
}

void MainWindow::watchMenu(QMenu *menu)
{
    // While a menu is open the sea waits (a replay's too); a helm key held
    // as it opens lets go, as if it went up: the menu takes the keyboard,
    // and its release would never reach the window. The lever has the
    // focus again when the menu closes, so the arrows are the lever's.
    connect(menu, &QMenu::aboutToShow, this, [this] {
        letGoOfHelmKey();
        // The release of a held Space would be lost in the same way. Only the hold is ended: Fast
        // Sailing checked in the menu stays chosen.
        holdFastSailing(false);
        // A count and not a flag, since a submenu opens over its parent: Settings makes it 1,
        // Gamepad 2, and closing the submenu leaves 1, so the sea still waits.
        ++menusOpen_;
        updateWaiting();
    });
    connect(menu, &QMenu::aboutToHide, this, [this] {
        // Never below zero: at -1, the next menu to open would only bring the count to 0, as if
        // none were open.
        menusOpen_ = std::max(0, menusOpen_ - 1);
        updateWaiting();
        // The menu is still up when aboutToHide comes, and the next menu or a chosen entry's
        // dialog may follow at once. A turn of the event loop later it is known whether one did,
        // and then that one keeps the focus.
        QTimer::singleShot(0, this, [this] {
            if (!QApplication::activePopupWidget() && !QApplication::activeModalWidget())
                giveFocusToLever();
        });
    });
}

// Builds the menu that the helm's holder describes. The menu owns its actions, while
// holdersActions_ keeps plain pointers to them and is only added to here, so that list has to be
// emptied whenever the menu goes.
void MainWindow::addHoldersMenu(const HelmMenu &menu)
{
    holdersMenu_ = std::make_unique<QMenu>(menu.title, this);
    holdersMenu_->setObjectName(menu.name);
    QList<QAction *> actions;
    for (const HelmAction &entry : menu.actions) {
        // An entry without keys starts a new group: the separator goes in before it, and the entry
        // itself still follows.
        if (entry.keys.isEmpty())
            holdersMenu_->addSeparator();
        QAction *action = holdersMenu_->addAction(entry.text);
        action->setShortcuts(entry.keys);
        action->setObjectName(entry.name);
        // run is copied, as enabled is below, so the HelmMenu need not outlive this call. What the
        // two functions refer to must live as long as the menu.
        connect(action, &QAction::triggered, this, [run = entry.run] { run(); });
        holdersActions_ << std::pair{action, entry.enabled};
        actions << action;
    }
    // Before Help, where a desktop game's mode menu stands.
    const QList<QAction *> menus = menuBar()->actions();
    // The last menu is Help because createActions adds it last. With no menus yet, a null position
    // appends.
    menuBar()->insertMenu(menus.isEmpty() ? nullptr : menus.back(), holdersMenu_.get());
    watchMenu(holdersMenu_.get());
    // The shortcuts work with the menu closed: the window holds them too.
    addActions(actions);
    updateHoldersMenu();
}

// An entry that came without a test stays enabled; the others are asked again at each call, so
// updateActions must run when their answer may have changed.
void MainWindow::updateHoldersMenu()
{
    for (const auto &[action, enabled] : holdersActions_)
        action->setEnabled(!enabled || enabled());
}

void MainWindow::connectEvents()
{
    SeaView *sea = board_->seaView();
    connect(frameTimer_, &FrameTimer::fired, this, &MainWindow::onFrameDue);
    connect(frameTimer_, &FrameTimer::activated, this, &MainWindow::redrawWhole);
    connect(sea, &SeaView::exposed, this, &MainWindow::redrawWhole);
    connect(sea, &SeaView::mouseMoved, board_, &Board::showMousePosition);
    connect(board_->goButton(), &QToolButton::clicked, this, &MainWindow::setSail);
    connect(board_->buyFuelButton(), &QToolButton::clicked, this, &MainWindow::buyFuel);
    connect(board_->repairButton(), &QToolButton::clicked, this, &MainWindow::repairShip);
    connect(board_->speedLever(), &QSlider::valueChanged, this, &MainWindow::onSpeedLeverMoved);
    // holdHelm serves events and returns only when the helm is let go, so released arrives while
    // the slot for pressed is still running.
    for (Panel *helm : {board_->helmLeft(), board_->helmRight()}) {
        connect(helm, &Panel::pressed, this, &MainWindow::holdHelm);
        connect(helm, &Panel::released, this, &MainWindow::releaseHelm);
    }
    connect(newVoyageAction_, &QAction::triggered, this, &MainWindow::newVoyage);
    connect(pauseAction_, &QAction::triggered, this, &MainWindow::togglePause);
    connect(hallAction_, &QAction::triggered, this, &MainWindow::showHallOfFame);
    connect(resumeAction_, &QAction::triggered, this, &MainWindow::resumeVoyage);
    connect(chooseSeaAction_, &QAction::triggered, this, &MainWindow::chooseSea);
    connect(demoAction_, &QAction::triggered, this, &MainWindow::startDemo);
    // triggered and not toggled: setChecked emits only the latter, so setting the mark from code
    // never runs setSoundsOn.
    connect(soundAction_, &QAction::triggered, this, &MainWindow::setSoundsOn);
    connect(sounds_, &SoundPlayer::unavailable, this, [this](const QString &why) {
        soundAction_->setEnabled(false);
        soundAction_->setToolTip(why);
    });
    // The saved choice, on when none was saved. As setSoundsOn does not run for it, the player is
    // muted by hand below, and no message shows at the start.
    soundAction_->setChecked(settings_->value("sound/on", true).toBool());
    sounds_->setMuted(!soundAction_->isChecked());
    connect(watchAction_, &QAction::triggered, this, &MainWindow::chooseVoyageToWatch);
    connect(openAction_, &QAction::triggered, this, &MainWindow::chooseFileToOpen);
    connect(escapeAction_, &QAction::triggered, this, [this] {
        guard([this] { session_->helm().escape(); });
        drawFrame();
    });
    // close() sends the window a close event, so Quit goes the same way as the window's own close
    // button.
    connect(quitAction_, &QAction::triggered, this, &MainWindow::close);
    connect(helpAction_, &QAction::triggered, this, &MainWindow::showHelp);
    connect(tutorialAction_, &QAction::triggered, this, &MainWindow::sailTutorial);
    connect(aboutAction_, &QAction::triggered, this, &MainWindow::showAbout);
    connect(aboutQtAction_, &QAction::triggered, qApp, &QApplication::aboutQt);
    // click() does nothing on a disabled button and otherwise emits clicked, so key, gamepad and
    // mouse all reach setSail through the one connection above.
    connect(setSailAction_, &QAction::triggered, board_->goButton(), &QToolButton::click);
    connect(buyFuelAction_, &QAction::triggered, board_->buyFuelButton(), &QToolButton::click);
    connect(repairAction_, &QAction::triggered, board_->repairButton(), &QToolButton::click);
}

void MainWindow::updateActions()
{
    const bool sea = session_->voyage().hasSea(), chart = session_->voyage().isChartLoaded();
    // A holder that borrowed the window (a trial sail) gives it back first;
    // the hall is closed too, since its Watch would start a replay.
    const bool free = !session_->helm().borrowsTheWindow();
    newVoyageAction_->setEnabled(chart && free);
    chooseSeaAction_->setEnabled(chart && free);
    careerAction_->setEnabled(chart && free);
    demoAction_->setEnabled(chart && free);
    raceAction_->setEnabled(chart && free);
    // The tutorial, Watch, Open and the hall ask only for a free window; they need no loaded
    // chart.
    tutorialAction_->setEnabled(free);
    makeSeaAction_->setEnabled(chart && free);
    watchAction_->setEnabled(free);
    openAction_->setEnabled(free);
    hallAction_->setEnabled(free);
    updateLogbookActions(free);
    pauseAction_->setEnabled(sea && session_->helm().canPause());
    // The mark follows the helm, whatever the click made of it. setChecked does not emit
    // triggered, so this cannot toggle the pause again.
    pauseAction_->setChecked(session_->helm().isPaused());
    // One test for all three keys. Whether a single deed is possible is left to its button: with
    // the panel enabled but the fuel button not, F is enabled and its click does nothing.
    const bool port = sea && session_->helm().takesPlayersCommands() && board_->portPanel()->isEnabled();
    for (QAction *action : {setSailAction_, buyFuelAction_, repairAction_})
        action->setEnabled(port);
    const QString &resumable = session_->resumable();
    // A voyage that is being written now is the one under way, so it is not offered for resuming.
    resumeAction_->setEnabled(free && !resumable.isEmpty() && resumable != session_->writer().currentFile());
    // Disabling leaves the check mark alone, so fast sailing is still chosen when a holder that
    // uses the game timer returns.
    fastAction_->setEnabled(session_->helm().usesGameTimer());
    takeHelmAction_->setEnabled(session_->helm().canTakeTheHelmHere());
    updateTimeline();
    updateHoldersMenu();

    // With a sea the parts are its name, the helm's words and, when fast, the pace, as "name ·
    // words · Fast 4×". Without one there is "Paused" or nothing, and an empty list clears the
    // label.
    QStringList status;
    if (sea)
        status << seaName() << session_->helm().statusWords();
    else if (session_->helm().isPaused())
        status << tr("Paused");
    if (sea && !paceWord().isEmpty())
        status << paceWord();
    statusLabel_->setText(status.join(QString::fromUtf8("  \u00b7  ")));
    showSeaToAssistiveTechnology();
}

QString MainWindow::seaName()
{
    // The sea and its map are asked for only when there is one; otherwise the name is empty.
    if (!session_->voyage().hasSea())
        return {};
    return isolated(seaDisplayName(session_->voyage().sea().name, session_->voyage().map()));
}

// Saves the choice under the key that connectEvents reads at the start. The mark is set here too,
// so that it is right for a caller other than the action.
void MainWindow::setSoundsOn(bool on)
{
    settings_->setValue("sound/on", on);
    sounds_->setMuted(!on);
    soundAction_->setChecked(on);
    statusBar()->showMessage(on ? tr("Sound on") : tr("Sound off"), 2000);
}

// What the listener is told is read back from the helm after the attempt, not assumed from the key
// press.
void MainWindow::togglePause()
{
    guard([this] { session_->helm().togglePause(); });
    tellListener(session_->helm().isPaused() ? tr("Paused") : tr("Resumed"));
    drawFrame();
}
