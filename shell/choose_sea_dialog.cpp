#include "shell/choose_sea_dialog.h"
#include "base/isolated.h"
#include "editor/plain_text.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr int kMostMarks = 5;
// A sea's place in the list at the least: its picture and three lines of
// text beneath. A language whose lines wrap or stand taller gets more.
constexpr QSize kCellSize{184, 176};
// Room between a cell's contents and the next cell.
constexpr int kCellMargin = 8;
// What an item keeps besides its text: its index among the seas given, and
// whether it can be sailed.
constexpr int kIndexRole = Qt::UserRole + 1;
constexpr int kSailableRole = Qt::UserRole + 2;
// The window manager's frame and a panel, kept free of a dialog on a small screen.
constexpr int kFrameRoom = 60;

}  // namespace

ChooseSeaDialog::ChooseSeaDialog(const std::vector<SeaChoice> &seas, int current, QWidget *parent)
    : QDialog(parent), list_(new QListWidget), yourList_(new QListWidget), characterLabel_(new QLabel)
{
    setWindowTitle(tr("Choose Sea"));
    list_->setObjectName("seaList");
    yourList_->setObjectName("yourSeaList");
    for (QListWidget *list : {list_, yourList_}) {
        list->setViewMode(QListView::IconMode);
        list->setMovement(QListView::Static);
        list->setResizeMode(QListView::Adjust);
        list->setWrapping(true);
        list->setWordWrap(true);
        list->setSpacing(6);
        list->setIconSize(kPictureSize);
        list->setGridSize(kCellSize);
    }
    std::vector<QListWidgetItem *> items;
    for (int i = 0; i < int(seas.size()); ++i)
        items.push_back(addSea(seas[size_t(i)].path.isEmpty() ? list_ : yourList_, seas[size_t(i)], i));
    auto *yourLabel = new QLabel(tr("Your seas"));
    yourLabel->setObjectName("yourSeasLabel");
    yourLabel->setBuddy(yourList_);
    // What the chosen sea is like, in its line, beneath the seas.
    characterLabel_->setObjectName("characterLabel");
    characterLabel_->setWordWrap(true);
    characterLabel_->setTextFormat(Qt::PlainText);  // a file's reason quotes it
    characterLabel_->setMinimumHeight(2 * characterLabel_->fontMetrics().lineSpacing());
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    sail_ = buttons->addButton(tr("&Sail"), QDialogButtonBox::AcceptRole);
    sail_->setObjectName("sailButton");
    editCopy_ = buttons->addButton(tr("&Edit a Copy"), QDialogButtonBox::ActionRole);
    editCopy_->setObjectName("editCopyButton");
    editCopy_->setToolTip(tr("Opens the sea editor on this sea; a shipped sea is saved as one of your seas"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(editCopy_, &QPushButton::clicked, this, [this] { done(kEditCopy); });
    for (QListWidget *list : {list_, yourList_}) {
        connect(list, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *item) { choose(item); });
        connect(list, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
            choose(item);
            if (sail_->isEnabled())
                accept();
        });
    }
    const QSize cell = cellSize();
    list_->setGridSize(cell);
    yourList_->setGridSize(cell);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addWidget(yourLabel);
    layout->addWidget(yourList_);
    layout->addWidget(characterLabel_);
    layout->addWidget(buttons);
    const bool anyOfYours = yourList_->count() > 0;
    yourLabel->setVisible(anyOfYours);
    yourList_->setVisible(anyOfYours);
    // The shipped twelve at a glance, and a row of your seas beneath.
    // One row of your seas, the rest scrolled to; a small screen takes the
    // room from the chart's seas, which scroll then too.
    const int yourRow = cell.height() + 2 * yourList_->frameWidth() + 12;
    yourList_->setFixedHeight(yourRow);
    int height =
        3 * cell.height() + 64 + (anyOfYours ? yourRow + 2 * layout->spacing() + yourLabel->sizeHint().height() : 0);
    if (const QScreen *shown = parent ? parent->screen() : screen())
        height = std::min(height, shown->availableGeometry().height() - kFrameRoom);
    resize(4 * cell.width() + 44, height);
    choose(nullptr);
    if (current >= 0 && current < int(items.size())) {
        QListWidgetItem *item = items[size_t(current)];
        item->listWidget()->setCurrentItem(item);
        item->listWidget()->setFocus();
    } else {
        list_->setFocus();
    }
}

void ChooseSeaDialog::done(int result)
{
    // The sea chosen stays as it was when the dialog closed: the focus then
    // passing from list to list as the dialog hides changes nothing.
    closed_ = true;
    QDialog::done(result);
}

QListWidgetItem *ChooseSeaDialog::addSea(QListWidget *list, const SeaChoice &sea, int index)
{
    const QLocale locale;
    const bool yours = !sea.path.isEmpty();
    const bool readable = sea.error.isEmpty();
    QStringList lines{isolated(sea.name)};
    if (yours && !readable)
        lines << tr("cannot be read");
    else if (sea.marks)
        lines << marksText(*sea.marks);
    else
        lines << (yours ? tr("not proved") : QString());
    if (sea.best)
        lines << tr("Won \u2713  best %1").arg(locale.toString(*sea.best, 'f', 1));
    // A file that cannot be read has no picture: a blank one keeps its lines level with the others'.
    QImage picture = sea.picture;
    if (picture.isNull()) {
        picture = QImage(kPictureSize, QImage::Format_RGB32);
        picture.fill(palette().color(QPalette::Mid));
    }
    auto *item = new QListWidgetItem(QIcon(QPixmap::fromImage(picture)), lines.join('\n'), list);
    item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
    if (sea.marks)
        item->setToolTip(tr("Difficulty %1 of %2").arg(*sea.marks).arg(kMostMarks));
    item->setData(Qt::UserRole, readable ? sea.character : sea.error);
    item->setData(kIndexRole, index);
    item->setData(kSailableRole, readable);
    if (!readable) {
        // A shipped sea that cannot be built is shown greyed; a file of yours
        // that cannot be read can be chosen, so that its why is read out.
        if (!yours)
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
        item->setToolTip(plainToolTip(sea.error));
    }
    return item;
}

void ChooseSeaDialog::choose(QListWidgetItem *item)
{
    if (closed_)
        return;
    if (item) {
        // One sea is chosen at a time: the other group lets go of its own.
        QListWidget *other = item->listWidget() == list_ ? yourList_ : list_;
        other->blockSignals(true);
        other->clearSelection();
        other->setCurrentItem(nullptr);
        other->blockSignals(false);
        chosen_ = item->data(kIndexRole).toInt();
    } else if (!list_->currentItem() && !yourList_->currentItem()) {
        chosen_ = -1;
    } else {
        return;
    }
    const bool sailable = item && item->data(kSailableRole).toBool();
    characterLabel_->setText(item ? item->data(Qt::UserRole).toString() : QString());
    sail_->setEnabled(sailable);
    editCopy_->setEnabled(sailable);
    // A sea of yours is edited in its own file; a shipped one only as a copy.
    editCopy_->setText(item && item->listWidget() == yourList_ ? tr("&Edit") : tr("&Edit a Copy"));
}

QSize ChooseSeaDialog::cellSize() const
{
    // The view measures each sea's picture and lines as it will draw them,
    // wrapped to the cell's width.
    QSize cell = kCellSize;
    for (const QListWidget *list : {list_, yourList_})
        for (int row = 0; row < list->count(); ++row) {
            const QSize needed = list->sizeHintForIndex(list->model()->index(row, 0));
            cell = cell.expandedTo(needed + QSize(kCellMargin, kCellMargin));
        }
    return cell;
}

int ChooseSeaDialog::chosenMap() const
{
    return chosen_;
}

QString ChooseSeaDialog::marksText(int marks)
{
    return QString(marks, QChar(0x25CF)) + QString(kMostMarks - marks, QChar(0x25CB));
}
