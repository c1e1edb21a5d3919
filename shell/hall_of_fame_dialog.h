#pragma once
// The hall of fame as the player sees it: the seas on the left, the chosen
// sea's best wins and its voyage counts on the right. Numbers and dates are
// formatted in the player's locale, each win with the medal it earned on its
// sea; nothing is changed in the hall itself:
// the window takes editedName() and renames the entry in its RecordStore.
#include "storage/hall_of_fame.h"
#include "storage/sea_medals.h"

#include <QDialog>
#include <array>

class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

class HallOfFameDialog : public QDialog {
    Q_OBJECT

public:
    enum Column {
        RankColumn,
        NameColumn,
        AverageColumn,
        TimeColumn,
        MedalColumn,
        MoneyColumn,
        DateColumn,
        ColumnCount
    };

    // Opens on the sea of that key, or on the first sea when it has no records;
    // medals: the seas' times, by which each win shows its medal.
    HallOfFameDialog(const HallOfFame &hall, const SeaMedals &medals, const QString &seaKey, QWidget *parent = nullptr);
    // Without the seas' times: every win shows bronze.
    HallOfFameDialog(const HallOfFame &hall, const QString &seaKey, QWidget *parent = nullptr);

    // Opens with that entry selected and its name ready to edit: after a win
    // that entered the table.
    void editName(const QString &entryId);
    // The edited entry's name as the player left it (its old name when left blank).
    QString editedName() const;
    QString currentSeaKey() const;

    // The time a voyage took, m:ss in the player's locale.
    static QString timeSailed(int ticks, const QLocale &locale);

signals:
    // The Watch button of an entry that has a replay.
    void watchRequested(const QString &replayFileName);
    // The Race button beside it: the player races that voyage's ship.
    void raceRequested(const QString &replayFileName);
    // The Logbook button beside it: that voyage's logbook, over the hall.
    void logbookRequested(const QString &replayFileName);

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool selectSea(const QString &seaKey);
    void showSea(const QString &seaKey);
    void openEditorSoon();
    void fillRow(int row, const RecordEntry &entry, const MedalTimes &times);
    void showCounts(const VoyageCounts &counts);
    void entryChosen();
    const RecordEntry *currentEntry() const;

    const HallOfFame hall_;  // a copy: the dialog shows the hall as it was when opened
    const SeaMedals medals_;
    QListWidget *seaList_;
    QTableWidget *table_;
    QLabel *emptyLabel_;
    QLabel *sailedCount_;
    std::array<QLabel *, kOutcomeCount> outcomeCounts_{};
    QPushButton *watchButton_;
    QPushButton *raceButton_;
    QPushButton *logbookButton_;
    std::vector<RecordEntry> shown_;  // the rows of the table, in rank order
    QString editId_;                  // the entry whose name is edited, if any
    QString nameBeforeEdit_;
    QString editedName_;        // as the player left it
    bool editPending_ = false;  // its editor opens when the dialog is shown
};
