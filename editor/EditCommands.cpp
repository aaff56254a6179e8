/*
 * Implements the editor's undo steps. QUndoStack calls redo when a command is pushed, so the
 * constructors only record the old and new state and leave the model untouched. Every undo and
 * redo changes the model first and then calls back.
 */
#include "EditCommands.h"

#include <QCoreApplication>

PaintCommand::PaintCommand(EditorModel& model, const CellPlace& place, SolidModel::Cell cell,
                           int stroke, Changed changed)
    : model_(model), changes_{{place, model.cell(place), cell}}, stroke_(stroke),
      changed_(std::move(changed)) {
    setText(QCoreApplication::translate("PaintCommand", "pintar celdas"));
}

void PaintCommand::undo() {
    // Goes backwards because a stroke may hold the same cell twice: Empty to Cube, then Cube to a
    // wedge, has to end at Empty again.
    for (auto c = changes_.rbegin(); c != changes_.rend(); ++c)
        model_.setCell(c->place, c->before);
    changed_(changes_.front().place);
}

void PaintCommand::redo() {
    for (const Change& c : changes_)
        model_.setCell(c.place, c.after);
    changed_(changes_.front().place);
}

// The stack offers only a command with the same id, which the cast depends on. The changes are
// appended in painting order, which undo needs.
bool PaintCommand::mergeWith(const QUndoCommand* other) {
    const auto* next = static_cast<const PaintCommand*>(other);
    if (next->stroke_ != stroke_)
        return false;
    changes_.insert(changes_.end(), next->changes_.begin(), next->changes_.end());
    return true;
}

TitleCommand::TitleCommand(EditorModel& model, int object, const QString& title, Changed changed)
    : model_(model), object_(object), before_(model.title(object)), after_(title),
      changed_(std::move(changed)) {
    setText(QCoreApplication::translate("TitleCommand", "cambiar el título"));
}

void TitleCommand::undo() {
    model_.setTitle(object_, before_);
    changed_({object_, -1, 0, 0});
}

void TitleCommand::redo() {
    model_.setTitle(object_, after_);
    changed_({object_, -1, 0, 0});
}

// The first command's before_ is kept, so one undo removes the whole word. After "un " the text
// "un c" starts a new step, while "un cu" joins it.
bool TitleCommand::mergeWith(const QUndoCommand* other) {
    const auto* next = static_cast<const TitleCommand*>(other);
    // A blank ends a word, and the next letter starts a new step.
    if (next->object_ != object_ || after_.endsWith(QLatin1Char(' ')))
        return false;
    after_ = next->after_;
    return true;
}

ModelCommand::ModelCommand(EditorModel& model, const EditorModel& after, const QString& text,
                           const CellPlace& shown, Changed changed)
    : model_(model), before_(model), after_(after), shown_(shown), changed_(std::move(changed)) {
    setText(text);
}

void ModelCommand::undo() {
    // Assigns into the window's own model object, so pointers to it held elsewhere stay valid.
    model_ = before_;
    changed_(shown_);
}

void ModelCommand::redo() {
    model_ = after_;
    changed_(shown_);
}
