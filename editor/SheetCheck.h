#pragma once

#include "EditorModel.h"

#include "sheets/SheetMaker.h"

#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QStringList>

#include <optional>

// What the sheet of the editor's objects would be, as revadiz-sheet makes it, and what stands in
// its way: made again on every change for the preview beside the grid.
class SheetCheck {
    Q_DECLARE_TR_FUNCTIONS(SheetCheck)

public:
    static SheetCheck of(const EditorModel& model);
    // A clause of the sheet's rules as a sentence of the editor's messages.
    static QString sentence(const QString& clause);

    // No sheet when a fault stops it; the faults then say why.
    std::optional<SheetMaker::Sheet> sheet;
    QStringList faults;
    // The sheet can be made, but the pupil would be misled: twin views, one object, loose parts.
    QStringList warnings;
    // The pairs of twin views of a sheet of two objects, numbered 1 to 12.
    QList<QPair<int, int>> twins;
    // The cell a fault or a loose part points at.
    std::optional<CellPlace> cell;
    // The second cross shows the first object turned a quarter turn.
    bool oneObject = false;
};
