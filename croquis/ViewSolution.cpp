/*
 * Turns the sheet maker's pixel drawing of a view back into strokes measured in cells. A model is
 * meshed first, the mesh sets the scale, and the drawing must be read back with the same scale it
 * was made at. Pixel rows grow downwards and stroke heights upwards, so the conversion flips the
 * vertical axis about the box's bottom.
 */
#include "ViewSolution.h"

#include "sheets/Mesh.h"
#include "sheets/SolidModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A pixel coordinate as cells from the box's edge, on the half cell, in the strokes' unit.
std::int64_t cellsFrom(double pixels, int scale) {
    // Doubling before rounding snaps to half cells: 31 pixels at a scale of 20 give 3.1, rounded
    // to 3 halves, or one and a half cells.
    return std::int64_t(std::llround(pixels / scale * 2)) * (Stroke::Unit / 2);
}

} // namespace

LineWork ViewSolution::of(const SolidModel& model, SheetMaker::View view) {
    return of(Mesh::build(model), view);
}

LineWork ViewSolution::of(const Mesh& mesh, SheetMaker::View view) {
    const int scale = SheetMaker::scaleFor(mesh);
    return fromDrawing(SheetMaker::drawingOf(mesh, view, scale), scale);
}

QSize ViewSolution::boxOf(const SolidModel& model, SheetMaker::View view) {
    using V = SheetMaker::View;
    switch (view) {
    case V::Front:
    case V::Rear:
        return {model.sizeX(), model.sizeZ()};
    case V::Top:
    case V::Bottom:
        return {model.sizeX(), model.sizeY()};
    case V::Left:
    case V::Right:
        break;
    }
    return {model.sizeY(), model.sizeZ()};
}

LineWork ViewSolution::fromDrawing(const Drawing& drawing, int scale) {
    // These start values lose to the first run's ends; the lowest line on the page has the
    // greatest y.
    double left = std::numeric_limits<double>::max();
    double bottom = std::numeric_limits<double>::lowest();
    for (const QLineF& run : drawing.visible()) {
        left = std::min({left, run.x1(), run.x2()});
        bottom = std::max({bottom, run.y1(), run.y2()});
    }
    // The box's corner lies on a whole pixel.
    left = std::round(left);
    bottom = std::round(bottom);
    std::vector<Stroke> strokes;
    const auto pointOf = [&](QPointF p) {
        return Stroke::Point{cellsFrom(p.x() - left, scale), cellsFrom(bottom - p.y(), scale)};
    };
    for (const auto& [runs, kind] : {std::pair{&drawing.visible(), Stroke::Kind::Visible},
                                     std::pair{&drawing.hidden(), Stroke::Kind::Hidden}}) {
        for (const QLineF& run : *runs)
            strokes.push_back({pointOf(run.p1()), pointOf(run.p2()), kind});
    }
    return LineWork(strokes);
}
