#pragma once
// Game > Watch Voyage: the kept voyages and practices, the newest first,
// with their sea (a practice's marked so), when they began, how they ended
// and how long they were; Return watches the one chosen. A folder's voyages are listed at once by name, the first
// screenful summed up before the window shows and the rest on a worker as
// they come (each sailed again, or found in the list cache).
#include "storage/list_cache.h"
#include "storage/voyage_writer.h"

#include <QDialog>
#include <memory>

class ListFiller;
class QTreeWidget;
class QTreeWidgetItem;
class QPushButton;

class WatchVoyageDialog : public QDialog {
    Q_OBJECT
public:
    WatchVoyageDialog(const std::vector<VoyageSummary> &voyages, QWidget *parent = nullptr);
    // The voyages of a folder, filled in behind; cache keeps what was made of each file.
    WatchVoyageDialog(const QString &folder, const ListCache &cache, QWidget *parent = nullptr);
    ~WatchVoyageDialog() override;
    // The file name of the voyage chosen, inside the voyages folder.
    QString chosenFile() const;
    // Whether every voyage listed is summed up.
    bool isFilled() const;

    // How a voyage ended, in the player's words.
    static QString outcomeText(std::optional<Outcome> outcome);

    // The voyages summed up before the window shows: a screenful and more.
    static constexpr int kFirstScreenful = 24;

signals:
    // The Logbook button: the chosen voyage's logbook, over the list.
    void logbookRequested(const QString &fileName);

private:
    // The list of count rows, their figures to come.
    void build(int count);
    void fill(QTreeWidgetItem *item, const VoyageSummary &v);
    // The first voyage that can be watched is chosen, once one is there.
    void chooseFirst();

    QTreeWidget *list_;
    QPushButton *watch_ = nullptr;
    QPushButton *logbook_ = nullptr;
    std::unique_ptr<ListFiller> filler_;
};
