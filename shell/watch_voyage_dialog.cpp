#include "shell/watch_voyage_dialog.h"

#include "base/isolated.h"
#include "editor/plain_text.h"
#include "shell/hall_of_fame_dialog.h"
#include "shell/list_filler.h"
#include "shell/sea_names.h"
#include "storage/practice_voyages.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int kFileRole = Qt::UserRole;
enum Column { SeaColumn, DateColumn, OutcomeColumn, LengthColumn };
// The list's width at the least, and the most its sea column asks for.
constexpr int kLeastWidth = 560;
constexpr int kWidestSea = 260;
constexpr int kRoomBeside = 64;

}  // namespace

WatchVoyageDialog::WatchVoyageDialog(const std::vector<VoyageSummary> &voyages, QWidget *parent)
    : QDialog(parent), list_(new QTreeWidget)
{
    build(int(voyages.size()));
    for (int i = 0; i < int(voyages.size()); ++i)
        fill(list_->topLevelItem(i), voyages[size_t(i)]);
    chooseFirst();
}

WatchVoyageDialog::WatchVoyageDialog(const QString &folder, const ListCache &cache, QWidget *parent)
    : QDialog(parent), list_(new QTreeWidget)
{
    // The practices with the player's voyages, by age: each marked as one.
    const QStringList names = voyageAndPracticeNames(folder);
    build(int(names.size()));
    const std::shared_ptr<const ImageList> pictures = ImageList::loadGamePictures();
    for (int i = 0; i < int(names.size()); ++i)
        list_->topLevelItem(i)->setData(SeaColumn, kFileRole, names[i]);
    const int first = std::min(int(names.size()), kFirstScreenful);
    for (int i = 0; i < first; ++i)
        fill(list_->topLevelItem(i), VoyageWriter::summarize(folder, names[i], pictures, &cache));
    chooseFirst();
    filler_ = std::make_unique<ListFiller>(int(names.size()), [this, folder, names, pictures, cache](int index) {
        VoyageSummary v = VoyageWriter::summarize(folder, names[index], pictures, &cache);
        return [this, index, v = std::move(v)] {
            fill(list_->topLevelItem(index), v);
            if (!list_->currentItem())
                chooseFirst();
        };
    });
    filler_->start(first);
}

WatchVoyageDialog::~WatchVoyageDialog() = default;

bool WatchVoyageDialog::isFilled() const
{
    return !filler_ || filler_->isFinished();
}

void WatchVoyageDialog::build(int count)
{
    setWindowTitle(tr("Watch Voyage"));
    list_->setObjectName("voyageList");
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);  // the rows are measured once, not each
    list_->setHeaderLabels({tr("Sea"), tr("Date"), tr("Outcome"), tr("Length")});
    QList<QTreeWidgetItem *> items;
    items.reserve(count);
    for (int i = 0; i < count; ++i)
        items << new QTreeWidgetItem;
    list_->addTopLevelItems(items);
    // The date, outcome and length take the room they need; the sea the
    // rest, a name too long for it (an unreadable file's) cut in the middle
    // and whole in its tooltip, so nothing hides behind a scroll bar.
    list_->setTextElideMode(Qt::ElideMiddle);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    watch_ = buttons->addButton(tr("&Watch"), QDialogButtonBox::AcceptRole);
    watch_->setObjectName("watchButton");
    logbook_ = buttons->addButton(tr("&Logbook"), QDialogButtonBox::ActionRole);
    logbook_->setObjectName("logbookButton");
    connect(logbook_, &QPushButton::clicked, this, [this] {
        if (!chosenFile().isEmpty())
            emit logbookRequested(chosenFile());
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QTreeWidget::itemActivated, this, &QDialog::accept);
    connect(list_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *current) {
        watch_->setEnabled(current != nullptr);
        logbook_->setEnabled(current != nullptr);
    });
    // Columns fitted to the rows in sight, not to thousands being filled in.
    list_->header()->setResizeContentsPrecision(kFirstScreenful);
    auto *empty = new QLabel(tr("No voyage has been kept yet."));
    empty->setVisible(count == 0);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addWidget(empty);
    layout->addWidget(buttons);
}

void WatchVoyageDialog::fill(QTreeWidgetItem *item, const VoyageSummary &v)
{
    const QLocale locale;
    item->setData(SeaColumn, kFileRole, v.fileName);
    if (!v.error.isEmpty()) {
        item->setText(SeaColumn, isolated(v.fileName));
        item->setToolTip(SeaColumn, plainToolTip(isolated(v.fileName)));
        item->setText(OutcomeColumn, tr("Cannot be watched"));
        item->setToolTip(OutcomeColumn, plainToolTip(v.error));
        item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
        if (list_->currentItem() == item)
            list_->setCurrentItem(nullptr);
        return;
    }
    const QString sea = isolated(seaDisplayName(v.seaName, 0));
    item->setText(SeaColumn, isPracticeName(v.fileName) ? tr("Practice: %1").arg(sea) : sea);
    item->setText(DateColumn, locale.toString(v.began.toLocalTime(), QLocale::ShortFormat));
    if (v.unproved.isEmpty()) {
        item->setText(OutcomeColumn, outcomeText(v.outcome));
    } else {
        // Watchable, but its end line is not believed: the sailing says what is short.
        item->setText(OutcomeColumn, tr("Not proved"));
        item->setToolTip(OutcomeColumn, plainToolTip(v.unproved));
    }
    item->setText(LengthColumn, HallOfFameDialog::timeSailed(v.ticks, locale));
    item->setTextAlignment(LengthColumn, Qt::AlignRight | Qt::AlignVCenter);
}

void WatchVoyageDialog::chooseFirst()
{
    // Measured on the rows there are by now: the first screenful at the least.
    QHeaderView *header = list_->header();
    if (header->sectionResizeMode(SeaColumn) != QHeaderView::Stretch) {
        header->setStretchLastSection(false);
        int figures = 0;
        for (int c = 0; c < list_->columnCount(); ++c) {
            list_->resizeColumnToContents(c);  // the widest of its texts and its title
            if (c != SeaColumn)
                figures += list_->columnWidth(c);
        }
        const int sea =
            std::max(header->sectionSizeHint(SeaColumn), std::min(list_->columnWidth(SeaColumn), kWidestSea));
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        header->setSectionResizeMode(SeaColumn, QHeaderView::Stretch);
        // The frame, margins and a vertical scroll bar beside the columns.
        resize(std::max(kLeastWidth, sea + figures + kRoomBeside), 360);
    }
    for (int i = 0; i < list_->topLevelItemCount(); ++i)
        if (list_->topLevelItem(i)->flags() & Qt::ItemIsEnabled) {
            list_->setCurrentItem(list_->topLevelItem(i));
            break;
        }
    watch_->setEnabled(list_->currentItem() != nullptr);
    logbook_->setEnabled(list_->currentItem() != nullptr);
    list_->setFocus();
}

QString WatchVoyageDialog::chosenFile() const
{
    const QTreeWidgetItem *item = list_->currentItem();
    // The name is stored in the sea column alone, whichever cell was clicked; with no current row
    // the result is an empty string.
    return item ? item->data(SeaColumn, kFileRole).toString() : QString();
}

QString WatchVoyageDialog::outcomeText(std::optional<Outcome> outcome)
{
    return outcome ? outcomeLabel(*outcome) : tr("Unfinished");
}
