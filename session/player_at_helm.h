#pragma once
// The player at the helm: their commands reach the voyage, which is written,
// counted in the hall of fame and kept to resume; they answer "Play new
// game?" themselves, and Escape pauses as P does.
#include "session/helm.h"

class RecordStore;

class PlayerAtHelm : public VoyagePausingHelmsman {
public:
    // A new voyage on the chosen sea, or the voyage left under way, resumed.
    enum class Start { NewVoyage, Resume };

    PlayerAtHelm(HelmDeck &deck, const RecordStore &records, Start start = Start::NewVoyage)
        : VoyagePausingHelmsman(deck), records_(records), start_(start)
    {
    }

    const char *name() const override { return "player"; }
    bool takesPlayersCommands() const override { return true; }
    bool keepsVoyage() const override { return true; }
    bool givesHints() const override { return true; }
    QString abandonQuestion() const override;
    void escape() override { togglePause(); }
    QStringList statusWords() const override;

private:
    const RecordStore &records_;
    Start start_;
};
