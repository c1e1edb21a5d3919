#pragma once
// The medal times of the seas the game knows, by the key the hall of fame
// keeps their records under (seaHash): each read from the chart that carries
// its proof (Chart::mapMedalTimes). A sea known to no chart has none, and
// gives bronze only.
#include "charts/chart.h"
#include "charts/chart_seas.h"
#include "rules/medal.h"
#include "storage/hall_of_fame.h"
#include "storage/your_seas.h"

#include <QString>
#include <QStringList>
#include <map>

class SeaMedals {
public:
    // Every map of the chart; a map that cannot be described is passed over.
    void addChart(Chart &chart);
    // The same for a chart read before: every sea of it that has a key.
    void addChartSeas(const ChartSeas &seas);
    // One of your seas, or a sea file from anywhere, as YourSeas reads it;
    // one that cannot be read is passed over.
    void addSea(const YourSea &sea);
    // The seas in the player's seas folder, read in the folder's order until
    // every one of the wanted keys is known: a folder of thousands is read
    // whole only for a sea that is in none of them.
    void addYourSeas(const YourSeas &seas, const QStringList &wanted);
    bool knows(const QString &seaKey) const { return times_.count(seaKey) > 0; }
    // The same sea proved in one chart and not in another (a copy of a
    // shipped sea) keeps the proved times.
    void add(const QString &seaKey, const MedalTimes &times);

    MedalTimes of(const QString &seaKey) const;

private:
    std::map<QString, MedalTimes> times_;
};

// The best medal among the sea's wins the hall keeps; None when it keeps none.
Medal bestMedal(const SeaRecords *sea, const MedalTimes &times);
