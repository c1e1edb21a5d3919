/*
 * Shows the career's seas as a three-column list and reports which open sea to sail. The
 * constructor fills one row per sea and stores that sea's index in the row, and the slots use this
 * index to find the sea again in the dialog's own copy of the vector. Whenever the current row
 * changes, its state text goes to the label beneath and Sail is enabled or disabled to match.
 * Sailing checks the row once more, records its map and accepts; closing leaves the recorded map
 * at -1.
 */
#include "shell/career_dialog.h"

#include "base/isolated.h"
#include "shell/choose_sea_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// kColumns is the number of columns, so it must stay last.
enum Column { kSeaColumn, kMarksColumn, kMedalColumn, kColumns };
constexpr int kPlaceRole = Qt::UserRole;  // the row's index into the seas

}  // namespace

QString CareerDialog::stateOf(const CareerSea &sea)
{
    // The lock is tested before the medal, so a locked sea tells what opens it whatever medal it
    // holds.
    if (!sea.place.open)
        return tr("Locked. Medals still to win before it opens: %1.").arg(sea.place.medalsToOpen);
    if (sea.medal == Medal::None)
        return tr("Open: a win here gives a medal and opens the next sea.");
    return tr("Won with %1. Sail it again for a better medal.").arg(medalName(sea.medal));
}

QString CareerDialog::medalName(Medal medal)
{
    switch (medal) {
    case Medal::Gold:
        return tr("Gold");
    case Medal::Silver:
        return tr("Silver");
    case Medal::Bronze:
        return tr("Bronze");
    case Medal::None:
        // Leaves the switch for the text below, which also serves a value outside the enum.
        break;
    }
    return tr("No medal yet");
}

CareerDialog::CareerDialog(const std::vector<CareerSea> &seas, int current, QWidget *parent)
    : QDialog(parent), seas_(seas), list_(new QTreeWidget(this)), stateLabel_(new QLabel(this))
{
    setWindowTitle(tr("Career"));
    setObjectName("careerDialog");
    const int won =
        int(std::count_if(seas.begin(), seas.end(), [](const CareerSea &s) { return s.medal != Medal::None; }));
    auto *intro = new QLabel(tr("The seas in order of difficulty. A medal on a sea opens the next one; "
                                "Choose Sea still sails any sea. Seas won: %1 of %2.")
                                 .arg(won)
                                 .arg(seas.size()),
                             this);
    intro->setWordWrap(true);
    intro->setObjectName("careerIntro");

    list_->setObjectName("careerList");
    list_->setAccessibleName(tr("Career"));
    list_->setRootIsDecorated(false);
    list_->setColumnCount(kColumns);
    list_->setHeaderLabels({tr("Sea"), tr("Difficulty"), tr("Medal")});
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    QTreeWidgetItem *first = nullptr;
    for (int i = 0; i < int(seas.size()); ++i) {
        const CareerSea &sea = seas[size_t(i)];
        auto *item = new QTreeWidgetItem(list_);
        item->setData(0, kPlaceRole, i);
        item->setText(kSeaColumn, isolated(sea.name));
        if (sea.marks) {
            // Said as the chooser says it: the marks' scale is as long as their text.
            const QString marks = ChooseSeaDialog::marksText(*sea.marks);
            item->setText(kMarksColumn, marks);
            // Looked up in the other dialog's translation context, so the source text must match
            // the one there. With 3 marks the text is three filled and two empty circles, giving
            // "Difficulty 3 of 5".
            const QString difficulty =
                QCoreApplication::translate("ChooseSeaDialog", "Difficulty %1 of %2").arg(*sea.marks).arg(marks.size());
            item->setData(kMarksColumn, Qt::AccessibleTextRole, difficulty);
            item->setToolTip(kMarksColumn, difficulty);
        }
        item->setText(kMedalColumn, sea.place.open ? medalName(sea.medal) : tr("Locked"));
        // Only the colour is changed: the row stays enabled, so it can still be selected and its
        // state read.
        if (!sea.place.open)
            for (int c = 0; c < kColumns; ++c)
                item->setForeground(c, palette().brush(QPalette::Disabled, QPalette::Text));
        // The first open row is taken, then replaced by the current map's row if that is open.
        // With rows 0 to 2 open and the current map in row 2, row 0 gives way to row 2; with no
        // open sea it stays null.
        if ((sea.map == current && sea.place.open) || (!first && sea.place.open))
            first = item;
    }
    for (int c = 0; c < kColumns; ++c)
        list_->resizeColumnToContents(c);
    list_->header()->setStretchLastSection(true);

    stateLabel_->setObjectName("careerState");
    stateLabel_->setWordWrap(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    sail_ = buttons->addButton(tr("&Sail"), QDialogButtonBox::AcceptRole);
    sail_->setObjectName("careerSail");
    sail_->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The button's own click is connected, not the box's accepted signal, so the dialog is
    // accepted only after sail() has checked the row.
    connect(sail_, &QPushButton::clicked, this, &CareerDialog::sail);
    connect(list_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) { choose(item); });
    connect(list_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) {
        choose(item);
        sail();
    });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(list_);
    layout->addWidget(stateLabel_);
    layout->addWidget(buttons);
    // Every row and column in sight at once: twelve seas are no long list.
    int width = 0;
    for (int c = 0; c < kColumns; ++c)
        width += list_->columnWidth(c);
    // An empty list has no row to measure and gives a negative hint, so the font's height stands
    // in.
    const int rowHeight = list_->sizeHintForRow(0) > 0 ? list_->sizeHintForRow(0) : fontMetrics().height();
    list_->setMinimumSize(width + 2 * list_->frameWidth() + fontMetrics().averageCharWidth() * 4,
                          list_->header()->sizeHint().height() + rowHeight * int(seas.size()) +
                              2 * list_->frameWidth());
    // Room for the longest of what the seas say, so that the dialog keeps
    // its size from one sea to the next.
    int stateHeight = 0;
    // Wrapped at the list's minimum width, so the list must have been given its minimum size
    // before this.
    for (const CareerSea &sea : seas)
        stateHeight = std::max(stateHeight,
                               stateLabel_->fontMetrics()
                                   .boundingRect(QRect(0, 0, list_->minimumWidth(), 0), Qt::TextWordWrap, stateOf(sea))
                                   .height());
    stateLabel_->setMinimumHeight(stateHeight);
    list_->setCurrentItem(first);
    // With no open sea the current item stays null and no signal comes; this call then disables
    // Sail.
    choose(first);
}

void CareerDialog::choose(QTreeWidgetItem *item)
{
    const int index = item ? item->data(0, kPlaceRole).toInt() : -1;
    if (index < 0 || index >= int(seas_.size())) {
        sail_->setEnabled(false);
        stateLabel_->clear();
        return;
    }
    const CareerSea &sea = seas_[size_t(index)];
    const QString state = stateOf(sea);
    stateLabel_->setText(state);
    item->setToolTip(kSeaColumn, state);
    item->setData(kSeaColumn, Qt::AccessibleDescriptionRole, state);
    sail_->setEnabled(sea.place.open);
}

void CareerDialog::sail()
{
    const QTreeWidgetItem *item = list_->currentItem();
    const int index = item ? item->data(0, kPlaceRole).toInt() : -1;
    // Activating a row gets here even while the Sail button is disabled, so the lock is checked
    // again.
    if (index < 0 || index >= int(seas_.size()) || !seas_[size_t(index)].place.open)
        return;
    // The map's number in the chart, not the row's index; set before accept() so that it is ready
    // when the dialog closes.
    chosen_ = seas_[size_t(index)].map;
    accept();
}
