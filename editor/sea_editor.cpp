/*
 * Builds the sea editor's window and keeps its widgets in step with one SeaDraft, which holds the
 * sea, the selection and the undo stack. An edit goes from a widget, an action or the canvas to
 * the draft; the draft's signals then bring showSea and showSelection, which put the new state
 * back into the widgets. They block the widgets' signals where needed, or showing a value would
 * count as another edit. A timer writes unsaved work to the draft file, and the undo stack's clean
 * state removes it.
 */
#include "editor/sea_editor.h"

#include "base/isolated.h"
#include "charts/level.h"
#include "charts/survey_words.h"
#include "editor/make_action.h"
#include "editor/proof_panel.h"
#include "editor/sea_canvas.h"
#include "editor/sea_draft.h"

#include <QAction>
#include <QActionGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <climits>

namespace {

// A spin box over the whole range the chart reader takes for that value.
QSpinBox *valueBox(const char *name, int least, int most)
{
    auto *box = new QSpinBox;
    box->setObjectName(name);
    box->setRange(least, most);
    return box;
}

// The survey list's role holding a note's place in the survey.
constexpr int kNoteRole = Qt::UserRole;

}  // namespace

// The order counts: the widgets come first because the actions, the layout and the connections use
// them, and the sea is shown once all of these are in place.
SeaEditor::SeaEditor(const SeaDescription &sea, const QString &path, const QString &dataFolder, QWidget *parent)
    // A dialog's window type makes the window manager keep the editor over the
    // game's window (WM_TRANSIENT_FOR): as a plain window, one click on the
    // waiting game brought it over the editor, and the game looked frozen.
    // Its frame keeps a window's buttons.
    : QMainWindow(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                              Qt::WindowCloseButtonHint),
      draft_(std::make_unique<SeaDraft>(sea)), draftFile_(dataFolder), path_(path), dataFolder_(dataFolder)
{
    setObjectName("seaEditor");
    rememberOnDisk();
    // The window deletes itself when closed, so whoever keeps a pointer to it past that needs a
    // QPointer, as sailIt does.
    setAttribute(Qt::WA_DeleteOnClose);
    // Over the game's window, which waits meanwhile.
    setWindowModality(Qt::WindowModal);
    canvas_ = new SeaCanvas(*draft_);
    canvas_->setObjectName("seaCanvas");
    canvas_->setAccessibleName(tr("Sea"));
    proofPanel_ = new ProofPanel;
    proofPanel_->setObjectName("proofPanel");
    nameEdit_ = new QLineEdit;
    nameEdit_->setObjectName("nameEdit");
    // The chart reader's ranges: any whole number for a rock's fields; clouds
    // up to what a sea holds (none at 0; less than 0 is the same sea).
    cloudsBox_ = valueBox("cloudsBox", 0, kMaxClouds);
    sideBox_ = valueBox("sideBox", INT_MIN, INT_MAX);
    damageBox_ = valueBox("damageBox", INT_MIN, INT_MAX);
    typeBox_ = valueBox("typeBox", INT_MIN, INT_MAX);
    rockGroup_ = new QGroupBox;
    surveyList_ = new QListWidget;
    surveyList_->setObjectName("surveyList");
    surveyList_->setWordWrap(true);
    positionLabel_ = new QLabel;
    positionLabel_->setObjectName("positionLabel");
    statusBar()->addPermanentWidget(positionLabel_);
    statusBar()->setSizeGripEnabled(false);
    draftTimer_ = new QTimer(this);
    draftTimer_->setInterval(kDraftIntervalMs);
    // Each time the timer runs out the sea is written only if it holds unsaved changes.
    connect(draftTimer_, &QTimer::timeout, this, [this] {
        if (draft_->isModified())
            writeDraft();
    });
    draftTimer_->start();

    // Set before connectDraft, so these first values reach no slot of the draft.
    sideBox_->setValue(kNewRock.side);
    damageBox_->setValue(kNewRock.damage);
    typeBox_->setValue(kNewRock.type);
    createActions();
    layOut();
    connectDraft();
    // A function, not three numbers, so the boxes are read as they stand when it is called. They
    // keep the last selected rock's fields: after a rock of side 50 is selected and dropped, a new
    // rock gets side 50, not the 34 of kNewRock.
    canvas_->setNewRockFields([this] { return RockFields{sideBox_->value(), damageBox_->value(), typeBox_->value()}; });
    // Called by hand because the draft has sent no signal yet.
    showSea();
    showSelection();
    canvas_->setFocus();
}

// The disconnect has to be in this body, as draft_ and its undo stack are destroyed after it;
// cleanChanged would otherwise still reach the slot that removes the draft file.
SeaEditor::~SeaEditor()
{
    // The stack's end empties it, which is no save: the draft stays for the next run.
    disconnect(&draft_->undoStack(), nullptr, this, nullptr);
}

void SeaEditor::createActions()
{
    islandAction_ = makeAction(this, tr("&Island"), {Qt::Key_I}, "islandAction");
    rockAction_ = makeAction(this, tr("&Rock"), {Qt::Key_R}, "rockAction");
    selectAction_ = makeAction(this, tr("&Select"), {Qt::Key_S}, "selectAction");
    // An action group is exclusive by default, so checking one tool unchecks the one before it.
    tools_ = new QActionGroup(this);
    for (QAction *tool : {islandAction_, rockAction_, selectAction_}) {
        tool->setCheckable(true);
        tools_->addAction(tool);
    }
    // setChecked sends no triggered, so the canvas is not told: it starts with Tool::Island by
    // itself, and the two defaults must agree.
    islandAction_->setChecked(true);
    islandAction_->setToolTip(tr("Island (I): a click or Space places an island"));
    rockAction_->setToolTip(tr("Rock (R): a click or Space places a rock with the fields beside"));
    selectAction_->setToolTip(tr("Select (S): a click or Space selects"));
    connect(islandAction_, &QAction::triggered, this, [this] { canvas_->setTool(SeaCanvas::Tool::Island); });
    connect(rockAction_, &QAction::triggered, this, [this] { canvas_->setTool(SeaCanvas::Tool::Rock); });
    connect(selectAction_, &QAction::triggered, this, [this] { canvas_->setTool(SeaCanvas::Tool::Select); });

    // The stack makes this action and keeps it up to date: it is enabled only when there is
    // something to undo, and its text gains the name of the command.
    undoAction_ = draft_->undoStack().createUndoAction(this, tr("&Undo"));
    undoAction_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
    undoAction_->setObjectName("undoAction");
    undoAction_->setIconText(tr("Undo"));  // the tool bar's word stays put; the menu says what it undoes
    redoAction_ = draft_->undoStack().createRedoAction(this, tr("&Redo"));
    redoAction_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    redoAction_->setObjectName("redoAction");
    redoAction_->setIconText(tr("Redo"));
    deleteAction_ = makeAction(this, tr("&Delete"), {QKeySequence::Delete}, "deleteAction");
    connect(deleteAction_, &QAction::triggered, this, [this] { draft_->removeSelection(); });

    // Left without a text here: updateTitle sets it, since the words depend on whether the sea has
    // a file.
    saveAction_ = makeAction(this, QString(), {QKeySequence(Qt::CTRL | Qt::Key_S)}, "saveAction");
    connect(saveAction_, &QAction::triggered, this, &SeaEditor::save);
    saveCopyAction_ = makeAction(this, tr("Save a &Copy As\u2026"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
                                 "saveCopyAction");
    connect(saveCopyAction_, &QAction::triggered, this, &SeaEditor::saveCopy);
    sailAction_ = makeAction(this, tr("Sai&l It"), {QKeySequence(Qt::CTRL | Qt::Key_G)}, "sailAction");
    connect(sailAction_, &QAction::triggered, this, &SeaEditor::sailIt);
    closeAction_ = makeAction(this, tr("Cl&ose"), {QKeySequence(Qt::CTRL | Qt::Key_W)}, "closeAction");
    // Goes through close(), the same way as the window's own close button.
    connect(closeAction_, &QAction::triggered, this, &QWidget::close);

    QMenu *sea = menuBar()->addMenu(tr("&Sea"));
    sea->addActions({saveAction_, saveCopyAction_});
    sea->addSeparator();
    sea->addAction(sailAction_);
    sea->addSeparator();
    sea->addAction(closeAction_);
    QMenu *edit = menuBar()->addMenu(tr("&Edit"));
    edit->addActions({undoAction_, redoAction_});
    edit->addSeparator();
    edit->addAction(deleteAction_);
    QMenu *tools = menuBar()->addMenu(tr("&Tools"));
    tools->addActions(tools_->actions());

    QToolBar *bar = addToolBar(tr("Tools"));
    bar->setObjectName("toolBar");
    bar->setMovable(false);
    // A text-only button shows the action's icon text, which is why undo and redo set theirs.
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addActions(tools_->actions());
    bar->addSeparator();
    bar->addActions({undoAction_, redoAction_});
    bar->addSeparator();
    bar->addActions({sailAction_, saveAction_});
}

void SeaEditor::layOut()
{
    auto *seaLabel = new QLabel(tr("Se&a"));
    // Makes the label's Alt+A move the focus to the canvas, which has no text of its own to carry
    // a shortcut.
    seaLabel->setBuddy(canvas_);
    auto *keys = new QLabel(tr("Click or Space: place (Select: select) \u00b7 drag: move \u00b7 arrows: nudge "
                               "(Shift: 10 px), or move the cursor \u00b7 Tab: next object \u00b7 Esc: drop the "
                               "selection \u00b7 Delete: remove \u00b7 Ctrl+Tab: leave the sea"));
    keys->setWordWrap(true);
    // Holds the long text to the canvas's width, so that it wraps instead of widening the window;
    // setZoom has to repeat this.
    keys->setMaximumWidth(canvas_->width());
    // setZoom finds the label by this name, so change both together.
    keys->setObjectName("keysLabel");
    auto *left = new QVBoxLayout;
    left->addWidget(seaLabel);
    left->addWidget(canvas_);
    left->addWidget(keys);
    left->addStretch();

    // A row added by its text gets a label with the field as its buddy, so the & letters work here
    // without setBuddy.
    auto *seaForm = new QFormLayout;
    seaForm->addRow(tr("&Name:"), nameEdit_);
    seaForm->addRow(tr("&Clouds:"), cloudsBox_);
    auto *rockForm = new QFormLayout(rockGroup_);
    rockForm->addRow(tr("S&ide:"), sideBox_);
    rockForm->addRow(tr("Da&mage:"), damageBox_);
    rockForm->addRow(tr("T&ype:"), typeBox_);
    auto *surveyLabel = new QLabel(tr("Sur&vey"));
    surveyLabel->setBuddy(surveyList_);
    auto *right = new QVBoxLayout;
    right->addLayout(seaForm);
    right->addWidget(rockGroup_);
    right->addWidget(surveyLabel);
    // The stretch of 1 gives the survey list the column's spare height.
    right->addWidget(surveyList_, 1);
    right->addWidget(proofPanel_);

    auto *central = new QWidget;
    auto *columns = new QHBoxLayout(central);
    columns->addLayout(left);
    columns->addLayout(right);
    // Comes before the tab order, because setTabOrder needs both its widgets in the same window.
    setCentralWidget(central);
    // The canvas is the tab order's first: Tab there goes through the sea's objects.
    setTabOrder(canvas_, nameEdit_);
    setTabOrder(nameEdit_, cloudsBox_);
    setTabOrder(cloudsBox_, sideBox_);
    setTabOrder(sideBox_, damageBox_);
    setTabOrder(damageBox_, typeBox_);
    setTabOrder(typeBox_, surveyList_);
}

void SeaEditor::connectDraft()
{
    connect(draft_.get(), &SeaDraft::changed, this, &SeaEditor::showSea);
    connect(draft_.get(), &SeaDraft::selectionChanged, this, &SeaEditor::showSelection);
    // An undo back to the saved sea is clean as well: one edit and one undo remove the draft. The
    // title is updated here too, as the clean state can change with no change of the sea.
    connect(&draft_->undoStack(), &QUndoStack::cleanChanged, this, [this](bool clean) {
        updateTitle();
        if (clean)
            draftFile_.remove();  // nothing unsaved: no draft to offer
    });
    // textEdited comes from the user's typing only, not from the setText in showSea.
    connect(nameEdit_, &QLineEdit::textEdited, this, [this](const QString &name) { draft_->setName(name); });
    // valueChanged comes from setValue in code too, unlike textEdited, so the methods that show a
    // value must block the box's signals.
    connect(cloudsBox_, &QSpinBox::valueChanged, this, [this](int clouds) { draft_->setClouds(clouds); });
    // The inner function copies the field, since it outlives this call. With no rock selected
    // setRockField does nothing, and the boxes only hold the fields for new rocks.
    const auto rockField = [this](QSpinBox *box, RockField field) {
        connect(box, &QSpinBox::valueChanged, this, [this, field](int value) { draft_->setRockField(field, value); });
    };
    rockField(sideBox_, RockField::Side);
    rockField(damageBox_, RockField::Damage);
    rockField(typeBox_, RockField::Type);
    connect(surveyList_, &QListWidget::currentRowChanged, this, &SeaEditor::selectNote);
    connect(canvas_, &SeaCanvas::cursorMoved, this,
            [this](QPoint at) { positionLabel_->setText(tr("%1, %2").arg(at.x()).arg(at.y())); });
    // The canvas reports only later moves, so the first position is filled in by hand.
    positionLabel_->setText(tr("%1, %2").arg(canvas_->cursorPosition().x()).arg(canvas_->cursorPosition().y()));
}

void SeaEditor::showSea()
{
    const SeaDescription &sea = draft_->sea();
    // setText would put the text cursor at the end. Typing in the middle of a name comes back here
    // through the draft with the same text, and skipping it leaves the cursor where it was.
    if (nameEdit_->text() != sea.name) {
        const QSignalBlocker quiet(nameEdit_);
        nameEdit_->setText(sea.name);
    }
    {
        // The box holds its value within its range, so a sea with -1 clouds shows 0; blocked, what
        // is shown does not go back to the draft as an edit.
        const QSignalBlocker quiet(cloudsBox_);
        cloudsBox_->setValue(sea.clouds);
    }
    // An undo can change the selected rock's fields or place while the selection stays the same,
    // so the boxes and the status bar are refreshed with the sea.
    showSelection();
    showSurvey();
    // Passed on after each change; the panel itself decides whether the proof still stands.
    proofPanel_->setSea(sea);
    updateTitle();
}

// With no rock selected the three boxes are left as they are, since they then serve as the fields
// of the next new rock.
void SeaEditor::showSelection()
{
    const auto item = draft_->selection();
    const bool rock = item && item->kind == SeaItem::Kind::Rock;
    rockGroup_->setTitle(rock ? tr("Selected rock") : tr("New rocks"));
    if (rock) {
        const SeaDescription::Rock &r = draft_->sea().rocks[std::size_t(item->index)];
        // All three stay blocked to the end of this block: going from a rock of side 34 to one of
        // side 50 would otherwise call setRockField with 50 as if the player had typed it.
        const QSignalBlocker side(sideBox_), damage(damageBox_), type(typeBox_);
        sideBox_->setValue(r.side);
        damageBox_->setValue(r.damage);
        typeBox_->setValue(r.type);
    }
    deleteAction_->setEnabled(item.has_value());
    // What is selected, in words: the keyboard's way to know what Tab chose.
    if (!item) {
        statusBar()->clearMessage();
        return;
    }
    const QPoint at = draft_->positionOf(*item);
    if (rock) {
        const SeaDescription::Rock &r = draft_->sea().rocks[std::size_t(item->index)];
        statusBar()->showMessage(tr("Rock %1 at (%2, %3): side %4, damage %5, type %6")
                                     .arg(item->index)
                                     .arg(at.x())
                                     .arg(at.y())
                                     .arg(r.side)
                                     .arg(r.damage)
                                     .arg(r.type));
    } else {
        // The first island in the list is the home port, so index 0 gets its own words.
        statusBar()->showMessage(
            (item->index == 0 ? tr("Island %1 at (%2, %3): the home port") : tr("Island %1 at (%2, %3)"))
                .arg(item->index)
                .arg(at.x())
                .arg(at.y()));
    }
}

void SeaEditor::showSurvey()
{
    // Clearing and filling the list can move its current row, which would reach selectNote and
    // change the selection.
    const QSignalBlocker quiet(surveyList_);
    surveyList_->clear();
    const SeaSurvey &survey = draft_->survey();
    const QIcon warning = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    int row = 0;
    for (const SurveyLine &line : surveyLineTexts(survey)) {
        auto *item = new QListWidgetItem(line.warning ? warning : QIcon(), line.text, surveyList_);
        // The survey's notes are taken to come first and in order. With 2 notes and 3 lines, rows
        // 0 and 1 carry 0 and 1, and row 2 carries nothing, so selectNote passes over it.
        if (row < int(survey.notes.size()))
            item->setData(kNoteRole, row);
        ++row;
    }
    if (surveyList_->count() == 0) {
        auto *item = new QListWidgetItem(tr("The survey finds nothing to warn of."), surveyList_);
        // Enabled but not selectable: this line stands for no note.
        item->setFlags(Qt::ItemIsEnabled);
    }
}

// Qt gives row -1 when no row is current; item() then returns null and the selection stays. It
// also stays for a line without a note and for a note about no object.
void SeaEditor::selectNote(int row)
{
    const QListWidgetItem *item = surveyList_->item(row);
    if (!item || !item->data(kNoteRole).isValid())
        return;
    const std::size_t note = std::size_t(item->data(kNoteRole).toInt());
    if (note < draft_->survey().notes.size())
        if (const auto object = draft_->itemOf(draft_->survey().notes[note]))
            draft_->select(object);
}

void SeaEditor::updateTitle()
{
    const QString name = draft_->sea().name.isEmpty() ? tr("Unnamed sea") : isolated(draft_->sea().name);
    // Qt shows its mark for unsaved changes in place of [*], and only while setWindowModified is
    // true.
    setWindowTitle(tr("%1[*] \u2014 Sea Editor").arg(name));
    setWindowModified(draft_->isModified());
    // A shipped sea's copy, or a new sea, is never written over a file: it becomes one of the player's.
    saveAction_->setText(path_.isEmpty() ? tr("&Save as your sea") : tr("&Save"));
}

// A running timer starts its wait again with the new interval, so the next draft is a whole
// interval away from this call.
void SeaEditor::setDraftInterval(int milliseconds)
{
    draftTimer_->setInterval(milliseconds);
}

void SeaEditor::setZoom(int zoom)
{
    // The canvas goes first: the label takes the canvas's new width, and the window is then fitted
    // to both.
    canvas_->setZoom(zoom);
    findChild<QLabel *>("keysLabel")->setMaximumWidth(canvas_->width());
    adjustSize();
}

void SeaEditor::sailIt()
{
    // Checked before hide(): without a trial to call back, nothing would show the window again.
    if (!sailTrial_)
        return;
    // Hidden, not closed, as closing would delete the editor with its undo stack.
    hide();
    // The editor may be gone when the trial ends (the game quit meanwhile).
    QPointer<SeaEditor> editor(this);
    // The sea goes out as it stands, unsaved changes included. The callback holds the QPointer and
    // not this, so it can tell that the editor has gone.
    sailTrial_(draft_->sea(), [editor] {
        if (!editor)
            return;
        editor->show();
        // show() alone need not bring the window to the front or give it the keyboard.
        editor->raise();
        editor->activateWindow();
    });
}
