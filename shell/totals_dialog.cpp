/*
 * Builds a dialog of voyage figures: a table with one column for all seas and one per sea, and two
 * plots beneath it. The constructor labels the rows, has fillColumn() write each column, then
 * calls fitTable(), which measures the finished cells and so must come after the texts and the
 * bold font are set. The row labels, the Row enum and the order in which fillColumn() writes its
 * cells have to agree, as nothing but position ties a figure to its name.
 */
#include "shell/totals_dialog.h"

#include "base/isolated.h"
#include "rules/pace.h"
#include "rules/voyage_end.h"
#include "shell/hall_of_fame_dialog.h"
#include "shell/sea_names.h"
#include "shell/totals_plots.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// What a figure that does not exist yet reads as (a best time before any win).
const QString kNone = QStringLiteral("\u2014");

}  // namespace

TotalsDialog::TotalsDialog(const VoyageTotals &totals, QWidget *parent)
    : QDialog(parent), table_(new QTableWidget(RowCount, int(totals.seas.size()) + 1))
{
    setWindowTitle(tr("Totals"));
    setObjectName("totalsDialog");
    table_->setObjectName("totalsTable");
    QStringList figures{tr("Voyages sailed"), tr("Won"),         tr("Win rate"),    tr("Best average"),
                        tr("Best time"),      tr("Median time"), tr("Time at sea"), tr("Ports docked")};
    // One label for each way of losing, in the order of kOutcomes; fillColumn() walks the same
    // array with the same test, so the two must change together. Won is left out because it has a
    // row of its own above.
    for (const OutcomeFacts &facts : kOutcomes)
        if (facts.outcome != Outcome::Won)
            figures << outcomeLabel(facts.outcome);
    table_->setVerticalHeaderLabels(figures);
    fillColumn(0, totals.all, tr("All seas"));
    // The seas by the names the player reads, as the hall orders them.
    std::vector<std::pair<QString, const SeaTotals *>> seas;
    // The pairs point into totals.seas, which outlives them: they are used only within this
    // constructor.
    for (const SeaTotals &sea : totals.seas)
        seas.emplace_back(seaDisplayName(sea.seaName, 0), &sea);
    std::stable_sort(seas.begin(), seas.end(),
                     [](const auto &a, const auto &b) { return QString::localeAwareCompare(a.first, b.first) < 0; });
    for (size_t i = 0; i < seas.size(); ++i)
        fillColumn(int(i) + 1, *seas[i].second, isolated(seas[i].first));
    QFont bold = table_->font();
    bold.setBold(true);
    // item() is null for a cell never set, so column 0 must have every row filled before this
    // loop.
    for (int r = 0; r < RowCount; ++r)
        table_->item(r, 0)->setFont(bold);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setTabKeyNavigation(false);  // Tab leaves the table; the arrows move in it
    table_->setCurrentCell(0, 0);
    fitTable();

    auto *tableLabel = new QLabel(tr("&Figures"));
    tableLabel->setBuddy(table_);
    auto *emptyLabel = new QLabel(tr("No voyage has been sailed yet."));
    emptyLabel->setObjectName("emptyLabel");
    emptyLabel->setVisible(totals.all.sailed == 0);
    auto *plots = new QHBoxLayout;
    const auto addPlot = [&](LinePlot plot, const char *name) {
        // The title as a label above the plot, where it never meets the legend.
        auto *title = new QLabel(plot.title);
        // The label has its copy of the title by now. PlotView names itself after the plot's
        // title, which is empty from here on, so the accessible name is given again from the
        // label.
        plot.title.clear();
        auto *view = new PlotView(std::move(plot));
        view->setAccessibleName(title->text());
        view->setObjectName(name);
        auto *column = new QVBoxLayout;
        column->addWidget(title);
        column->addWidget(view, 1);
        plots->addLayout(column);
    };
    addPlot(bestTimesPlot(totals, locale()), "bestTimesPlot");
    addPlot(weeklyWinsPlot(totals, locale()), "weeklyWinsPlot");
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->button(QDialogButtonBox::Close)->setDefault(true);  // Return closes, as Escape does
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Adding the widgets to this layout makes the dialog their parent, and with that their owner;
    // the table and labels were created without one.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tableLabel);
    layout->addWidget(table_, 0, Qt::AlignLeft);
    layout->addWidget(emptyLabel);
    layout->addLayout(plots, 1);
    layout->addWidget(buttons);
}

void TotalsDialog::fitTable()
{
    // Every figure in sight without scrolling, as far as the screen allows:
    // many seas scroll sideways, the figures' names staying in view.
    table_->resizeColumnsToContents();
    table_->resizeRowsToContents();
    // Rows the player could drag taller would no longer fit the fixed height worked out below.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    int width = table_->verticalHeader()->sizeHint().width() + 2 * table_->frameWidth();
    for (int c = 0; c < table_->columnCount(); ++c)
        width += table_->columnWidth(c);
    int height = table_->horizontalHeader()->sizeHint().height() + 2 * table_->frameWidth();
    for (int r = 0; r < table_->rowCount(); ++r)
        height += table_->rowHeight(r);
    constexpr int kScreenMargin = 80;  // the dialog's own margins and the window's frame
    const QScreen *shownOn = screen();
    // With no screen to ask, the full width counts as available and no scroll bar is allowed for.
    const int room = shownOn ? shownOn->availableGeometry().width() - kScreenMargin : width;
    table_->setMinimumWidth(std::min(width, room));
    table_->setMaximumWidth(width);  // no blank beyond the last sea
    // A table too wide for the screen gets a sideways scroll bar, whose height is added so that it
    // doesn't cover the last row. For example, a width of 1500 on a screen 1280 wide leaves room
    // for 1200: the minimum is 1200, the maximum 1500, and the bar's height is added.
    table_->setFixedHeight(height + (width > room ? table_->horizontalScrollBar()->sizeHint().height() : 0));
}

void TotalsDialog::fillColumn(int column, const SeaTotals &sea, const QString &name)
{
    const QLocale shownIn = locale();
    table_->setHorizontalHeaderItem(column, new QTableWidgetItem(name));
    const auto cell = [&](int row, const QString &text) {
        auto *item = new QTableWidgetItem(text);
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table_->setItem(row, column, item);
    };
    // Takes a double since a median may fall between two ticks; it is rounded to the nearest whole
    // tick. An empty value reads as the dash.
    const auto time = [&](std::optional<double> ticks) {
        return ticks ? HallOfFameDialog::timeSailed(int(std::lround(*ticks)), shownIn) : kNone;
    };
    cell(SailedRow, shownIn.toString(sea.sailed));
    cell(WonRow, shownIn.toString(sea.won()));
    // With no voyage sailed there is no rate to show, so the cell gets the dash rather than 0. The
    // rate is a fraction: 0.42 reads as 42 %.
    cell(WinRateRow, sea.sailed ? tr("%1 %", "a win rate").arg(shownIn.toString(sea.winRate() * 100, 'f', 0)) : kNone);
    cell(BestAverageRow, sea.bestAverage ? shownAverage(*sea.bestAverage, shownIn) : kNone);
    cell(BestTimeRow, time(sea.bestTicks ? std::optional<double>(*sea.bestTicks) : std::nullopt));
    cell(MedianTimeRow, time(sea.medianTicks));
    cell(TimeAtSeaRow, timeAtSea(sea.ticksAtSea, shownIn));
    cell(PortsRow, shownIn.toString(sea.portsDocked));
    // The losses fill the rows from FirstLossRow down. RowCount allows for every outcome but one,
    // so exactly one entry of kOutcomes may be Won.
    int row = FirstLossRow;
    for (const OutcomeFacts &facts : kOutcomes)
        if (facts.outcome != Outcome::Won)
            cell(row++, shownIn.toString(sea.of(facts.outcome)));
}

QString TotalsDialog::timeAtSea(qint64 ticks, const QLocale &locale)
{
    constexpr qint64 kHourTicks = 3600 * kTicksPerSecond;
    if (ticks < kHourTicks)  // under an hour, to the second as a voyage's time
        return HallOfFameDialog::timeSailed(int(ticks), locale);
    // Whole minutes, the odd seconds dropped: 7535 seconds give 125 minutes, shown as 2 h 05 min.
    const qint64 minutes = ticks / kTicksPerSecond / 60;
    // Padded with the locale's own zero, so that both digits come from the same script.
    const QString mm = locale.toString(minutes % 60).rightJustified(2, locale.zeroDigit().front());
    return tr("%1 h %2 min", "hours and minutes at sea").arg(locale.toString(minutes / 60), mm);
}
