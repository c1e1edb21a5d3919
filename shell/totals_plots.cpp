#include "shell/totals_plots.h"

#include "base/isolated.h"
#include "rules/pace.h"
#include "shell/hall_of_fame_dialog.h"
#include "shell/sea_names.h"

#include <QCoreApplication>
#include <QPainter>
#include <cmath>

namespace {

constexpr double kMsPerDay = 24.0 * 60 * 60 * 1000;
constexpr double kTicksPerMinute = 60.0 * kTicksPerSecond;
constexpr QSize kPlotHint(420, 260);
constexpr QSize kPlotLeast(280, 180);

// One colour per sea, apart on a white ground; they repeat past the last.
const QColor kSeaColours[] = {{31, 119, 180}, {214, 39, 40},  {44, 160, 44}, {148, 103, 189},
                              {255, 127, 14}, {23, 190, 207}, {140, 86, 75}, {227, 119, 194}};

double dayOf(const QDateTime &when)
{
    return double(when.toMSecsSinceEpoch()) / kMsPerDay;
}

std::function<QString(double)> dateText(const QLocale &locale)
{
    return [locale](double day) {
        const QDateTime when = QDateTime::fromMSecsSinceEpoch(qint64(std::llround(day * kMsPerDay)), Qt::UTC);
        return locale.toString(when.date(), QLocale::ShortFormat);
    };
}

// Both plots span the days from the first voyage to the last, in whole
// days and at least a few of them, so that the ticks fall on days, no two
// read the same date, and none sits on the right edge where its date is cut.
void spanDays(LinePlot &plot, double first, double last)
{
    constexpr double kLeastDays = 5;
    plot.xMin = std::floor(first);
    last = std::max(std::ceil(last), *plot.xMin + kLeastDays);
    constexpr int kTicksWanted = 5;  // as the plot cuts its axes
    const double step = roundStep(last - *plot.xMin, kTicksWanted);
    plot.xMax = std::ceil(last / step) * step + step / 2;
}

// Before the first voyage the time axis spans no day of the player's: its
// ticks would read as days of 1970, so they read nothing.
QString noDates(double)
{
    return {};
}

// Counts: a label at whole numbers only.
std::function<QString(double)> countText(const QLocale &locale)
{
    return [locale](double n) { return n == std::floor(n) ? locale.toString(qint64(n)) : QString(); };
}

}  // namespace

LinePlot bestTimesPlot(const VoyageTotals &totals, const QLocale &locale)
{
    LinePlot plot;
    plot.title = QCoreApplication::translate("TotalsDialog", "Best time per sea");
    plot.xText = dateText(locale);
    plot.yText = [locale](double minutes) {
        return HallOfFameDialog::timeSailed(int(std::lround(minutes * kTicksPerMinute)), locale);
    };
    plot.yMin = 0;
    size_t colour = 0;
    for (const SeaBestTimes &sea : totals.bestTimes) {
        PlotSeries line;
        line.name = isolated(seaDisplayName(sea.seaName, 0));
        line.colour = kSeaColours[colour++ % std::size(kSeaColours)];
        // A step: the best time holds until the win that betters it.
        for (const BestTimeStep &step : sea.steps) {
            const double minutes = step.ticks / kTicksPerMinute;
            if (!line.points.empty())
                line.points.emplace_back(dayOf(step.when), line.points.back().y());
            line.points.emplace_back(dayOf(step.when), minutes);
        }
        line.points.emplace_back(dayOf(totals.newest), line.points.back().y());  // it holds to this day
        plot.series.push_back(std::move(line));
    }
    if (totals.oldest.isValid())
        spanDays(plot, dayOf(totals.oldest), dayOf(totals.newest));
    else
        plot.xText = noDates;
    return plot;
}

LinePlot weeklyWinsPlot(const VoyageTotals &totals, const QLocale &locale)
{
    LinePlot plot;
    plot.title = QCoreApplication::translate("TotalsDialog", "Wins per week");
    plot.xText = dateText(locale);
    plot.yText = countText(locale);
    plot.yMin = 0;
    PlotSeries won;
    won.name = QCoreApplication::translate("TotalsDialog", "Won");
    won.colour = kSeaColours[2];
    PlotSeries sailed;
    sailed.name = QCoreApplication::translate("TotalsDialog", "Sailed");
    sailed.colour = QColor(120, 120, 120);
    sailed.width = 1;
    // A step a week, level across its seven days: one week alone still shows.
    constexpr int kWeekDays = 7;
    for (const WeekTally &week : totals.weeks) {
        const double day = dayOf(week.monday.startOfDay(Qt::UTC));
        for (const double at : {day, day + kWeekDays}) {
            won.points.emplace_back(at, week.won);
            sailed.points.emplace_back(at, week.sailed);
        }
    }
    if (!totals.weeks.empty()) {
        plot.series.push_back(std::move(sailed));
        plot.series.push_back(std::move(won));
        spanDays(plot, plot.series[0].points.front().x(), plot.series[0].points.back().x());
    } else {
        plot.xText = noDates;
    }
    return plot;
}

PlotView::PlotView(LinePlot plot, QWidget *parent) : QWidget(parent), plot_(std::move(plot))
{
    setAccessibleName(plot_.title);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize PlotView::sizeHint() const
{
    return kPlotHint;
}

QSize PlotView::minimumSizeHint() const
{
    return kPlotLeast;
}

void PlotView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    plot_.draw(painter, QRectF(rect()));
}
