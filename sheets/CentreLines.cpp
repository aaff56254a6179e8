#include "CentreLines.h"

#include <algorithm>
#include <cmath>

namespace {

// An axis within this cosine of the direction of sight is seen end on; within its complement of
// square to it, it lies across the view. Axes in between are drawn neither way.
constexpr double kEndOn = 0.999;
constexpr double kLiesAcross = 0.001;

Vec3 unitAlong(int axis, double length) {
    return {axis == 0 ? length : 0, axis == 1 ? length : 0, axis == 2 ? length : 0};
}

Vec3 plus(const Vec3& a, const Vec3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

QLineF projected(const Projector& projector, const Vec3& a, const Vec3& b) {
    return {projector.project(a), projector.project(b)};
}

} // namespace

std::vector<QLineF> CentreLines::inView(const std::vector<RoundFeatures::Feature>& axes,
                                        const Projector& projector, const Vec3& forward) {
    std::vector<QLineF> lines;
    for (const RoundFeatures::Feature& f : axes) {
        const Vec3 along = unitAlong(f.axis, 1);
        double pixels = 0; // per model unit: along the axes that lie across the view
        for (int axis = 0; axis < 3; ++axis)
            pixels = std::max(pixels, QLineF(projector.project(f.centre),
                                             projector.project(plus(f.centre, unitAlong(axis, 1))))
                                          .length());
        const double reach = Reach / pixels;
        const double toEye = std::abs(dot(forward, along));
        if (toEye > kEndOn) {
            const double arm = f.radius + reach;
            for (const int side : {(f.axis + 1) % 3, (f.axis + 2) % 3})
                lines.push_back(projected(projector, plus(f.centre, unitAlong(side, -arm)),
                                          plus(f.centre, unitAlong(side, arm))));
        } else if (toEye < kLiesAcross) {
            lines.push_back(projected(projector, plus(f.centre, unitAlong(f.axis, -reach)),
                                      plus(f.centre, unitAlong(f.axis, f.to - f.from + reach))));
        }
    }
    return lines;
}

std::vector<RoundFeatures::Feature> CentreLines::axesOf(const Mesh& mesh) {
    if (!mesh.hiddenAlong({0, 0, 1}).empty())
        return {};
    return RoundFeatures::axes(RoundFeatures::find(mesh));
}
