#pragma once
// The sea the editor makes: its description, the object selected, and every
// change as a command on one undo stack, with the survey of the sea as it
// stands. No widget: the editor's window only forwards to it, so every
// command runs in a test without a display.
#include "charts/sea_description.h"
#include "charts/sea_survey.h"
#include "display/image_list.h"

#include <QObject>
#include <QPoint>
#include <QUndoStack>
#include <memory>
#include <optional>

// An island or a rock of the sea, by its place in its own list.
struct SeaItem {
    enum class Kind { Island, Rock };
    Kind kind = Kind::Island;
    int index = 0;
    bool operator==(const SeaItem &) const = default;
};

// What the editor sets of a rock besides its place.
enum class RockField { Side, Damage, Type };
struct RockFields {
    int side = 0, damage = 0, type = 0;
};

// A new rock's fields until the player sets others: the shipped seas' commonest.
inline constexpr RockFields kNewRock{34, 2, 0};
// A new sea's clouds: as many as the first shipped sea has.
constexpr int kNewSeaClouds = 3;
// The least square a click finds an object in: a small rock stays easy to pick.
constexpr int kLeastPickSide = 10;

class SeaCommand;

class SeaDraft : public QObject {
    Q_OBJECT
public:
    // A draft of that sea, unchanged until a command changes it.
    explicit SeaDraft(SeaDescription sea, QObject *parent = nullptr);
    ~SeaDraft() override;

    // A new sea: its name, and one island, the home port, where the ship starts.
    static SeaDescription newSea();

    const SeaDescription &sea() const { return sea_; }
    QUndoStack &undoStack() { return undo_; }
    // The survey of the sea as it stands, made again after every change.
    const SeaSurvey &survey() const { return survey_; }
    // The sea as the chart builds it, the ship in its home port: what the
    // survey looked at and the canvas draws, built once a change.
    const World &world() const { return *world_; }
    // The object a survey note is about, if it is about one.
    std::optional<SeaItem> itemOf(const SurveyNote &note) const;

    // Changes the sea holds that were never saved.
    bool isModified() const { return !undo_.isClean(); }
    // The sea as it stands is the saved one.
    void markSaved();
    // The sea was never saved as it stands (a draft brought back): modified
    // until saved, whatever is undone.
    void markUnsaved();

    std::optional<SeaItem> selection() const { return selection_; }
    void select(std::optional<SeaItem> item);
    // The next (step 1) or previous (step -1) object after the selection, in
    // the order islands then rocks, going round; the first or last when
    // nothing is selected.
    void selectNext(int step);
    bool exists(SeaItem item) const;
    QPoint positionOf(SeaItem item) const;
    // The side of the object's square on the sea.
    int sideOf(SeaItem item) const;
    // The topmost object whose square (at least kLeastPickSide wide) holds the point.
    std::optional<SeaItem> itemAt(QPoint at) const;

    // The commands. Each is one step of the undo stack and selects what it
    // changed; undoing it gives back the sea and the selection before it.
    void placeIsland(QPoint at);
    void placeRock(QPoint at, RockFields fields);
    // A drag: every dragTo after one startDrag is a single step.
    void startDrag();
    void dragTo(SeaItem item, QPoint to);
    // The selection moved by so many pixels; nudges of the same object one
    // after another are a single step.
    void nudgeSelection(QPoint by);
    void removeSelection();
    // A field of the selected rock (nothing when no rock is selected); a
    // field changed again at once merges into one step.
    void setRockField(RockField field, int value);
    void setClouds(int clouds);
    void setName(const QString &name);

signals:
    // The sea changed (a command, its undo or redo); the survey is new.
    void changed();
    void selectionChanged();

private:
    friend class SeaCommand;
    // A command changed the sea: survey it again, select what the command
    // says, and tell.
    void commandApplied(std::optional<SeaItem> select);
    void push(SeaCommand *command);
    void resurvey();

    SeaDescription sea_;
    std::optional<SeaItem> selection_;
    std::unique_ptr<World> world_;
    SeaSurvey survey_;
    std::shared_ptr<const ImageList> pictures_;
    QUndoStack undo_;
    int drag_ = 0;  // the drag under way: its moves merge
};
