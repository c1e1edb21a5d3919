// The seas of the chart: choosing one, and the captain's demo on it.
#include "shell/main_window.h"

#include "charts/sea_description.h"
#include "charts/sea_thumbnail.h"
#include "rules/captain.h"
#include "shell/board.h"
#include "shell/choose_sea_dialog.h"
#include "shell/playback.h"
#include "shell/sea_names.h"
#include "shell/showing_hands.h"
#include "storage/record_store.h"
#include "storage/voyage_writer.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>

void MainWindow::chooseSea()
{
    const bool wasPaused = voyage_->isPaused();
    if (playerHasTheHelm())
        guard([this] { voyage_->setPaused(true); });  // the sea waits while the seas are shown
    drawFrame();
    std::vector<SeaChoice> seas;
    guard([&] {
        Chart chart;
        chart.loadFile(options_.chart);
        const std::shared_ptr<const ImageList> pictures = ImageList::loadGamePictures();
        for (int map = 0; map < chart.mapCount(); ++map) {
            SeaChoice sea;
            sea.name = seaDisplayName(chart.mapName(map), map);
            sea.marks = chart.mapDifficulty(map);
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
    if (!seas.empty() && dialog.exec() == QDialog::Accepted && sailOn(dialog.chosenMap()))
        return;
    if (playerHasTheHelm() && !wasPaused)
        guard([this] { voyage_->setPaused(false); });
    drawFrame();
}

bool MainWindow::sailOn(int map, bool recorded)
{
    if (playerHasTheHelm() && voyage_->isUnderWay() && !askYesNo(tr("Abandon this voyage and start a new one?")))
        return false;
    handBackTheHelm();
    voyage_->setRecorder(recorded ? writer_.get() : nullptr);
    chosenMap_ = map;
    guard([&] {
        voyage_->loadChart(options_.chart);
        voyage_->startOn(map);
    });
    return true;
}

void MainWindow::handBackTheHelm()
{
    if (captain_) {
        captain_.reset();
        qApp->removeEventFilter(this);
    }
    playback_.reset();
    board_->setInputBlocked(false);
    setReplayKeys(false);
}

void MainWindow::startDemo()
{
    if (captain_)
        return;
    // The captain's voyages are shown, never recorded nor counted; the
    // player's voyage it replaces is kept unless nothing was done in it.
    if (!sailOn(chosenMap_, false))
        return;
    writer_->discardIfIdle();
    captain_ = std::make_unique<Captain>(*voyage_, *hands_);
    board_->setInputBlocked(true);
    qApp->installEventFilter(this);  // any key or click ends it
    updateActions();
}

void MainWindow::endDemo()
{
    if (!captain_)
        return;
    handBackTheHelm();
    voyage_->setRecorder(writer_.get());
    guard([this] { voyage_->startOn(chosenMap_); });  // the player's own voyage, new
}
