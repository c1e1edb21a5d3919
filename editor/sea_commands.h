#pragma once
// The editor's undo commands, each the smallest change that undoes exactly:
// an object put in or taken out at its place in its list, an object moved,
// a field set. Each remembers the selection before it and says what it
// selects, so undo and redo give back the sea and the selection together.
#include "editor/sea_draft.h"

#include <QUndoCommand>
#include <variant>

class SeaCommand : public QUndoCommand {
public:
    void redo() final;
    void undo() final;

protected:
    SeaCommand(SeaDraft &draft, const QString &text, std::optional<SeaItem> after);
    virtual void apply(SeaDescription &sea) = 0;
    virtual void revert(SeaDescription &sea) = 0;

    std::optional<SeaItem> before_, after_;

private:
    SeaDraft &draft_;
};

// An island or rock put in at its place in its list (placed: at the end), or
// taken out from there (removed).
class InsertCommand : public SeaCommand {
public:
    using Object = std::variant<SeaDescription::Island, SeaDescription::Rock>;
    enum class Way { In, Out };
    InsertCommand(SeaDraft &draft, const QString &text, Way way, int index, Object object);

protected:
    void apply(SeaDescription &sea) override;
    void revert(SeaDescription &sea) override;

private:
    void putIn(SeaDescription &sea) const;
    void takeOut(SeaDescription &sea) const;

    Way way_;
    int index_;
    Object object_;
};

// An object moved: by a drag (its moves merge while the same drag lasts) or
// by a nudge (nudges of the same object merge).
class MoveCommand : public SeaCommand {
public:
    MoveCommand(SeaDraft &draft, const QString &text, int id, int drag, SeaItem item, QPoint from, QPoint to);
    int id() const override { return id_; }
    bool mergeWith(const QUndoCommand *other) override;

protected:
    void apply(SeaDescription &sea) override;
    void revert(SeaDescription &sea) override;

private:
    void place(SeaDescription &sea, QPoint at) const;

    int id_, drag_;
    SeaItem item_;
    QPoint from_, to_;
};

// One number or text of the sea set: a rock's field, the clouds, the name.
// Set again at once (a spin box's steps, typing), it merges into one step.
class FieldCommand : public SeaCommand {
public:
    using Value = std::variant<int, QString>;
    // The field's place in the sea: a rock's field, or the sea's own.
    enum class Field { RockSide, RockDamage, RockType, Clouds, Name };
    FieldCommand(SeaDraft &draft, const QString &text, Field field, int rock, Value from, Value to);
    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;

protected:
    void apply(SeaDescription &sea) override;
    void revert(SeaDescription &sea) override;

private:
    void set(SeaDescription &sea, const Value &value) const;

    Field field_;
    int rock_;
    Value from_, to_;
};

// The ids of the commands that merge.
enum CommandId { kDragId = 1, kNudgeId, kFieldId };
