// Medals in the window: the seas' times as the charts that carry their
// proofs say, for the hall and the end box.
#include "shell/main_window.h"

#include "rules/medal_words.h"
#include "session/voyage_session.h"
#include "storage/record_store.h"
#include "storage/sea_medals.h"
#include "storage/your_seas.h"

#include <QFileInfo>

SeaMedals MainWindow::knownSeaMedals(const QStringList &wanted) const
{
    SeaMedals medals;
    try {
        Chart chart;
        chart.loadFile(options_.chart);
        medals.addChart(chart);
    } catch (const Error &) {
        // No chart to read: its seas earn bronze only, as any unproved sea.
    }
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
