#pragma once

#include "Projector.h"
#include "RoundFeatures.h"

#include <QLineF>

#include <vector>

// The centre lines of a view: a cross through the centre of each round feature seen end on,
// reaching a little beyond its circle, and a line along each axis that lies across the view,
// a little beyond the feature's ends.
class CentreLines {
public:
    // How far, in pixels, centre lines reach beyond the outline they mark.
    static constexpr double Reach = 4;

    static std::vector<QLineF> inView(const std::vector<RoundFeatures::Feature>& axes,
                                      const Projector& projector, const Vec3& forward);
    // The axes of a mesh's round features; none for a block model, made of cubes and wedges.
    static std::vector<RoundFeatures::Feature> axesOf(const Mesh& mesh);
};
