// The career in the window: Game > Career, the seas it lists, and the
// medal a won voyage of the player's gives the career sea it sailed.
#include "shell/main_window.h"

#include "charts/chart_seas.h"
#include "session/voyage_session.h"
#include "shell/career_dialog.h"
#include "shell/sea_names.h"
#include "storage/career_store.h"

#include <QAction>
#include <QMenu>

namespace {

struct CareerEntry {
    CareerSea sea;
    QString seaKey;    // the sea's in the hall and the career's file; empty when it cannot be built
    MedalTimes times;  // its silver and gold, as its map carries them from its proof
};

// The seas of the game's own chart in career order, whatever sea the
// voyage sails: a sea is found again by its content, as the hall finds it.
std::vector<CareerEntry> careerEntries(const ChartSeas &chart, const CareerStore &career)
{
    chart.throwIfUnread();
    std::vector<std::optional<int>> marks;
    for (const ChartSea &sea : chart.seas())
        marks.push_back(sea.marks);
    std::vector<CareerEntry> entries;
    std::vector<Medal> medals;
    for (int map : careerOrder(marks)) {
        const ChartSea &sea = chart.seas()[size_t(map)];
        CareerEntry entry;
        entry.sea.map = map;
        entry.sea.name = seaDisplayName(sea.name, map);
        entry.sea.marks = sea.marks;
        entry.times = sea.times;
        entry.seaKey = sea.seaKey;  // empty for a sea that cannot be built: it never holds a medal
        entry.sea.medal = entry.seaKey.isEmpty() ? Medal::None : career.medalOn(entry.seaKey);
        medals.push_back(entry.sea.medal);
        entries.push_back(entry);
    }
    const std::vector<CareerPlace> places = careerPlaces(medals);
    for (size_t i = 0; i < entries.size(); ++i)
        entries[i].sea.place = places[i];
    return entries;
}

}  // namespace

void MainWindow::createCareerActions(QMenu *game, QAction *before)
{
    careerAction_ = new QAction(tr("Car&eer\u2026"), this);
    careerAction_->setObjectName("careerAction");
    game->insertAction(before, careerAction_);
    connect(careerAction_, &QAction::triggered, this, &MainWindow::openCareer);
}

void MainWindow::openCareer()
{
    std::vector<CareerSea> seas;
    guard([&] {
        career_->load();  // another copy may have won a medal since
        for (const CareerEntry &entry : careerEntries(gameChartSeas(), *career_))
            seas.push_back(entry.sea);
    });
    showRecordNotices();
    if (seas.empty())
        return;
    CareerDialog dialog(seas, chosenChart_ == options_.chart ? chosenMap_ : -1, this);
    if (dialog.exec() != QDialog::Accepted || dialog.chosenMap() < 0 || !session_->mayLeaveForNewVoyage())
        return;
    chosenChart_ = options_.chart;
    chosenMap_ = dialog.chosenMap();
    handBackToPlayer();
}

void MainWindow::keepCareerMedal(const VoyageEnd &end)
{
    if (end.outcome != Outcome::Won)
        return;
    guard([&] {
        for (const CareerEntry &entry : careerEntries(gameChartSeas(), *career_)) {
            if (!entry.seaKey.isEmpty() && entry.seaKey == session_->voyage().seaKey()) {
                career_->win(entry.seaKey, medalFor(true, end.ticksSailed, entry.times));
                return;
            }
        }
    });
}
