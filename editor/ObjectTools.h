#pragma once

#include "EditorModel.h"

// Changes to a whole object or layer of the editor's model, as the teacher's tools make them.
// Each returns the changed model; what leaves the grid is lost.
namespace ObjectTools {

enum class Axis { LeftRight, FrontBack };

EditorModel copied(const EditorModel& model, int from, int to);
EditorModel clearedObject(const EditorModel& model, int object);
EditorModel clearedLayer(const EditorModel& model, int object, int layer);
// Mirrored across the vertical plane that the axis runs through: left-right swaps the columns,
// front-back the rows; wedges face the other way.
EditorModel mirrored(const EditorModel& model, int object, Axis axis);
// Turned clockwise seen from above, as SolidModel::quarterTurn: the right side to the front.
EditorModel turned(const EditorModel& model, int object);
// Shifted by one cell: columns to the right, rows to the front, layers up (negative the other
// way).
EditorModel shifted(const EditorModel& model, int object, int columns, int rows, int layers);

} // namespace ObjectTools
