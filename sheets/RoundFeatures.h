#pragma once

#include "Mesh.h"

#include <vector>

// The round features of a surface whose axis runs along x, y or z: cylinders, bosses, holes and
// cones, found from the faces of the mesh that go round an axis. A feature is the faces of one
// piece of the surface whose rim, at one end, lies on a circle; its facets are counted, so that
// a round feature exported with too few of them can be named.
class RoundFeatures {
public:
    struct Feature {
        int axis = 2;    // 0, 1 or 2 for x, y or z
        Vec3 centre;     // on the axis, its coordinate along the axis that of `from`
        double from = 0; // where it starts and ends along the axis
        double to = 0;
        double radius = 0; // the larger of its two ends
        int sides = 0;     // facets round a whole turn
        bool hole = false; // the surface faces the axis
        bool cone = false;
    };

    // Facets that meet at more than this many degrees are a prism's corners, not a round face
    // of few facets, unless the feature is small beside the object.
    static constexpr int FewestSidesOfAnything = 7;

    static std::vector<Feature> find(const Mesh& mesh);
    // The features on one axis through one centre as one: the longest reach along the axis and
    // the largest radius, for the centre lines that mark them.
    static std::vector<Feature> axes(std::vector<Feature> features);
};
