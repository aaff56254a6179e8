#pragma once

#include "EditorModel.h"

#include <QUndoCommand>

#include <functional>
#include <vector>

// The changes the editor can undo. Each calls back after it has changed the model, so that the
// window shows the change.
using Changed = std::function<void()>;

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

// An object's title, typed letter by letter: one step while the same title is edited.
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
