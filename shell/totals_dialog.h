#pragma once
// The totals of every voyage sailed, as the player sees them: a table of
// the figures over all seas and per sea (a row per figure, a column per
// sea, each cell read by a screen reader with its headers), and two plots of how they changed: each sea's best time,
// and the wins of each week. Numbers, times and dates in the player's locale.
#include "storage/voyage_totals.h"

#include <QDialog>

class QTableWidget;

class TotalsDialog : public QDialog {
    Q_OBJECT

public:
    // The figures, a row each; the seas are the columns, all seas the first.
    enum Row {
        SailedRow,
        WonRow,
        WinRateRow,
        BestAverageRow,
        BestTimeRow,
        MedianTimeRow,
        TimeAtSeaRow,
        PortsRow,
        FirstLossRow,  // then one row for each way of losing, in the outcomes' order
        RowCount = FirstLossRow + int(kOutcomeCount) - 1,
    };

    explicit TotalsDialog(const VoyageTotals &totals, QWidget *parent = nullptr);

    // A time at sea: "2 h 05 min" from an hour on, "12:34" below, in the player's locale.
    static QString timeAtSea(qint64 ticks, const QLocale &locale);

private:
    void fillColumn(int column, const SeaTotals &sea, const QString &name);
    void fitTable();

    QTableWidget *table_;
};
