/*
 * Turns voyage totals into lines of text: a table with a row per sea and a last row over all seas,
 * then a line of best times for each sea in that list, then one line of weekly wins. Heading and
 * rows are built as lists of cells first, because a column's width is known only once every row
 * exists. The heading and the rows walk the same outcome table, which keeps their columns matched.
 */
#include "tools/totals_report.h"

#include "rules/pace.h"

#include <QStringList>
#include <cmath>

namespace {

QString minutesSeconds(double ticks)
{
    // Rounds to a whole tick first, then drops the part of a second left over. Minutes do not roll
    // over into hours: 3725 seconds read 62:05.
    const long long seconds = std::llround(ticks) / kTicksPerSecond;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar('0'));
}

QString hoursMinutesSeconds(qint64 ticks)
{
    // Here hours are split off, so 3725 seconds read 1:02:05.
    const qint64 seconds = ticks / kTicksPerSecond;
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QChar('0'))
        .arg(seconds % 60, 2, 10, QChar('0'));
}

QStringList cellsOf(const SeaTotals &t, const QString &name)
{
    // Stands for a figure that does not exist, such as the win rate of a sea with no voyages, so
    // it is not mistaken for a zero.
    const QString none = QStringLiteral("-");
    QStringList cells{name,
                      QString::number(t.sailed),
                      QString::number(t.won()),
                      t.sailed ? QString::number(std::lround(t.winRate() * 100)) + "%" : none,
                      t.bestAverage ? QString::number(*t.bestAverage, 'f', 1) : none,
                      t.bestTicks ? minutesSeconds(*t.bestTicks) : none,
                      t.medianTicks ? minutesSeconds(*t.medianTicks) : none,
                      hoursMinutesSeconds(t.ticksAtSea),
                      QString::number(t.portsDocked)};
    // Must skip the same outcome, in the same order, as the heading does in totalsLines.
    for (const OutcomeFacts &facts : kOutcomes)
        if (facts.outcome != Outcome::Won)
            cells << QString::number(t.of(facts.outcome));
    return cells;
}

}  // namespace

std::vector<std::string> totalsLines(const VoyageTotals &totals)
{
    QStringList heading{"sea", "sailed", "won", "win", "best avg", "best", "median", "at sea", "ports"};
    for (const OutcomeFacts &facts : kOutcomes)
        if (facts.outcome != Outcome::Won)
            heading << QStringLiteral("lost %1").arg(QLatin1String(facts.report));
    std::vector<QStringList> rows{heading};
    for (const SeaTotals &sea : totals.seas)
        rows.push_back(cellsOf(sea, sea.seaName));
    rows.push_back(cellsOf(totals.all, QStringLiteral("all seas")));
    // Sized by the heading, so no row may have more cells than it.
    std::vector<qsizetype> widths(size_t(heading.size()), 0);
    for (const QStringList &row : rows)
        for (qsizetype c = 0; c < row.size(); ++c)
            widths[size_t(c)] = std::max(widths[size_t(c)], row[c].size());
    std::vector<std::string> lines;
    for (const QStringList &row : rows) {
        // The sea's name to the left, the figures to the right of their columns.
        QString line = row[0].leftJustified(widths[0]);
        for (qsizetype c = 1; c < row.size(); ++c)
            line += "  " + row[c].rightJustified(widths[size_t(c)]);
        lines.push_back(line.trimmed().toStdString());
    }
    for (const SeaBestTimes &sea : totals.bestTimes) {
        QStringList steps;
        for (const BestTimeStep &step : sea.steps)
            steps << step.when.date().toString(Qt::ISODate) + " " + minutesSeconds(step.ticks);
        // Both texts go in with one call, so a "%2" within a sea's name is not taken for a
        // placeholder.
        lines.push_back(QStringLiteral("best time, %1: %2").arg(sea.seaName, steps.join(", ")).toStdString());
    }
    if (!totals.weeks.empty()) {
        QStringList weeks;
        for (const WeekTally &week : totals.weeks)
            weeks << QStringLiteral("%1 %2/%3").arg(week.monday.toString(Qt::ISODate)).arg(week.won).arg(week.sailed);
        lines.push_back(("wins per week (won/sailed): " + weeks.join(", ")).toStdString());
    }
    return lines;
}
