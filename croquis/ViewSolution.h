#pragma once

#include "LineWork.h"

#include "sheets/SheetMaker.h"

#include <QSize>

class Mesh;
class SolidModel;

// The lines of one view of a block model, from the sheet maker's own drawing of that view:
// every visible and hidden edge as a maximal segment, in cells of the model, from the lower left
// corner of the view's box. Ends fall on the half cell: a block model's edges join whole nodes,
// and where a line passes behind another it does so at a whole or half node.
class ViewSolution {
public:
    static LineWork of(const SolidModel& model, SheetMaker::View view);
    static LineWork of(const Mesh& mesh, SheetMaker::View view);
    // The view's box, in cells: how wide and how high the object shows in it.
    static QSize boxOf(const SolidModel& model, SheetMaker::View view);
    // The same lines from a drawing made at a scale in pixels per cell: its box is the extent of
    // its visible lines, which always run round the object's outline.
    static LineWork fromDrawing(const Drawing& drawing, int scale);
};
