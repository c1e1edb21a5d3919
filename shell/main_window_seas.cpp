// The seas of the chart: choosing one to sail.
#include "shell/main_window.h"

#include "charts/sea_description.h"
#include "charts/sea_thumbnail.h"
#include "shell/choose_sea_dialog.h"
#include "shell/sea_names.h"
#include "storage/record_store.h"

void MainWindow::chooseSea()
{
    std::vector<SeaChoice> seas;
    guard([&] {
        Chart chart;
        chart.loadFile(options_.chart);
        const std::shared_ptr<const ImageList> pictures = ImageList::loadGamePictures();
        for (int map = 0; map < chart.mapCount(); ++map) {
            SeaChoice sea;
            sea.name = seaDisplayName(chart.mapName(map), map);
            sea.marks = chart.mapDifficulty(map);
            sea.character = seaCharacter(chart.mapName(map));
            try {
                sea.picture = seaThumbnail(chart, map, pictures, ChooseSeaDialog::kPictureSize);
                sea.best = records_->hall().bestAverage(seaHash(describeMap(chart, map)));
            } catch (const Error &e) {
                sea.error = QString::fromStdString(errorBoxText(e.what()));
            }
            seas.push_back(sea);
        }
    });
    ChooseSeaDialog dialog(seas, chosenMap_, this);
    if (seas.empty() || dialog.exec() != QDialog::Accepted)
        return;
    if (!mayLeaveVoyage(LeaveFor::NewVoyage))
        return;
    chosenMap_ = dialog.chosenMap();
    handBackToPlayer();
}
