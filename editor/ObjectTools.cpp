/*
 * Builds every change as a new model and leaves the one passed in untouched. Mirroring, turning
 * and shifting share one routine, which empties the object in a copy and then puts each filled
 * cell at its computed place, its wedge direction adjusted to match. Clearing an object goes layer
 * by layer; copying overwrites the target cell by cell, empty cells included.
 */
#include "ObjectTools.h"

#include <functional>

namespace {

using Cell = SolidModel::Cell;
constexpr int kGrid = EditorModel::Size;

// Every cell of one object put where `to` says, with the kind `kind` gives it; cells sent off
// the grid are lost.
EditorModel remapped(const EditorModel& model, int object,
                     const std::function<CellPlace(const CellPlace&)>& to,
                     const std::function<Cell(Cell)>& kind) {
    // Cells are read from model and written to out, so a cell already moved is not picked up
    // again, whatever the order of the loops.
    EditorModel out = ObjectTools::clearedObject(model, object);
    for (int layer = 0; layer < kGrid; ++layer)
        for (int row = 0; row < kGrid; ++row)
            for (int column = 0; column < kGrid; ++column) {
                const CellPlace from{object, layer, row, column};
                const CellPlace place = to(from);
                // Empty cells need no move, as the object starts out empty in out.
                if (model.cell(from) != Cell::Empty && EditorModel::contains(place))
                    out.setCell(place, kind(model.cell(from)));
            }
    return out;
}

Cell swapped(Cell cell, Cell a, Cell b) {
    return cell == a ? b : cell == b ? a : cell;
}

// The directions form a ring (right, front, left, back), so four turns restore the first kind. The
// ring must go the same way round as the places in turned().
Cell turnedKind(Cell cell) {
    switch (cell) {
    case Cell::WedgeDownRight:
        return Cell::WedgeDownFront;
    case Cell::WedgeDownFront:
        return Cell::WedgeDownLeft;
    case Cell::WedgeDownLeft:
        return Cell::WedgeDownBack;
    case Cell::WedgeDownBack:
        return Cell::WedgeDownRight;
    default:
        return cell;
    }
}

} // namespace

namespace ObjectTools {

EditorModel copied(const EditorModel& model, int from, int to) {
    EditorModel out = model;
    for (int layer = 0; layer < kGrid; ++layer)
        for (int row = 0; row < kGrid; ++row)
            for (int column = 0; column < kGrid; ++column)
                out.setCell({to, layer, row, column}, model.cell({from, layer, row, column}));
    return out;
}

EditorModel clearedObject(const EditorModel& model, int object) {
    EditorModel out = model;
    for (int layer = 0; layer < kGrid; ++layer)
        out = clearedLayer(out, object, layer);
    return out;
}

EditorModel clearedLayer(const EditorModel& model, int object, int layer) {
    EditorModel out = model;
    for (int row = 0; row < kGrid; ++row)
        for (int column = 0; column < kGrid; ++column)
            out.setCell({object, layer, row, column}, Cell::Empty);
    return out;
}

EditorModel mirrored(const EditorModel& model, int object, Axis axis) {
    if (axis == Axis::LeftRight)
        return remapped(
            model, object,
            [](const CellPlace& p) {
                return CellPlace{p.object, p.layer, p.row, kGrid - 1 - p.column};
            },
            [](Cell c) { return swapped(c, Cell::WedgeDownLeft, Cell::WedgeDownRight); });
    return remapped(
        model, object,
        [](const CellPlace& p) {
            return CellPlace{p.object, p.layer, kGrid - 1 - p.row, p.column};
        },
        [](Cell c) { return swapped(c, Cell::WedgeDownFront, Cell::WedgeDownBack); });
}

EditorModel turned(const EditorModel& model, int object) {
    // Row 0 is the back: the right column comes to the front row.
    return remapped(
        model, object,
        [](const CellPlace& p) {
            // The back left cell (row 0, column 0) goes to the back right (row 0, column kGrid -
            // 1), and the next turn takes that one to the front right (row kGrid - 1).
            return CellPlace{p.object, p.layer, p.column, kGrid - 1 - p.row};
        },
        turnedKind);
}

EditorModel shifted(const EditorModel& model, int object, int columns, int rows, int layers) {
    return remapped(
        model, object,
        [=](const CellPlace& p) {
            // Nothing wraps round: with columns = 1 the last column maps to kGrid, fails
            // contains() in remapped() and is gone, even if the object is shifted back.
            return CellPlace{p.object, p.layer + layers, p.row + rows, p.column + columns};
        },
        [](Cell c) { return c; });
}

} // namespace ObjectTools
