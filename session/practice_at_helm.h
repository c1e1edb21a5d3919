#pragma once
// A practice voyage: the player takes the helm of a watched voyage (a kept
// one, a friend's file, a race, the captain's demo) at the tick it stands
// at, with the sea, the ship, the money and the reputation as they stood,
// and sails on from there. Handed over paused. It is written apart, in the
// voyages folder's practice/ (its file: the watched game's log up to that
// tick, then the player's), and never counted in the hall of fame nor the
// voyage to resume. Its end, or Escape, gives the helm back to the player's
// own sea.
#include "session/helm.h"
#include "storage/voyage_writer.h"

#include <QObject>
#include <QTimer>

class PracticeAtHelm : public QObject, public VoyagePausingHelmsman {
public:
    // voyagesFolder: the data folder's voyages/, the practice goes in its practice/.
    PracticeAtHelm(HelmDeck &deck, PracticeStart start, const QString &voyagesFolder);
    ~PracticeAtHelm() override;

    // Sails to the practice's tick in silence; throws ChartError when its
    // sea cannot be built.
    void take() override;
    const char *name() const override { return "practice"; }
    bool takesPlayersCommands() const override { return true; }
    bool givesTheHelmBack() const override { return true; }
    QString abandonQuestion() const override;
    std::optional<bool> answerToNewGame() const override { return false; }  // the practice ends with its game
    void escape() override;
    QStringList statusWords() const override;
    // The practice's file in the practice folder, once it is written.
    const QString &file() const { return writer_.currentFile(); }

private:
    void flush();

    PracticeStart start_;
    VoyageWriter writer_;
    QTimer flushTimer_;
    bool failing_ = false;  // told once until a write works again
};
