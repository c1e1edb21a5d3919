#pragma once
// Game > Watch Voyage: the kept voyages, the newest first, with their sea,
// when they began, how they ended and how long they were; Return watches the
// one chosen.
#include "storage/voyage_writer.h"

#include <QDialog>

class QTreeWidget;

class WatchVoyageDialog : public QDialog {
    Q_OBJECT
public:
    WatchVoyageDialog(const std::vector<VoyageSummary> &voyages, QWidget *parent = nullptr);
    // The file name of the voyage chosen.
    QString chosenFile() const;

    // How a voyage ended, in the player's words.
    static QString outcomeText(std::optional<Outcome> outcome);

private:
    QTreeWidget *list_;
};
