#pragma once

#include "sheets/SolidModel.h"

#include <QString>

#include <array>

// The cell a teacher points at: object 0 or 1, layer from the bottom, row as written (the first
// row is the back), column from the left.
struct CellPlace {
    int object = 0;
    int layer = 0;
    int row = 0;
    int column = 0;
    friend bool operator==(const CellPlace&, const CellPlace&) = default;
};

// What the editor holds: the two objects of a sheet as full grids of MaxSize cells on each axis,
// in the order the text format writes them, with their titles.
class EditorModel {
public:
    static constexpr int Size = SolidModel::MaxSize;
    static constexpr int Objects = 2;

    SolidModel::Cell cell(const CellPlace& place) const;
    void setCell(const CellPlace& place, SolidModel::Cell cell);
    const QString& title(int object) const;
    void setTitle(int object, const QString& title);
    bool isEmpty(int object) const;
    static bool contains(const CellPlace& place);
    friend bool operator==(const EditorModel&, const EditorModel&) = default;

private:
    static std::size_t index(const CellPlace& place);

    std::array<SolidModel::Cell, std::size_t(Objects* Size* Size* Size)> cells_{};
    std::array<QString, Objects> titles_;
};
