#pragma once

#include "EditorModel.h"

#include "sheets/ModelError.h"

#include <QString>

#include <map>
#include <optional>

// The editor's objects as the text format of the teachers' guide, and back. The text written
// holds each object's cells within their bounding box, so that the parser reads the same shape.
namespace ModelText {

struct Written {
    QString text;
    // The line of each row of cells, with the place of its first cell.
    std::map<int, CellPlace> rows;
    // The cell that a fault at this line and column points at, if any.
    std::optional<CellPlace> placeOf(int line, int column) const;
};

// The first object always; the second when it has a cell.
Written write(const EditorModel& model);

struct Loaded {
    EditorModel model;
    // The first fault of the text: the model then holds the rows before its line.
    std::optional<ModelError> error;
    std::optional<CellPlace> errorCell;
    // Cells that fall outside the editor's grid were left out.
    bool clipped = false;
    bool latin1 = false;
};

Loaded read(const QString& text);
// One object of the editor's model as the sheet maker reads it; nothing for an empty one.
std::optional<SolidModel> objectOf(const EditorModel& model, int object);
// Reads a model file as revadiz-sheet does; a file that cannot be read gives an error at line 0.
Loaded readFile(const QString& path);

} // namespace ModelText
