#include "shell/choose_sea_dialog.h"
#include "base/isolated.h"
#include "editor/plain_text.h"
#include "rules/medal_words.h"
#include "shell/list_filler.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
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
// Whether the item holds its sea's own picture (not the blank of one to come).
constexpr int kPicturedRole = Qt::UserRole + 3;
// Rows of your seas either side of those in sight that keep their pictures.
constexpr int kRowsAbout = 2;
// The cells a row of your seas holds at the most, for the rows in sight.
constexpr int kMostInARow = 16;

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
        list->setUniformItemSizes(true);  // laid out by the grid, not measured item by item
    }
    // One blank picture, shared by every sea that shows none.
    QPixmap blank(kPictureSize);
    blank.fill(palette().color(QPalette::Mid));
    blank_ = QIcon(blank);
    std::vector<QListWidgetItem *> &items = items_;
    firstYours_ = int(seas.size());
    for (int i = 0; i < int(seas.size()); ++i) {
        if (!seas[size_t(i)].path.isEmpty())
            firstYours_ = std::min(firstYours_, i);
        items.push_back(addSea(seas[size_t(i)].path.isEmpty() ? list_ : yourList_, seas[size_t(i)], i));
    }
    for (int i = firstYours_; i < int(seas.size()); ++i)
        pending_.push_back(seas[size_t(i)].pending);
    connect(yourList_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { keepPicturesInSight(); });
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
    // Items of uniform size take one item's measure: a sea of more lines (won,
    // proved) than that one would lose its last. Each is given the cell's.
    for (QListWidgetItem *item : items_)
        item->setSizeHint(cell - QSize(kCellMargin, kCellMargin));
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
    // Three rows of the chart's seas whole, however tall a language or the
    // seas' lines make a cell, above the chosen sea's line and the buttons.
    const QMargins margins = layout->contentsMargins();
    const int threeRows = 3 * cell.height() + 2 * list_->frameWidth() + 4 * list_->spacing();
    int height = threeRows + characterLabel_->minimumHeight() + buttons->sizeHint().height() + margins.top() +
                 margins.bottom() + 2 * layout->spacing() +
                 (anyOfYours ? yourRow + 2 * layout->spacing() + yourLabel->sizeHint().height() : 0);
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

ChooseSeaDialog::~ChooseSeaDialog() = default;

void ChooseSeaDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // More (or fewer) of your seas in sight: once the lists are laid out anew.
    QTimer::singleShot(0, this, [this] { keepPicturesInSight(); });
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
    auto *item = new QListWidgetItem(list);
    item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
    item->setData(kIndexRole, index);
    describe(item, sea, true);
    return item;
}

void ChooseSeaDialog::describe(QListWidgetItem *item, const SeaChoice &sea, bool withPicture)
{
    const QLocale locale;
    const bool yours = !sea.path.isEmpty();
    const bool readable = sea.error.isEmpty() && !sea.pending;
    QStringList lines{isolated(sea.pending ? QFileInfo(sea.path).fileName() : sea.name)};
    if (sea.pending)
        lines << QString();
    else if (yours && !readable)
        lines << tr("cannot be read");
    else if (sea.marks)
        lines << marksText(*sea.marks);
    else
        lines << (yours ? tr("not proved") : QString());
    if (readable && sea.medals.isProved())
        lines << medalTimesLine(sea.medals);
    if (sea.best)
        lines << bestLine(sea.bestMedal).arg(locale.toString(*sea.best, 'f', 1));
    item->setText(lines.join('\n'));
    // A file that cannot be read (or is still to be) has no picture: a blank
    // one keeps its lines level with the others'.
    const bool pictured = withPicture && !sea.picture.isNull();
    if (pictured) {
        item->setIcon(QIcon(QPixmap::fromImage(sea.picture)));
    } else if (item->icon().isNull() || item->data(kPicturedRole).toBool()) {
        item->setIcon(blank_);
    }
    item->setData(kPicturedRole, pictured);
    QStringList tip;
    if (sea.marks)
        tip << tr("Difficulty %1 of %2").arg(*sea.marks).arg(kMostMarks);
    if (readable && sea.medals.isProved())
        tip << tr("Gold: a win within %1. Silver: within %2. Bronze: any win.")
                   .arg(medalClock(sea.medals.goldTicks), medalClock(sea.medals.silverTicks));
    item->setToolTip(tip.join('\n'));
    item->setData(Qt::UserRole, readable ? sea.character : sea.error);
    item->setData(kSailableRole, readable);
    if (!readable && !sea.pending) {
        // A shipped sea that cannot be built is shown greyed; a file of yours
        // that cannot be read can be chosen, so that its why is read out.
        if (!yours)
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
        item->setToolTip(plainToolTip(sea.error));
    }
    if (item->isSelected() || item->listWidget()->currentItem() == item)
        choose(item);
}

void ChooseSeaDialog::fillBehind(Describe make, std::function<void(SeaChoice &)> finish)
{
    finish_ = std::move(finish);
    const int yours = int(items_.size()) - firstYours_;
    const auto firstPending = std::find(pending_.begin(), pending_.end(), true);
    if (firstPending == pending_.end())
        return;
    // Every sea of yours by its row: the pending ones in order, and any
    // scrolled to again for its picture.
    filler_ = std::make_unique<ListFiller>(yours, [this, make](int row) {
        SeaChoice sea = make(firstYours_ + row);
        return [this, row, sea = std::move(sea)]() mutable {
            finish_(sea);
            pending_[size_t(row)] = false;
            const auto [first, last] = rowsAbout();
            describe(items_[size_t(firstYours_ + row)], sea, row >= first && row <= last);
        };
    });
    connect(filler_.get(), &ListFiller::finished, this, [this] { keepPicturesInSight(); });
    filler_->start(int(firstPending - pending_.begin()));
}

bool ChooseSeaDialog::isFilled() const
{
    return !filler_ || filler_->isFinished();
}

int ChooseSeaDialog::picturesHeld() const
{
    int held = 0;
    for (int row = 0; row < yourList_->count(); ++row)
        held += yourList_->item(row)->data(kPicturedRole).toBool();
    return held;
}

bool ChooseSeaDialog::holdsPicture(int index) const
{
    return index >= 0 && index < int(items_.size()) && items_[size_t(index)]->data(kPicturedRole).toBool();
}

std::pair<int, int> ChooseSeaDialog::rowsAbout() const
{
    // The grid's cells in sight, from the corners of the list's viewport.
    const QSize grid = yourList_->gridSize();
    const QRect sight = yourList_->viewport()->rect();
    const int perRow = std::clamp(sight.width() / std::max(1, grid.width()), 1, kMostInARow);
    const QModelIndex top = yourList_->indexAt(sight.topLeft() + QPoint(grid.width() / 2, grid.height() / 2));
    const int first = top.isValid() ? top.row() : 0;
    const int rows = sight.height() / std::max(1, grid.height()) + 1;
    return {std::max(0, first - kRowsAbout * perRow), first + (rows + kRowsAbout) * perRow};
}

void ChooseSeaDialog::keepPicturesInSight()
{
    if (!filler_)
        return;
    const auto [first, last] = rowsAbout();
    std::vector<int> wanted;
    for (int row = 0; row < yourList_->count(); ++row) {
        QListWidgetItem *item = yourList_->item(row);
        const bool pictured = item->data(kPicturedRole).toBool();
        if (row >= first && row <= last) {
            if (!pictured && item->data(kSailableRole).toBool())
                wanted.push_back(row);
        } else if (pictured) {
            item->setIcon(blank_);
            item->setData(kPicturedRole, false);
        }
    }
    // Made again (from the cache) before the rest, and shown as they come.
    filler_->prefer(wanted);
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
    // Seas still to be read are not measured: the first screenful is.
    QSize cell = kCellSize;
    for (const QListWidget *list : {list_, yourList_})
        for (int row = 0; row < list->count(); ++row) {
            if (list == yourList_ && pending_[size_t(row)])
                break;
            const QSize needed = list->sizeHintForIndex(list->model()->index(row, 0));
            cell = cell.expandedTo(needed + QSize(kCellMargin, kCellMargin));
        }
    return cell;
}

int ChooseSeaDialog::chosenMap() const
{
    return chosen_;
}

QString ChooseSeaDialog::bestLine(Medal medal)
{
    switch (medal) {
    case Medal::Gold:
        return tr("Gold \u2713  best %1");
    case Medal::Silver:
        return tr("Silver \u2713  best %1");
    case Medal::Bronze:
        return tr("Bronze \u2713  best %1");
    case Medal::None:
        break;
    }
    return tr("Won \u2713  best %1");
}

QString ChooseSeaDialog::marksText(int marks)
{
    return QString(marks, QChar(0x25CF)) + QString(kMostMarks - marks, QChar(0x25CB));
}
