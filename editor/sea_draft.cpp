/*
 * Holds the sea being edited and makes each change to it a command on the undo stack. Setters,
 * nudges and drags first compare the new value with the present one and push nothing when they
 * agree. A pushed command alters sea_ at once and calls commandApplied, which rebuilds the world
 * and the survey, settles the selection and only then sends the signals. Selecting touches neither
 * the sea nor the stack. Objects are named by their index, so positionOf and sideOf must be given
 * one that exists.
 */
#include "editor/sea_draft.h"

#include "charts/level.h"
#include "editor/sea_commands.h"
#include "editor/sea_world.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// A place moved by a step, kept within int whatever the chart said.
int stepped(int value, int by)
{
    // The sum is made in long long because int would overflow: INT_MAX and a step of 10 give
    // INT_MAX.
    return int(std::clamp<long long>((long long)value + by, INT_MIN, INT_MAX));
}

}  // namespace

SeaDraft::SeaDraft(SeaDescription sea, QObject *parent)
    : QObject(parent), sea_(std::move(sea)), pictures_(ImageList::loadGamePictures())
{
    resurvey();
}

// Defined here, where World is a complete type, as unique_ptr needs to delete one.
SeaDraft::~SeaDraft() = default;

SeaDescription SeaDraft::newSea()
{
    SeaDescription sea;
    sea.name = tr("My sea");
    sea.islands.push_back({int(kStartX), int(kStartY)});
    sea.clouds = kNewSeaClouds;
    return sea;
}

void SeaDraft::markSaved()
{
    undo_.setClean();
}

void SeaDraft::markUnsaved()
{
    undo_.resetClean();
}

void SeaDraft::resurvey()
{
    // Anew each time: the ship stands in the home port as it is now.
    world_ = std::make_unique<World>(pictures_);
    buildWorld(*world_, sea_);
    survey_ = surveySea(*world_);
}

std::optional<SeaItem> SeaDraft::itemOf(const SurveyNote &note) const
{
    if (note.object < 0)
        return std::nullopt;
    // The world holds the islands first, then the rocks.
    const int islands = int(sea_.islands.size());
    // With 3 islands, object 2 is the last island and object 4 is rock 1.
    return note.object < islands ? SeaItem{SeaItem::Kind::Island, note.object}
                                 : SeaItem{SeaItem::Kind::Rock, note.object - islands};
}

void SeaDraft::select(std::optional<SeaItem> item)
{
    if (item && !exists(*item))
        item.reset();
    if (item == selection_)
        return;
    selection_ = item;
    emit selectionChanged();
}

void SeaDraft::selectNext(int step)
{
    const int islands = int(sea_.islands.size()), count = islands + int(sea_.rocks.size());
    if (count == 0)
        return;
    int at = step > 0 ? 0 : count - 1;
    if (selection_) {
        const int now = selection_->kind == SeaItem::Kind::Island ? selection_->index : islands + selection_->index;
        // C++ keeps the sign in a remainder, hence the second round: with 5 objects, a step back
        // from 0 gives -1, then 4.
        at = ((now + step) % count + count) % count;
    }
    select(at < islands ? SeaItem{SeaItem::Kind::Island, at} : SeaItem{SeaItem::Kind::Rock, at - islands});
}

bool SeaDraft::exists(SeaItem item) const
{
    const std::size_t count = item.kind == SeaItem::Kind::Island ? sea_.islands.size() : sea_.rocks.size();
    return item.index >= 0 && std::size_t(item.index) < count;
}

QPoint SeaDraft::positionOf(SeaItem item) const
{
    if (item.kind == SeaItem::Kind::Island) {
        const auto &i = sea_.islands[std::size_t(item.index)];
        return {i.x, i.y};
    }
    const auto &r = sea_.rocks[std::size_t(item.index)];
    return {r.x, r.y};
}

int SeaDraft::sideOf(SeaItem item) const
{
    return item.kind == SeaItem::Kind::Island ? kIslandSide : sea_.rocks[std::size_t(item.index)].side;
}

std::optional<SeaItem> SeaDraft::itemAt(QPoint at) const
{
    const auto holds = [&](SeaItem item) {
        const QPoint centre = positionOf(item);
        // The edges themselves are outside: a rock of side 34 centred at x = 100 is found from 84
        // to 116. Doubles keep the half of an odd side and cannot overflow on far-off places.
        const double half = std::max(sideOf(item), kLeastPickSide) / 2.0;
        return std::abs(double(at.x()) - centre.x()) < half && std::abs(double(at.y()) - centre.y()) < half;
    };
    // Rocks are drawn over islands, the later over the earlier.
    for (int i = int(sea_.rocks.size()) - 1; i >= 0; --i)
        if (holds({SeaItem::Kind::Rock, i}))
            return SeaItem{SeaItem::Kind::Rock, i};
    for (int i = int(sea_.islands.size()) - 1; i >= 0; --i)
        if (holds({SeaItem::Kind::Island, i}))
            return SeaItem{SeaItem::Kind::Island, i};
    return std::nullopt;
}

void SeaDraft::push(SeaCommand *command)
{
    // The stack owns the command from here and runs its redo inside push, so the sea is changed
    // and the signals are sent on return. A command that merges into the one before is deleted, so
    // don't use the pointer afterwards.
    undo_.push(command);
}

void SeaDraft::commandApplied(std::optional<SeaItem> item)
{
    resurvey();
    // Every command's selection exists in the sea it leaves.
    if (item && !exists(*item))
        item.reset();
    // Compared before selection_ is overwritten. Both signals wait until sea, survey and selection
    // agree, so a slot can read them all.
    const bool selectionMoved = item != selection_;
    selection_ = item;
    emit changed();
    if (selectionMoved)
        emit selectionChanged();
}

void SeaDraft::placeIsland(QPoint at)
{
    push(new InsertCommand(*this, tr("Place Island"), InsertCommand::Way::In, int(sea_.islands.size()),
                           SeaDescription::Island{at.x(), at.y()}));
}

void SeaDraft::placeRock(QPoint at, RockFields f)
{
    push(new InsertCommand(*this, tr("Place Rock"), InsertCommand::Way::In, int(sea_.rocks.size()),
                           SeaDescription::Rock{at.x(), at.y(), f.side, f.damage, f.type}));
}

void SeaDraft::startDrag()
{
    // MoveCommand merges only equal drag numbers, so a second drag of the same object becomes a
    // step of its own. Nudges pass 0.
    ++drag_;
}

void SeaDraft::dragTo(SeaItem item, QPoint to)
{
    // The item was picked at the press and may be gone by now, for instance when Delete was
    // pressed in mid-drag.
    if (!exists(item) || positionOf(item) == to)
        return;
    // The start given is where the object is now, not where the drag began; merging keeps the
    // first command's start.
    push(new MoveCommand(*this, tr("Move"), kDragId, drag_, item, positionOf(item), to));
}

void SeaDraft::nudgeSelection(QPoint by)
{
    if (!selection_ || by.isNull())
        return;
    const QPoint from = positionOf(*selection_);
    const QPoint to(stepped(from.x(), by.x()), stepped(from.y(), by.y()));
    // At the limit of int a nudge outwards changes nothing and must not add a step.
    if (to != from)
        push(new MoveCommand(*this, tr("Nudge"), kNudgeId, 0, *selection_, from, to));
}

void SeaDraft::removeSelection()
{
    if (!selection_)
        return;
    const SeaItem item = *selection_;
    const std::size_t at = std::size_t(item.index);
    // The command gets a copy of the object, from which undo can put it back once the list has
    // dropped it.
    if (item.kind == SeaItem::Kind::Island)
        push(new InsertCommand(*this, tr("Delete Island"), InsertCommand::Way::Out, item.index, sea_.islands[at]));
    else
        push(new InsertCommand(*this, tr("Delete Rock"), InsertCommand::Way::Out, item.index, sea_.rocks[at]));
}

void SeaDraft::setRockField(RockField field, int value)
{
    if (!selection_ || selection_->kind != SeaItem::Kind::Rock)
        return;
    const int rock = selection_->index;
    const SeaDescription::Rock &r = sea_.rocks[std::size_t(rock)];
    using F = FieldCommand::Field;
    switch (field) {
    case RockField::Side:
        if (r.side != value)
            push(new FieldCommand(*this, tr("Rock's Side"), F::RockSide, rock, r.side, value));
        break;
    case RockField::Damage:
        if (r.damage != value)
            push(new FieldCommand(*this, tr("Rock's Damage"), F::RockDamage, rock, r.damage, value));
        break;
    case RockField::Type:
        if (r.type != value)
            push(new FieldCommand(*this, tr("Rock's Type"), F::RockType, rock, r.type, value));
        break;
    }
}

void SeaDraft::setClouds(int clouds)
{
    if (clouds != sea_.clouds)
        push(new FieldCommand(*this, tr("Clouds"), FieldCommand::Field::Clouds, -1, sea_.clouds, clouds));
}

// Going from "Bay" to "Bays" and back, with nothing else pushed or saved between, leaves no step:
// the merged command ends where it began and drops off the stack.
void SeaDraft::setName(const QString &name)
{
    if (name != sea_.name)
        push(new FieldCommand(*this, tr("Name"), FieldCommand::Field::Name, -1, sea_.name, name));
}
