#pragma once

#include "EditorModel.h"

#include "sheets/SheetMaker.h"
#include "sheets/Worksheet.h"

#include <QString>

// The worksheet of the editor's objects as revadiz-sheet prints it: each square on the grid of
// its object's unit, each picture with its object's sizes. A single object is measured again,
// turned a quarter turn, for the second cross, as its sheet shows it.
namespace PrintedSheet {

Worksheet of(const EditorModel& model, const SheetMaker::Sheet& sheet, const QString& title);

} // namespace PrintedSheet
