/*
 * Records edits with the values before and after, so that undo and redo simply write one side or
 * the other. Pushing a command on the undo stack runs its redo, so the constructors change
 * nothing. The stack offers merges only between equal ids, which the casts in mergeWith rely on.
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
    // Goes backwards because a stroke may hold one cell twice: changed from A to B and then to C,
    // it has to end at A.
    for (auto c = changes_.rbegin(); c != changes_.rend(); ++c)
        model_.setCell(c->place, c->before);
    changed_();
}

void PaintCommand::redo() {
    for (const Change& c : changes_)
        model_.setCell(c.place, c.after);
    changed_();
}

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
    changed_();
}

void TitleCommand::redo() {
    model_.setTitle(object_, after_);
    changed_();
}

bool TitleCommand::mergeWith(const QUndoCommand* other) {
    const auto* next = static_cast<const TitleCommand*>(other);
    if (next->object_ != object_)
        return false;
    // before_ stays, so one undo goes back to the title before the first letter.
    after_ = next->after_;
    return true;
}
