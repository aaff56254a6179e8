#pragma once

#include <optional>
#include <vector>

// Circles through the corners of a round feature's rim, seen along its axis: the whole rim, or
// the arcs it is made of (a slot's two round ends).
namespace CircleFit {

// A point in the plane across an axis.
struct Flat {
    double u = 0;
    double v = 0;
};

struct Circle {
    Flat centre;
    double radius = 0;
    int sides = 0;
    double turn = 0; // of a whole turn, 1
};

// The rim as one circle, or else its arcs; none when the points lie on no circle.
std::vector<Circle> circlesOf(const std::vector<Flat>& points);

} // namespace CircleFit
