// Medals in the window: the seas' times as the charts that carry their
// proofs say, for the hall and the end box.
#include "shell/main_window.h"

#include "rules/medal_words.h"
#include "session/voyage_session.h"
#include "storage/record_store.h"
#include "storage/sea_medals.h"
#include "storage/your_seas.h"

#include <QFileInfo>

const ChartSeas &MainWindow::gameChartSeas() const
{
    if (!gameChartSeas_)
        gameChartSeas_ = ChartSeas::read(options_.chart);
    return *gameChartSeas_;
}

SeaMedals MainWindow::knownSeaMedals(const QStringList &wanted) const
{
    SeaMedals medals;
    // No chart to read gives no seas: its seas earn bronze only, as any unproved sea.
    medals.addChartSeas(gameChartSeas());
    // A sea file sailed from outside the seas folder is known by its own proof.
    if (QFileInfo(chosenChart_) != QFileInfo(options_.chart)) {
        try {
            medals.addSea(YourSeas::read(chosenChart_));
        } catch (const Error &) {
        }
    }
    medals.addYourSeas(YourSeas(options_.dataFolder), wanted);
    return medals;
}

QString MainWindow::outcomeWithMedal(const VoyageEnd &end) const
{
    const QString detail = outcomeDetail(end);
    if (end.outcome != Outcome::Won)
        return detail;
    const MedalTimes times = knownSeaMedals({session_->voyage().seaKey()}).of(session_->voyage().seaKey());
    return detail + '\n' + medalNote(medalFor(true, end.ticksSailed, times), times);
}
