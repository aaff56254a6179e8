#pragma once

#include <QString>

#include <optional>

// The kinds of mistake a pupil makes on a square of the board. The codes are written to the
// results record and read back by the teachers' tool, so they never change once released.
enum class Mistake {
    Empty,        // nothing was placed on the square
    OtherCross,   // the view belongs to the other cross's object
    PlanAndBelow, // plan and view from below swapped: the other system's placement
    LeftAndRight, // left and right side views swapped: the other system's placement
    FrontAndRear, // front and rear views swapped
    OtherView,    // another view of this cross, in the wrong place
    OffCentre,    // a view lies in the square but was let go beside its place
};

namespace Mistakes {

constexpr int Count = 7;

// The record's code, plain ASCII.
QString code(Mistake mistake);
std::optional<Mistake> fromCode(QStringView code);
// A short Spanish name for tables and charts.
QString label(Mistake mistake);

} // namespace Mistakes
