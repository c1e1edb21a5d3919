#include "session/race_at_helm.h"

#include "rules/voyage.h"

#include <QCoreApplication>

RaceAtHelm::RaceAtHelm(HelmDeck &deck, const RecordStore &records, std::unique_ptr<Ghost> ghost, Start start)
    : PlayerAtHelm(deck, records, start), ghost_(std::move(ghost))
{
}

RaceAtHelm::~RaceAtHelm() = default;

void RaceAtHelm::take()
{
    const Voyage &voyage = deck_.voyage;
    if (!voyage.hasSea())
        return;
    ports_ = voyage.world().ship->portsDocked;  // a resumed race splits from where it stands
    if (!ghost_)
        ghost_ = std::make_unique<Ghost>(voyage.sea(), voyage.lastStart());
    if (ghost_->isReady())
        ghostReady();
    else
        QObject::connect(ghost_.get(), &Ghost::ready, ghost_.get(), [this] { ghostReady(); });
}

void RaceAtHelm::ghostReady()
{
    if (ghost_->kind() == GhostKind::Captain)
        if (const QString line = cannotWinLine(ghost_->track()); !line.isEmpty())
            deck_.say(line);
    deck_.changed();  // the ghost shows from the next frame
}

void RaceAtHelm::afterTick()
{
    const Voyage &voyage = deck_.voyage;
    if (!voyage.hasSea() || !ghost_ || !ghost_->isReady() || !ghost_->races(voyage))
        return;
    const Ship &ship = *voyage.world().ship;
    if (ship.portsDocked <= ports_)
        return;
    ports_ = ship.portsDocked;
    deck_.say(splitLine(ghost_->kind(), ghost_->track(), ports_, ship.ticksSailed));
}

QStringList RaceAtHelm::statusWords() const
{
    QStringList words = PlayerAtHelm::statusWords();
    // Only the game that began as the ghost's did is raced: not a new game after it.
    if (ghost_ && ghost_->races(deck_.voyage))
        //: The status bar while racing: %1 is "your best", "the captain" or "the ghost"
        words.prepend(QCoreApplication::translate("MainWindow", "Racing %1").arg(ghostWords(ghost_->kind())));
    return words;
}
