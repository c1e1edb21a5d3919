// The session's hand-over, its entry points and the game timer; what the
// rules ask of a window passes through here.
#include "session/voyage_session.h"

#include "display/image_list.h"
#include "rules/pace.h"
#include "rules/player_commands.h"
#include "rules/tutorial_steps.h"
#include "rules/voyage.h"
#include "session/demo_at_helm.h"
#include "session/player_at_helm.h"
#include "session/replay_at_helm.h"
#include "session/session_view.h"
#include "session/trial_at_helm.h"
#include "session/tutorial_at_helm.h"
#include "storage/record_store.h"
#include "storage/voyage_writer.h"

#include <QFile>

// The window's hands, as the holders' deck knows them before the window has
// made its board.
class VoyageSession::HandsRelay : public PlayerCommands {
public:
    explicit HandsRelay(SessionView &view) : view_(view) {}
    void turnHelm(int turnStep) override { view_.hands().turnHelm(turnStep); }
    void setSpeed(int position) override { view_.hands().setSpeed(position); }
    void setSail() override { view_.hands().setSail(); }
    void buyFuel() override { view_.hands().buyFuel(); }
    void repairShip() override { view_.hands().repairShip(); }

private:
    SessionView &view_;
};

VoyageSession::VoyageSession(SessionView &view, std::shared_ptr<const ImageList> pictures, const RecordStore &records,
                             QSettings &settings, const QString &voyagesFolder, QObject *parent)
    : QObject(parent), view_(view), hands_(std::make_unique<HandsRelay>(view)), records_(records), settings_(settings),
      voyagesFolder_(voyagesFolder),
      voyage_(std::make_unique<Voyage>(static_cast<GameView &>(*this), std::move(pictures))),
      writer_(std::make_unique<VoyageWriter>(voyagesFolder))
{
    // Old voyages go, never those the hall of fame points to.
    writer_->keep = [this] { return records_.hall().replayNames(); };
    deck_.reset(new HelmDeck{*voyage_, *hands_, [this] { handBackToPlayer(); }, [this] { view_.helmChanged(); },
                             [this](const QString &text) { view_.warn(text); },
                             [this](const QString &text) { view_.say(text); },
                             [this](const QString &text, int keepMs) { view_.unsay(text, keepMs); },
                             [this] { startDemo(); }, [this](const VoyageLog &log) { watch(log, false); },
                             [this](const std::function<void()> &work) { runInSilence(work); },
                             [this](const PracticeStart &start) { practise(start); }, [this] { view_.ticked(); }});
    // Until the sea is set up the player holds a helm with no sea.
    helm_ = std::make_unique<PlayerAtHelm>(*deck_, records_);
    gameTimer_ = new QTimer(this);
    gameTimer_->setObjectName("gameTimer");
    gameTimer_->setInterval(kTickIntervalMs);
    gameTimer_->setTimerType(Qt::PreciseTimer);
    connect(gameTimer_, &QTimer::timeout, this, &VoyageSession::tick);
    resumable_ = resumableFile();
}

VoyageSession::~VoyageSession()
{
    end();
}

void VoyageSession::end()
{
    // The holder lets go of the voyage first; then the sea objects; the
    // engine frees the ship last, with the voyage.
    gameTimer_->stop();
    helm_.reset();
    voyage_->setRecorder(nullptr);
    voyage_->clearSea();
}

void VoyageSession::handTheHelmTo(std::unique_ptr<Helmsman> next, const std::function<void()> &setSea)
{
    leaveVoyage();
    writer_->stop();
    // The old holder lets go first: what the window built for it goes, then
    // the holder with its timers.
    view_.helmLetGo(*next);
    helm_.reset();
    gameTimerWanted_ = false;
    gameTimer_->stop();
    voyage_->setRecorder(next->keepsVoyage() ? writer_.get() : nullptr);
    helm_ = std::move(next);
    if (setSea)
        view_.guard(setSea);
    view_.guard([this] { helm_->take(); });
    applyTimers();
    view_.helmTaken(*helm_);
}

bool VoyageSession::mayLeaveFor(const Helmsman &next)
{
    return !hasPlayersCommand() || view_.confirm(next.abandonQuestion());
}

bool VoyageSession::mayLeaveForNewVoyage()
{
    return mayLeaveFor(PlayerAtHelm(*deck_, records_));
}

bool VoyageSession::offerTheHelmTo(std::unique_ptr<Helmsman> next, const std::function<void()> &setSea)
{
    if (!mayLeaveFor(*next))
        return false;
    handTheHelmTo(std::move(next), setSea);
    return true;
}

bool VoyageSession::hasPlayersCommand() const
{
    return helm_ && helm_->keepsVoyage() && voyage_->isUnderWay() && writer_->hasCommand();
}

void VoyageSession::leaveVoyage()
{
    if (!hasPlayersCommand())
        return;  // untouched: it changes nothing
    voyage_->recordStop();
    writer_->flush();
    keepResumable(writer_->currentFile());
}

void VoyageSession::handBackToPlayer()
{
    handTheHelmTo(std::make_unique<PlayerAtHelm>(*deck_, records_), [this] { view_.sailChosenSea(); });
}

void VoyageSession::newVoyage()
{
    offerTheHelmTo(std::make_unique<PlayerAtHelm>(*deck_, records_), [this] { view_.sailChosenSea(); });
}

void VoyageSession::startDemo()
{
    // The captain's voyages are shown, never recorded nor counted.
    offerTheHelmTo(std::make_unique<DemoAtHelm>(*deck_), [this] { view_.sailChosenSea(); });
}

void VoyageSession::sailTrial(const QByteArray &chart, std::function<void()> back)
{
    // The demo or the voyage watched comes back after it, from its start.
    // Kept or not, the trial lets go once, and `back` runs then.
    auto trial = std::make_unique<TrialAtHelm>(*deck_, std::move(back), helm_->comeBack());
    if (!offerTheHelmTo(std::move(trial), [this, chart] {
            voyage_->loadChartBytes(chart);
            voyage_->startOn(0);
        }))
        return;
    if (!voyage_->hasSea())
        handBackToPlayer();  // its sea could not be built: told, and the player sails on
}

void VoyageSession::sailTutorial()
{
    // Its chart is compiled in (were it missing, the chart's reader says so);
    // the holder begins the voyage on it.
    if (!offerTheHelmTo(std::make_unique<TutorialAtHelm>(*deck_), [this] {
            QFile chart(QString::fromLatin1(kTutorialChart));
            chart.open(QIODevice::ReadOnly);
            voyage_->loadChartBytes(chart.readAll());
        }))
        return;
    if (!voyage_->hasSea())
        handBackToPlayer();  // told, and the player sails on
}

void VoyageSession::watch(VoyageLog log, bool ask)
{
    auto replay = std::make_unique<ReplayAtHelm>(*deck_, std::move(log));
    if (ask && !mayLeaveFor(*replay))
        return;
    handTheHelmTo(std::move(replay));
    if (!voyage_->hasSea())
        handBackToPlayer();  // its sea could not be built: told, and the player sails on
}

void VoyageSession::setWaiting(bool waiting)
{
    if (waiting == waiting_)
        return;
    waiting_ = waiting;
    applyTimers();
}

void VoyageSession::setTickInterval(int milliseconds)
{
    // A running timer starts its interval again: the first tick at the new
    // pace comes a whole interval after the change, never sooner.
    gameTimer_->setInterval(milliseconds);
}

void VoyageSession::applyTimers()
{
    const bool ticking = gameTimerWanted_ && !waiting_ && helm_->usesGameTimer();
    if (ticking && !gameTimer_->isActive())
        gameTimer_->start();
    else if (!ticking)
        gameTimer_->stop();
    helm_->setWaiting(waiting_);
}

void VoyageSession::tick()
{
    newGameBegun_ = false;
    view_.guard([this] {
        helm_->beforeTick();
        voyage_->tick();
        helm_->afterTick();
        if (std::exchange(newGameBegun_, false))
            helm_->newGameBegun();
    });
    view_.ticked();
}
