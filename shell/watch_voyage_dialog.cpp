#include "shell/watch_voyage_dialog.h"

#include "shell/hall_of_fame_dialog.h"
#include "shell/sea_names.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kFileRole = Qt::UserRole;

}  // namespace

WatchVoyageDialog::WatchVoyageDialog(const std::vector<VoyageSummary> &voyages, QWidget *parent)
    : QDialog(parent), list_(new QTreeWidget)
{
    setWindowTitle(tr("Watch Voyage"));
    list_->setObjectName("voyageList");
    list_->setRootIsDecorated(false);
    list_->setHeaderLabels({tr("Sea"), tr("Date"), tr("Outcome"), tr("Length")});
    const QLocale locale;
    for (const VoyageSummary &v : voyages) {
        auto *item = new QTreeWidgetItem(list_);
        item->setData(0, kFileRole, v.fileName);
        if (!v.error.isEmpty()) {
            item->setText(0, v.fileName);
            item->setText(2, tr("Cannot be watched"));
            item->setToolTip(2, v.error);
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
            continue;
        }
        item->setText(0, seaDisplayName(v.seaName, 0));
        item->setText(1, locale.toString(v.began.toLocalTime(), QLocale::ShortFormat));
        item->setText(2, outcomeText(v.outcome));
        item->setText(3, HallOfFameDialog::timeSailed(v.ticks, locale));
        item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    }
    for (int c = 0; c < list_->columnCount(); ++c)
        list_->resizeColumnToContents(c);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    QPushButton *watch = buttons->addButton(tr("&Watch"), QDialogButtonBox::AcceptRole);
    watch->setObjectName("watchButton");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QTreeWidget::itemActivated, this, &QDialog::accept);
    auto *empty = new QLabel(tr("No voyage has been kept yet."));
    empty->setVisible(voyages.empty());
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addWidget(empty);
    layout->addWidget(buttons);
    resize(560, 360);
    for (int i = 0; i < list_->topLevelItemCount(); ++i)
        if (list_->topLevelItem(i)->flags() & Qt::ItemIsEnabled) {
            list_->setCurrentItem(list_->topLevelItem(i));
            break;
        }
    watch->setEnabled(list_->currentItem() != nullptr);
    list_->setFocus();
}

QString WatchVoyageDialog::chosenFile() const
{
    const QTreeWidgetItem *item = list_->currentItem();
    return item ? item->data(0, kFileRole).toString() : QString();
}

QString WatchVoyageDialog::outcomeText(std::optional<Outcome> outcome)
{
    return outcome ? outcomeLabel(*outcome) : tr("Unfinished");
}
