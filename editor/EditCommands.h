#pragma once

#include "EditorModel.h"

#include <QUndoCommand>

#include <functional>
#include <vector>

// The changes the editor can undo. Each calls back after it has changed the model with the
// object and layer it changed (layer -1: the whole object), so that the window shows them.
using Changed = std::function<void(const CellPlace& shown)>;

// Cells painted in one stroke: a press and the drag that follows merge into one step.
class PaintCommand : public QUndoCommand {
public:
    PaintCommand(EditorModel& model, const CellPlace& place, SolidModel::Cell cell, int stroke,
                 Changed changed);
    void undo() override;
    void redo() override;
    int id() const override { return 1; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    struct Change {
        CellPlace place;
        SolidModel::Cell before;
        SolidModel::Cell after;
    };

    EditorModel& model_;
    std::vector<Change> changes_;
    int stroke_;
    Changed changed_;
};

// An object's title, typed letter by letter: one step per word.
class TitleCommand : public QUndoCommand {
public:
    TitleCommand(EditorModel& model, int object, const QString& title, Changed changed);
    void undo() override;
    void redo() override;
    int id() const override { return 2; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    EditorModel& model_;
    int object_;
    QString before_;
    QString after_;
    Changed changed_;
};

// A change to a whole object or layer, or a new model: the model before and after.
class ModelCommand : public QUndoCommand {
public:
    ModelCommand(EditorModel& model, const EditorModel& after, const QString& text,
                 const CellPlace& shown, Changed changed);
    void undo() override;
    void redo() override;

private:
    EditorModel& model_;
    EditorModel before_;
    EditorModel after_;
    CellPlace shown_;
    Changed changed_;
};
