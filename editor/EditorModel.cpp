/*
 * Keeps the cells of both objects in one flat array. Reading and writing a cell do not check the
 * place; contains is the test for that.
 */
#include "EditorModel.h"

#include <algorithm>

SolidModel::Cell EditorModel::cell(const CellPlace& place) const {
    return cells_[index(place)];
}

void EditorModel::setCell(const CellPlace& place, SolidModel::Cell cell) {
    cells_[index(place)] = cell;
}

const QString& EditorModel::title(int object) const {
    return titles_[std::size_t(object)];
}

void EditorModel::setTitle(int object, const QString& title) {
    titles_[std::size_t(object)] = title;
}

bool EditorModel::isEmpty(int object) const {
    // Each object's cells form one unbroken run.
    const auto begin = cells_.begin() + object * Size * Size * Size;
    return std::all_of(begin, begin + Size * Size * Size,
                       [](SolidModel::Cell c) { return c == SolidModel::Cell::Empty; });
}

bool EditorModel::contains(const CellPlace& p) {
    const auto in = [](int v) { return v >= 0 && v < Size; };
    return p.object >= 0 && p.object < Objects && in(p.layer) && in(p.row) && in(p.column);
}

std::size_t EditorModel::index(const CellPlace& p) {
    // With a Size of 8, object 1, layer 2, row 3, column 4 gives ((8 + 2) * 8 + 3) * 8 + 4 = 668.
    return std::size_t(((p.object * Size + p.layer) * Size + p.row) * Size + p.column);
}
