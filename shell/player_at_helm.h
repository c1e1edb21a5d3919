#pragma once
// The player at the helm: their commands reach the voyage, which is written,
// counted in the hall of fame and kept to resume; they answer "Play new
// game?" themselves, and Escape pauses as P does.
#include "shell/helm.h"

class RecordStore;

class PlayerAtHelm : public VoyagePausingHelmsman {
public:
    PlayerAtHelm(HelmDeck &deck, const RecordStore &records) : VoyagePausingHelmsman(deck), records_(records) {}

    const char *name() const override { return "player"; }
    bool takesPlayersCommands() const override { return true; }
    bool keepsVoyage() const override { return true; }
    bool givesHints() const override { return true; }
    void escape() override { togglePause(); }
    QStringList statusWords() const override;

private:
    const RecordStore &records_;
};
