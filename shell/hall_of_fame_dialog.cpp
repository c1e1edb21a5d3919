/*
 * Shows the recorded wins and voyage counts of one sea at a time, and lets the player rename one
 * entry or ask to watch, race or read the log of another. Choosing a sea in the list runs showSea,
 * which copies that sea's best entries into shown_ and fills the table from them, so table row and
 * index in shown_ are the same number. Whatever acts on an entry finds it through currentEntry, by
 * that number. editName marks the one entry whose name can be typed over. The new name is gathered
 * in editedName_ as the cell changes and is read through editedName.
 */
#include "shell/hall_of_fame_dialog.h"

#include "base/isolated.h"
#include "rules/medal_words.h"
#include "rules/voyage.h"
#include "rules/voyage_end.h"
#include "session/time_sailed.h"
#include "shell/sea_names.h"
#include "storage/records_json.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The list item carries the sea's key here, since two seas may show the same name.
constexpr int kSeaKeyRole = Qt::UserRole;

// The name's editor takes no more than a records file keeps.
class NameDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        // The base class picks the editor from the cell's data, and for text that is a line edit;
        // the cast leaves any other editor as it came.
        if (auto *line = qobject_cast<QLineEdit *>(editor)) {
            line->setMaxLength(kMaxPlayerNameLength);
            line->setObjectName("nameEditor");
        }
        return editor;
    }
};

// The label is made without a parent; it becomes the dialog's child once the layout holding it is
// set on the dialog.
QLabel *countLabel(const QString &name)
{
    auto *label = new QLabel;
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

}  // namespace

HallOfFameDialog::HallOfFameDialog(const HallOfFame &hall, const QString &seaKey, QWidget *parent)
    : HallOfFameDialog(hall, SeaMedals(), seaKey, parent)
{
}

HallOfFameDialog::HallOfFameDialog(const HallOfFame &hall, const SeaMedals &medals, const QString &seaKey,
                                   QWidget *parent)
    : QDialog(parent), hall_(hall), medals_(medals), seaList_(new QListWidget),
      table_(new QTableWidget(0, ColumnCount)), emptyLabel_(new QLabel(tr("No voyage has been recorded yet."))),
      sailedCount_(countLabel("sailedCount")), watchButton_(new QPushButton(tr("&Watch"))),
      raceButton_(new QPushButton(tr("&Race"))), logbookButton_(new QPushButton(tr("&Logbook")))
{
    setWindowTitle(tr("Hall of Fame"));
    seaList_->setObjectName("seaList");
    table_->setObjectName("table");
    watchButton_->setObjectName("watchButton");
    raceButton_->setObjectName("raceButton");
    logbookButton_->setObjectName("logbookButton");
    emptyLabel_->setObjectName("emptyLabel");

    std::vector<std::pair<QString, QString>> seas;  // name, key
    for (const auto &[key, sea] : hall_.seas())
        seas.emplace_back(seaDisplayName(sea.name, 0), key);
    // By name as the player's language orders it, then by key, so that seas of the same name stand
    // in a fixed order. The bare names are compared; isolated() is applied only when the items are
    // made.
    std::sort(seas.begin(), seas.end(), [](const auto &a, const auto &b) {
        const int byName = QString::localeAwareCompare(a.first, b.first);
        return byName != 0 ? byName < 0 : a.second < b.second;
    });
    for (const auto &[name, key] : seas) {
        auto *item = new QListWidgetItem(isolated(name), seaList_);
        item->setData(kSeaKeyRole, key);
    }

    table_->setHorizontalHeaderLabels(
        {tr("Rank"), tr("Name"), tr("Average"), tr("Time sailed"), tr("Medal"), tr("Money"), tr("Date")});
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // These triggers hold for the whole table, but they open an editor only on a cell flagged
    // editable, and fillRow gives that flag to the name of the entry editId_ alone.
    table_->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::DoubleClicked);
    table_->setTabKeyNavigation(false);  // Tab leaves the table; the arrows move in it
    // The view does not own a delegate set for a column, so the table is made its parent.
    table_->setItemDelegateForColumn(NameColumn, new NameDelegate(table_));
    // The figures take the room they need and the name the rest, so nothing scrolls sideways.
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);

    auto *seasLabel = new QLabel(tr("&Seas"));
    seasLabel->setBuddy(seaList_);
    auto *tableLabel = new QLabel(tr("&Best wins"));
    tableLabel->setBuddy(table_);
    auto *counts = new QFormLayout;
    counts->addRow(tr("Voyages sailed:"), sailedCount_);
    // A row for each outcome, named as the file spells it ("wonCount", "lostFuelCount").
    for (const OutcomeFacts &facts : kOutcomes) {
        QLabel *count = countLabel(QLatin1String(facts.fileName) + "Count");
        // Indexed by the outcome's own value, not by its place in kOutcomes; showCounts finds the
        // label the same way.
        outcomeCounts_[static_cast<std::size_t>(facts.outcome)] = count;
        //: An outcome's count in the hall: %1 is its label ("Won", "Wrecked")
        counts->addRow(tr("%1:").arg(outcomeLabel(facts.outcome)), count);
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->button(QDialogButtonBox::Close)->setDefault(true);  // Return closes, as Escape does
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *left = new QVBoxLayout;
    left->addWidget(seasLabel);
    left->addWidget(seaList_);
    auto *right = new QVBoxLayout;
    right->addWidget(tableLabel);
    right->addWidget(table_, 1);
    right->addWidget(emptyLabel_);
    auto *entryButtons = new QHBoxLayout;
    entryButtons->addWidget(watchButton_);
    entryButtons->addWidget(raceButton_);
    entryButtons->addWidget(logbookButton_);
    entryButtons->addStretch(1);
    right->addLayout(entryButtons);
    right->addLayout(counts);
    auto *panes = new QHBoxLayout;
    panes->addLayout(left, 1);
    panes->addLayout(right, 3);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(panes);
    layout->addWidget(buttons);
    setTabOrder(seaList_, table_);
    setTabOrder(table_, watchButton_);
    setTabOrder(watchButton_, raceButton_);
    setTabOrder(raceButton_, logbookButton_);
    setTabOrder(logbookButton_, buttons);

    // A push button in a dialog is auto-default and would take Return from Close while it has the
    // focus. The three entry buttons give that up, and stay hidden until entryChosen finds an
    // entry with a replay.
    watchButton_->setAutoDefault(false);
    watchButton_->hide();
    raceButton_->setAutoDefault(false);
    raceButton_->hide();
    logbookButton_->setAutoDefault(false);
    logbookButton_->hide();
    // The entry is looked up at the click rather than kept from before, because showSea replaces
    // shown_ and would leave an older pointer dangling.
    connect(logbookButton_, &QPushButton::clicked, this, [this] {
        if (const RecordEntry *entry = currentEntry(); entry && !entry->replay.isEmpty())
            emit logbookRequested(entry->replay);
    });
    connect(raceButton_, &QPushButton::clicked, this, [this] {
        if (const RecordEntry *entry = currentEntry(); entry && !entry->replay.isEmpty())
            emit raceRequested(entry->replay);
    });
    connect(watchButton_, &QPushButton::clicked, this, [this] {
        if (const RecordEntry *entry = currentEntry(); entry && !entry->replay.isEmpty())
            emit watchRequested(entry->replay);
    });
    connect(table_, &QTableWidget::currentCellChanged, this, &HallOfFameDialog::entryChosen);
    // Connected before the first sea is selected below, as it is this signal that fills the table
    // for it.
    connect(seaList_, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem *item) { showSea(item ? item->data(kSeaKeyRole).toString() : QString()); });

    // Takes in the typed name, and the changes fillRow itself makes to that cell. Those do no
    // harm: the text fillRow writes is editedName() already.
    connect(table_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        const size_t row = size_t(item->row());
        if (item->column() == NameColumn && row < shown_.size() && shown_[row].id == editId_)
            editedName_ = item->text().trimmed();
    });

    // This speaks of the hall as a whole, and is settled once; a sea without wins in a hall that
    // has others shows just an empty table.
    emptyLabel_->setVisible(hall_.isEmpty());
    showCounts(VoyageCounts{});  // an empty hall has no sea to show: its counts read 0, not blank
    if (!selectSea(seaKey))
        seaList_->setCurrentRow(0);
    resize(860, 440);  // room for a name of 16 letters beside every figure, its medal too
}

// An unknown key gives no rows and counts of zero. shown_ is replaced before the table is touched,
// because changing the rows can move the current cell and so call entryChosen, which must already
// see the new entries.
void HallOfFameDialog::showSea(const QString &seaKey)
{
    const SeaRecords *sea = hall_.sea(seaKey);
    shown_ = sea ? sea->best : std::vector<RecordEntry>{};
    table_->setRowCount(int(shown_.size()));
    const MedalTimes times = medals_.of(seaKey);
    for (int row = 0; row < table_->rowCount(); ++row)
        fillRow(row, shown_[size_t(row)], times);
    showCounts(sea ? sea->counts : VoyageCounts{});
    if (!shown_.empty())
        table_->setCurrentCell(0, NameColumn);
    // Called outright, since no signal comes when the current cell stays where it was: going from
    // row 0 of one sea to row 0 of the next still changes the entry, and perhaps whether it has a
    // replay.
    entryChosen();
}

void HallOfFameDialog::fillRow(int row, const RecordEntry &entry, const MedalTimes &times)
{
    const QLocale shownIn = locale();
    const auto cell = [&](int column, const QString &text, Qt::Alignment alignment = Qt::AlignRight) {
        auto *item = new QTableWidgetItem(text);
        // A table item is editable by default; setting the flags without ItemIsEditable makes the
        // cell read-only.
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        item->setTextAlignment(alignment | Qt::AlignVCenter);
        table_->setItem(row, column, item);
        return item;
    };
    cell(RankColumn, shownIn.toString(row + 1));
    if (entry.id == editId_) {
        // This name goes in without isolated(), because the same text is what the editor opens
        // with and what is read back into editedName_.
        QTableWidgetItem *name = cell(NameColumn, editedName(), Qt::AlignLeft);
        name->setFlags(name->flags() | Qt::ItemIsEditable);
    } else {
        cell(NameColumn, isolated(entry.player), Qt::AlignLeft);
    }
    cell(AverageColumn, shownAverage(entry.average, shownIn));
    cell(TimeColumn, timeSailed(entry.ticksSailed, shownIn));
    // The medal is worked out afresh from the outcome, the ticks sailed and the sea's times, not
    // read from the entry.
    cell(MedalColumn, medalName(medalFor(entry.outcome == Outcome::Won, entry.ticksSailed, times)), Qt::AlignLeft);
    cell(MoneyColumn, shownIn.toString(entry.money));
    cell(DateColumn, shownIn.toString(entry.time.toLocalTime(), QLocale::ShortFormat), Qt::AlignLeft);
}

void HallOfFameDialog::showCounts(const VoyageCounts &counts)
{
    const QLocale shownIn = locale();
    sailedCount_->setText(shownIn.toString(counts.sailed));
    for (const OutcomeFacts &facts : kOutcomes)
        outcomeCounts_[static_cast<std::size_t>(facts.outcome)]->setText(shownIn.toString(counts.of(facts.outcome)));
}

QString HallOfFameDialog::timeSailed(int ticks, const QLocale &locale)
{
    // The leading :: reaches the free function; without it the method would call itself.
    return ::timeSailed(ticks, locale);
}

// Null when no row is current. The pointer leads into shown_, so it holds only until the next
// showSea.
const RecordEntry *HallOfFameDialog::currentEntry() const
{
    const int row = table_->currentRow();
    return row >= 0 && row < int(shown_.size()) ? &shown_[size_t(row)] : nullptr;
}

void HallOfFameDialog::entryChosen()
{
    const RecordEntry *entry = currentEntry();
    watchButton_->setVisible(entry && !entry->replay.isEmpty());
    raceButton_->setVisible(entry && !entry->replay.isEmpty());
    logbookButton_->setVisible(entry && !entry->replay.isEmpty());
}

QString HallOfFameDialog::currentSeaKey() const
{
    const QListWidgetItem *item = seaList_->currentItem();
    return item ? item->data(kSeaKeyRole).toString() : QString();
}

// Returns false, with the selection left alone, when no item has the key. Selecting the row that
// is already current sends no signal, so showSea does not run then.
bool HallOfFameDialog::selectSea(const QString &seaKey)
{
    for (int i = 0; i < seaList_->count(); ++i) {
        if (seaList_->item(i)->data(kSeaKeyRole) == seaKey) {
            seaList_->setCurrentRow(i);
            return true;
        }
    }
    return false;
}

// An id that is not in the hall changes nothing. Ranks count from 1 and rows from 0: rank 3 is
// best[2] and table row 2. editId_ and both names must be set before showSea, since fillRow reads
// them to decide which cell is editable and what it says.
void HallOfFameDialog::editName(const QString &entryId)
{
    const auto place = hall_.find(entryId);
    if (!place)
        return;
    editId_ = entryId;
    nameBeforeEdit_ = hall_.sea(place->seaKey)->best[size_t(place->rank - 1)].player;
    editedName_ = nameBeforeEdit_;
    selectSea(place->seaKey);
    showSea(place->seaKey);  // again, should it be the sea shown already: its name cell becomes editable
    table_->setCurrentCell(place->rank - 1, NameColumn);
    if (isVisible())
        openEditorSoon();
    else
        editPending_ = true;
}

void HallOfFameDialog::openEditorSoon()
{
    // Once the dialog is on screen, so that the editor is too.
    QTimer::singleShot(0, this, [this] {
        // The player may have moved to another row or sea before the timer fires, so the editor
        // opens only if the current entry is still the one to be named.
        const RecordEntry *entry = currentEntry();
        if (entry && entry->id == editId_)
            table_->editItem(table_->item(table_->currentRow(), NameColumn));
    });
}

void HallOfFameDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    table_->setFocus();
    // The flag is cleared as it is read, so showing the dialog again does not reopen the editor.
    if (std::exchange(editPending_, false))
        openEditorSoon();
}

void HallOfFameDialog::done(int result)
{
    // A name still being typed when the dialog closes counts as entered.
    auto *editor = qobject_cast<QLineEdit *>(focusWidget());
    if (editor && table_->isAncestorOf(editor)) {
        // Setting the text sends itemChanged, which stores the name in editedName_. It has to come
        // before QDialog::done, whose finished signal may lead a listener to ask for editedName().
        if (QTableWidgetItem *name = table_->item(table_->currentRow(), NameColumn))
            name->setText(editor->text());
    }
    QDialog::done(result);
}

// A name cleared or made only of spaces is trimmed to nothing, and the name from before the edit
// then stands.
QString HallOfFameDialog::editedName() const
{
    return editedName_.isEmpty() ? nameBeforeEdit_ : editedName_;
}
