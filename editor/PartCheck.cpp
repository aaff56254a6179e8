/*
 * Splits an object into parts with a flood fill over faces, picks one as the main part and reports
 * the others. The ground is the lowest layer that holds a cell, not layer 0, so an object painted
 * higher up does not count as floating. The warnings put each reported part into words, with
 * places counted from 1.
 */
#include "PartCheck.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kSize = EditorModel::Size;
constexpr int kCells = kSize * kSize * kSize;

// Layer counts most, then row, then column: layer 1, row 0, column 2 gives kSize * kSize + 2.
// componentsOf() undoes this with divisions and remainders, so both must change together.
int indexOf(const CellPlace& p) {
    return (p.layer * kSize + p.row) * kSize + p.column;
}

struct Component {
    std::vector<CellPlace> cells;
    bool grounded = false;
};

// Every part of the object, cells in the order the text writes them.
std::vector<Component> componentsOf(const EditorModel& model, int object, int ground) {
    // Marks by indexOf() the cells already given to a part.
    std::vector<int> seen(std::size_t(kCells), 0);
    std::vector<Component> parts;
    for (int i = 0; i < kCells; ++i) {
        const CellPlace start{object, i / (kSize * kSize), i / kSize % kSize, i % kSize};
        if (seen[std::size_t(i)] || model.cell(start) == SolidModel::Cell::Empty)
            continue;
        Component part;
        std::vector<CellPlace> todo{start};
        seen[std::size_t(i)] = 1;
        while (!todo.empty()) {
            // Taken from the end, so the cells of a part are gathered in the order of the search,
            // not of their index.
            const CellPlace p = todo.back();
            todo.pop_back();
            part.cells.push_back(p);
            // One cell in the ground layer is enough to ground the whole part.
            part.grounded |= p.layer == ground;
            for (const auto& [dl, dr, dc] :
                 {std::array{1, 0, 0}, std::array{-1, 0, 0}, std::array{0, 1, 0},
                  std::array{0, -1, 0}, std::array{0, 0, 1}, std::array{0, 0, -1}}) {
                const CellPlace q{object, p.layer + dl, p.row + dr, p.column + dc};
                // The bounds test must come first: indexOf() of a place off the grid would point
                // at another cell or outside seen.
                if (!EditorModel::contains(q) || seen[std::size_t(indexOf(q))] ||
                    model.cell(q) == SolidModel::Cell::Empty)
                    continue;
                // Marked when pushed, not when popped; otherwise a cell with two filled neighbours
                // could be pushed twice and counted twice in the part's size.
                seen[std::size_t(indexOf(q))] = 1;
                todo.push_back(q);
            }
        }
        parts.push_back(std::move(part));
    }
    return parts;
}

// Layers are tried from 0 up, so the first filled cell settles the answer. An empty object gives
// 0, which does no harm as it has no parts.
int lowestLayer(const EditorModel& model, int object) {
    for (int layer = 0; layer < kSize; ++layer)
        for (int row = 0; row < kSize; ++row)
            for (int column = 0; column < kSize; ++column)
                if (model.cell({object, layer, row, column}) != SolidModel::Cell::Empty)
                    return layer;
    return 0;
}

} // namespace

std::vector<PartCheck::Part> PartCheck::looseParts(const EditorModel& model, int object) {
    std::vector<Component> parts = componentsOf(model, object, lowestLayer(model, object));
    if (parts.size() < 2)
        return {};
    // The main part: the largest on the ground.
    const auto main =
        std::max_element(parts.begin(), parts.end(), [](const auto& a, const auto& b) {
            // Grounded counts before size: a part of 2 cells on the ground beats a floating one of
            // 9. Of equal parts max_element keeps the first. Some part always holds a cell of the
            // lowest layer, so the main part is grounded.
            return std::pair(a.grounded, a.cells.size()) < std::pair(b.grounded, b.cells.size());
        });
    std::vector<Part> loose;
    for (auto part = parts.begin(); part != parts.end(); ++part) {
        if (part == main)
            continue;
        const CellPlace first = *std::min_element(
            part->cells.begin(), part->cells.end(),
            [](const CellPlace& a, const CellPlace& b) { return indexOf(a) < indexOf(b); });
        loose.push_back({first, !part->grounded});
    }
    return loose;
}

QStringList PartCheck::warnings(const EditorModel& model, int object) {
    QStringList out;
    for (const Part& part : looseParts(model, object)) {
        const QString text =
            object == 0
                ? (part.floats ? tr("Una parte del primer objeto flota sin apoyo: capa %1, fila "
                                    "%2, columna %3. Únala al resto con alguna celda.")
                               : tr("Una parte del primer objeto está separada del resto: capa "
                                    "%1, fila %2, columna %3. Únala con alguna celda."))
                : (part.floats ? tr("Una parte del segundo objeto flota sin apoyo: capa %1, fila "
                                    "%2, columna %3. Únala al resto con alguna celda.")
                               : tr("Una parte del segundo objeto está separada del resto: capa "
                                    "%1, fila %2, columna %3. Únala con alguna celda."));
        // Places count from 0 in the model and from 1 in the message: layer 0, row 2, column 1
        // reads as capa 1, fila 3, columna 2.
        out << text.arg(part.cell.layer + 1).arg(part.cell.row + 1).arg(part.cell.column + 1);
    }
    return out;
}
