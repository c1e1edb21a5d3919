// The seas: choosing one to sail, the chart's or one of your seas, and
// opening a sea or voyage file from anywhere on disk.
#include "shell/main_window.h"
#include "shell/message_box.h"

#include "base/game_name.h"
#include "base/isolated.h"
#include "charts/sea_description.h"
#include "charts/sea_thumbnail.h"
#include "editor/plain_text.h"
#include "shell/choose_sea_dialog.h"
#include "shell/sea_names.h"
#include "storage/record_store.h"
#include "storage/voyage_file.h"
#include "storage/your_seas.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <algorithm>

namespace {

// The first line of a reader's why, without the line of the file it quotes.
QString firstLine(const QString &why)
{
    return why.section(QRegularExpression("[\r\n]"), 0, 0);
}

// "Name 2", or the first "Name N" after it that no sea listed holds.
QString copyName(const QString &name, const std::vector<SeaChoice> &seas)
{
    for (int n = 2;; ++n) {
        const QString candidate = QStringLiteral("%1 %2").arg(name).arg(n);
        if (std::none_of(seas.begin(), seas.end(), [&](const SeaChoice &s) { return s.name == candidate; }))
            return candidate;
    }
}

}  // namespace

SeaChoice MainWindow::yourSeaChoice(const QString &path, const std::shared_ptr<const ImageList> &pictures,
                                    const ListCache *cache)
{
    const YourSeaSummary yours = YourSeas::summarize(path, pictures, ChooseSeaDialog::kPictureSize, cache);
    SeaChoice sea;
    sea.path = path;
    sea.marks = yours.marks;
    sea.error = firstLine(yours.error);
    sea.name = sea.error.isEmpty() ? seaDisplayName(yours.name, 0) : QFileInfo(path).fileName();
    sea.picture = yours.picture;
    sea.seaKey = yours.seaKey;
    return sea;
}

void MainWindow::chooseSea()
{
    std::vector<SeaChoice> seas;
    std::vector<SeaDescription> described;  // each shipped sea, for Edit a Copy
    const std::shared_ptr<const ImageList> pictures = ImageList::loadGamePictures();
    const ListCache cache(options_.cacheFolder);
    const auto withBest = [this](SeaChoice &sea) {
        if (!sea.seaKey.isEmpty())
            sea.best = records_->hall().bestAverage(sea.seaKey);
    };
    guard([&] {
        Chart chart;
        chart.loadFile(options_.chart);
        for (int map = 0; map < chart.mapCount(); ++map) {
            SeaChoice sea;
            sea.name = seaDisplayName(chart.mapName(map), map);
            sea.marks = chart.mapDifficulty(map);
            sea.character = seaCharacter(chart.mapName(map));
            described.emplace_back();
            try {
                sea.picture = seaThumbnail(chart, map, pictures, ChooseSeaDialog::kPictureSize);
                described.back() = describeMap(chart, map);
                sea.best = records_->hall().bestAverage(seaHash(described.back()));
            } catch (const Error &e) {
                sea.error = QString::fromStdString(errorBoxText(e.what()));
            }
            seas.push_back(sea);
        }
        // Your seas, after the chart's: the first screenful read now, the
        // rest listed by name and read behind; one that cannot be read is
        // named, with why.
        const QStringList paths = YourSeas(options_.dataFolder).paths();
        for (int i = 0; i < int(paths.size()); ++i) {
            SeaChoice sea;
            if (i < ChooseSeaDialog::kFirstScreenful) {
                sea = yourSeaChoice(paths[i], pictures, &cache);
                withBest(sea);
            } else {
                sea.path = paths[i];
                sea.pending = true;
            }
            seas.push_back(sea);
        }
    });
    int current = chosenMap_;
    if (chosenChart_ != options_.chart) {
        const auto mine = std::find_if(seas.begin(), seas.end(), [&](const SeaChoice &s) {
            return !s.path.isEmpty() && QFileInfo(s.path) == QFileInfo(chosenChart_);
        });
        current = mine == seas.end() ? -1 : int(mine - seas.begin());
    }
    ChooseSeaDialog dialog(seas, current, this);
    if (seas.empty())
        return;
    const std::vector<QString> paths = [&] {
        std::vector<QString> all;
        for (const SeaChoice &sea : seas)
            all.push_back(sea.path);
        return all;
    }();
    dialog.fillBehind([paths, pictures,
                       cache](int index) { return yourSeaChoice(paths[size_t(index)], pictures, &cache); },
                      withBest);
    const int result = dialog.exec();
    const int chosen = dialog.chosenMap();
    if (chosen < 0 || chosen >= int(seas.size()))
        return;
    const SeaChoice &sea = seas[size_t(chosen)];
    if (result == ChooseSeaDialog::kEditCopy) {
        // A shipped sea is never written: the editor saves a copy of it as one
        // of your seas, under a name of its own so the chooser tells them apart.
        // One of yours is edited as its file holds it now.
        if (sea.path.isEmpty()) {
            SeaDescription edited = described[size_t(chosen)];
            edited.name = copyName(sea.name, seas);
            openSeaEditor(edited, sea.path);
        } else {
            guard([&] { openSeaEditor(YourSeas::read(sea.path).sea, sea.path); });
        }
        return;
    }
    if (result != QDialog::Accepted || !session_->mayLeaveForNewVoyage())
        return;
    chosenChart_ = sea.path.isEmpty() ? options_.chart : sea.path;
    chosenMap_ = sea.path.isEmpty() ? chosen : 0;
    handBackToPlayer();
}

void MainWindow::sailChosenSea()
{
    if (chosenChart_ == options_.chart) {
        session_->voyage().loadChart(chosenChart_);
        session_->voyage().startOn(chosenMap_);
        return;
    }
    try {
        session_->voyage().loadChart(chosenChart_);
    } catch (const Error &e) {
        // The sea file went, or became unreadable, since it was chosen: the
        // chart's first sea instead, so that there is a sea and a chart to choose from.
        const QString name = QFileInfo(chosenChart_).fileName();
        chosenChart_ = options_.chart;
        chosenMap_ = 0;
        session_->voyage().loadChart(chosenChart_);
        session_->voyage().startOn(chosenMap_);
        throw Error(
            tr("The sea %1 cannot be read any more, so the voyage sails %2 instead (%3)")
                .arg(isolated(name), isolated(seaDisplayName(session_->voyage().sea().name, 0)), firstLine(e.what()))
                .toStdString());
    }
    session_->voyage().startOn(chosenMap_);
}

void MainWindow::sailSeaFile(const QString &path)
{
    if (!session_->mayLeaveForNewVoyage())
        return;
    chosenChart_ = path;
    chosenMap_ = 0;
    handBackToPlayer();
}

void MainWindow::chooseFileToOpen()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Open a Voyage or a Sea"), QDir::homePath(),
                                                      tr("Voyages and seas (*.voyage *.sorvane);;All files (*)"));
    if (!path.isEmpty())
        openFile(path);
}

void MainWindow::openFile(const QString &path)
{
    // What the file holds decides, each reader under the rules for files from
    // outside (a FIFO or a huge file is refused unread); its name only says
    // whose why to tell when neither reads it.
    const QString name = QFileInfo(path).fileName();
    if (!QFileInfo::exists(path)) {
        tell(tr("There is no file %1 to open.").arg(isolated(path)), QMessageBox::Warning);
        return;
    }
    QString voyageWhy, seaWhy;
    try {
        readVoyageFile(path);
        watchVoyage(path);
        return;
    } catch (const VoyageFileError &e) {
        voyageWhy = QString::fromStdString(e.what());
    }
    YourSea sea;
    try {
        sea = YourSeas::read(path);
    } catch (const Error &e) {
        seaWhy = firstLine(QString::fromStdString(e.what()));
    }
    if (!seaWhy.isEmpty()) {
        if (path.endsWith(kVoyageSuffix))
            tell(QString::fromStdString(errorBoxText(voyageWhy.toStdString())), QMessageBox::Warning);
        else if (path.endsWith(kSeaSuffix))
            tell(tr("The sea %1 cannot be opened: %2").arg(isolated(name), errorBoxText(seaWhy.toStdString()).c_str()),
                 QMessageBox::Warning);
        else
            tell(tr("%1 is neither a voyage nor a sea of %2, so it cannot be opened.").arg(isolated(name), kGameName),
                 QMessageBox::Information);
        return;
    }
    const YourSeas yours(options_.dataFolder);
    const bool inYourSeas = QFileInfo(path).absolutePath() == QFileInfo(yours.folder()).absoluteFilePath();
    QMessageBox box(
        QMessageBox::Question, kGameName,
        tr("The file %1 holds the sea \u201c%2\u201d.").arg(isolated(name), isolated(seaDisplayName(sea.sea.name, 0))),
        QMessageBox::Yes | QMessageBox::Cancel, this);
    box.setInformativeText(inYourSeas ? tr("It is one of your seas. Sail it now?")
                                      : tr("Sail it now, or add it to your seas so that Choose Sea lists it?"));
    box.button(QMessageBox::Yes)->setText(tr("&Sail Now"));
    if (!inYourSeas)
        box.addButton(QMessageBox::Save)->setText(tr("&Add to Your Seas"));
    showAsPlainText(box);  // the sea's name and the file's, as they are
    fitTitle(box);
    const int answer = box.exec();
    if (answer == QMessageBox::Yes) {
        sailSeaFile(path);
    } else if (answer == QMessageBox::Save) {
        guard([&] {
            yours.add(path);
            statusBar()->showMessage(tr("\u201c%1\u201d is one of your seas now: Choose Sea lists it.")
                                         .arg(isolated(seaDisplayName(sea.sea.name, 0))),
                                     10000);
        });
    }
}
