/*
 * Changes the sea's description and takes the change back, one object for each step. Pushing a
 * command runs SeaCommand::redo, which has the subclass's apply alter the sea and then lets the
 * draft survey it and select after_; undo goes through revert and before_. The constructor reads
 * before_ from the draft, so a command must be built while the selection to return to still
 * stands. Moves and field changes can merge: the earlier command keeps its start and takes over
 * the later one's end.
 */
#include "editor/sea_commands.h"

SeaCommand::SeaCommand(SeaDraft &draft, const QString &text, std::optional<SeaItem> after)
    : QUndoCommand(text), before_(draft.selection()), after_(after), draft_(draft)
{
}

void SeaCommand::redo()
{
    apply(draft_.sea_);
    draft_.commandApplied(after_);
}

void SeaCommand::undo()
{
    revert(draft_.sea_);
    draft_.commandApplied(before_);
}

// The index must fit the list of the object's kind: up to its size to put in, below its size to
// take out. Taking out leaves nothing selected.
InsertCommand::InsertCommand(SeaDraft &draft, const QString &text, Way way, int index, Object object)
    : SeaCommand(draft, text,
                 way == Way::In ? std::optional<SeaItem>(SeaItem{std::holds_alternative<SeaDescription::Rock>(object)
                                                                     ? SeaItem::Kind::Rock
                                                                     : SeaItem::Kind::Island,
                                                                 index})
                                : std::nullopt),
      way_(way), index_(index), object_(object)
{
}

void InsertCommand::apply(SeaDescription &sea)
{
    way_ == Way::In ? putIn(sea) : takeOut(sea);
}

void InsertCommand::revert(SeaDescription &sea)
{
    way_ == Way::In ? takeOut(sea) : putIn(sea);
}

// The old index matters, since other commands on the stack name objects by theirs: putting rock 1
// back makes the present rock 1 number 2 again.
void InsertCommand::putIn(SeaDescription &sea) const
{
    if (const auto *island = std::get_if<SeaDescription::Island>(&object_))
        sea.islands.insert(sea.islands.begin() + index_, *island);
    else
        sea.rocks.insert(sea.rocks.begin() + index_, std::get<SeaDescription::Rock>(object_));
}

void InsertCommand::takeOut(SeaDescription &sea) const
{
    if (std::holds_alternative<SeaDescription::Island>(object_))
        sea.islands.erase(sea.islands.begin() + index_);
    else
        sea.rocks.erase(sea.rocks.begin() + index_);
}

MoveCommand::MoveCommand(SeaDraft &draft, const QString &text, int id, int drag, SeaItem item, QPoint from, QPoint to)
    : SeaCommand(draft, text, item), id_(id), drag_(drag), item_(item), from_(from), to_(to)
{
}

bool MoveCommand::mergeWith(const QUndoCommand *other)
{
    // The undo stack asks only when the ids agree, and kDragId and kNudgeId belong to moves, so
    // the cast holds. The other command has already been applied.
    const auto *next = static_cast<const MoveCommand *>(other);
    if (next->item_ != item_ || next->drag_ != drag_)
        return false;
    // from_ stays: a move from 10 to 12 and one from 12 to 15 undo together, from 15 to 10.
    to_ = next->to_;
    // Back where it started: the step changes nothing and leaves the stack.
    setObsolete(to_ == from_);
    return true;
}

void MoveCommand::apply(SeaDescription &sea)
{
    place(sea, to_);
}

void MoveCommand::revert(SeaDescription &sea)
{
    place(sea, from_);
}

void MoveCommand::place(SeaDescription &sea, QPoint at) const
{
    if (item_.kind == SeaItem::Kind::Island) {
        sea.islands[std::size_t(item_.index)].x = at.x();
        sea.islands[std::size_t(item_.index)].y = at.y();
    } else {
        sea.rocks[std::size_t(item_.index)].x = at.x();
        sea.rocks[std::size_t(item_.index)].y = at.y();
    }
}

namespace {

bool isRockField(FieldCommand::Field field)
{
    return field == FieldCommand::Field::RockSide || field == FieldCommand::Field::RockDamage ||
           field == FieldCommand::Field::RockType;
}

}  // namespace

// A rock's field selects its rock; the clouds and the name keep the selection as it is.
FieldCommand::FieldCommand(SeaDraft &draft, const QString &text, Field field, int rock, Value from, Value to)
    : SeaCommand(draft, text,
                 isRockField(field) ? std::optional<SeaItem>(SeaItem{SeaItem::Kind::Rock, rock}) : draft.selection()),
      field_(field), rock_(rock), from_(std::move(from)), to_(std::move(to))
{
}

int FieldCommand::id() const
{
    return kFieldId;
}

bool FieldCommand::mergeWith(const QUndoCommand *other)
{
    const auto *next = static_cast<const FieldCommand *>(other);
    if (next->field_ != field_ || next->rock_ != rock_)
        return false;
    to_ = next->to_;
    // Selecting is no command, so the selection may have changed between two settings of the
    // clouds or the name; redo brings back the later one.
    after_ = next->after_;
    setObsolete(to_ == from_);
    return true;
}

void FieldCommand::apply(SeaDescription &sea)
{
    set(sea, to_);
}

void FieldCommand::revert(SeaDescription &sea)
{
    set(sea, from_);
}

void FieldCommand::set(SeaDescription &sea, const Value &value) const
{
    // The value must hold a QString for Name and an int for the rest, or std::get throws.
    switch (field_) {
    case Field::RockSide:
        sea.rocks[std::size_t(rock_)].side = std::get<int>(value);
        break;
    case Field::RockDamage:
        sea.rocks[std::size_t(rock_)].damage = std::get<int>(value);
        break;
    case Field::RockType:
        sea.rocks[std::size_t(rock_)].type = std::get<int>(value);
        break;
    case Field::Clouds:
        sea.clouds = std::get<int>(value);
        break;
    case Field::Name:
        sea.name = std::get<QString>(value);
        break;
    }
}
