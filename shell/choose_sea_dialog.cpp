#include "shell/choose_sea_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kMostMarks = 5;
// A sea's place in the list at the least: its picture and three lines of
// text beneath. A language whose lines wrap or stand taller gets more.
constexpr QSize kCellSize{184, 176};
// Room between a cell's contents and the next cell.
constexpr int kCellMargin = 8;

}  // namespace

ChooseSeaDialog::ChooseSeaDialog(const std::vector<SeaChoice> &seas, int current, QWidget *parent)
    : QDialog(parent), list_(new QListWidget), characterLabel_(new QLabel)
{
    setWindowTitle(tr("Choose Sea"));
    list_->setObjectName("seaList");
    list_->setViewMode(QListView::IconMode);
    list_->setMovement(QListView::Static);
    list_->setResizeMode(QListView::Adjust);
    list_->setWrapping(true);
    list_->setWordWrap(true);
    list_->setSpacing(6);
    list_->setIconSize(kPictureSize);
    list_->setGridSize(kCellSize);
    const QLocale locale;
    for (const SeaChoice &sea : seas) {
        QStringList lines{sea.name};
        lines << (sea.marks ? marksText(*sea.marks) : QString());
        if (sea.best)
            lines << tr("Won \u2713  best %1").arg(locale.toString(*sea.best, 'f', 1));
        auto *item = new QListWidgetItem(QIcon(QPixmap::fromImage(sea.picture)), lines.join('\n'), list_);
        item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
        if (sea.marks)
            item->setToolTip(tr("Difficulty %1 of %2").arg(*sea.marks).arg(kMostMarks));
        item->setData(Qt::UserRole, sea.character);
        if (!sea.error.isEmpty()) {
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
            item->setToolTip(sea.error);
        }
    }
    // What the chosen sea is like, in its line, beneath the seas.
    characterLabel_->setObjectName("characterLabel");
    characterLabel_->setWordWrap(true);
    characterLabel_->setMinimumHeight(2 * characterLabel_->fontMetrics().lineSpacing());
    connect(list_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *item) {
        characterLabel_->setText(item ? item->data(Qt::UserRole).toString() : QString());
    });
    const QSize cell = cellSize();
    list_->setGridSize(cell);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    QPushButton *sail = buttons->addButton(tr("&Sail"), QDialogButtonBox::AcceptRole);
    sail->setObjectName("sailButton");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QListWidget::itemActivated, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addWidget(characterLabel_);
    layout->addWidget(buttons);
    resize(4 * cell.width() + 44, 3 * cell.height() + 64);  // the shipped twelve at a glance
    if (current >= 0 && current < list_->count())
        list_->setCurrentRow(current);
    list_->setFocus();
}

QSize ChooseSeaDialog::cellSize() const
{
    // The view measures each sea's picture and lines as it will draw them,
    // wrapped to the cell's width.
    QSize cell = kCellSize;
    for (int row = 0; row < list_->count(); ++row) {
        const QSize needed = list_->sizeHintForIndex(list_->model()->index(row, 0));
        cell = cell.expandedTo(needed + QSize(kCellMargin, kCellMargin));
    }
    return cell;
}

int ChooseSeaDialog::chosenMap() const
{
    return list_->currentRow();
}

QString ChooseSeaDialog::marksText(int marks)
{
    return QString(marks, QChar(0x25CF)) + QString(kMostMarks - marks, QChar(0x25CB));
}
