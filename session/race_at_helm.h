#pragma once
// The player racing a ghost: the player's voyage in every way (written,
// counted in the hall, kept to resume), with a ghost ship sailing the same
// start beside it. At each new port the status bar gives the split; the
// captain's ghost that cannot win from this start says so before GO.
#include "session/ghost.h"
#include "session/player_at_helm.h"

#include <memory>

class RaceAtHelm : public PlayerAtHelm {
public:
    // ghost: a recorded voyage's; none: the captain's, sailed ahead from the
    // voyage's start once its sea is set.
    RaceAtHelm(HelmDeck &deck, const RecordStore &records, std::unique_ptr<Ghost> ghost,
               Start start = Start::NewVoyage);
    ~RaceAtHelm() override;

    void take() override;
    const char *name() const override { return "race"; }
    void afterTick() override;
    Ghost *ghost() const override { return ghost_.get(); }
    QStringList statusWords() const override;

private:
    void ghostReady();

    std::unique_ptr<Ghost> ghost_;
    int ports_ = 0;  // the voyage's new ports when the last split was given
};
