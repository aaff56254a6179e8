#pragma once

#include "Solids.h"

#include <vector>

// A part made round an axis, as on a lathe, on a block that need not be centred on it: a list of
// sections up the axis, each round or a rectangle about the axis, with a bore or none. Between two
// sections at different heights the surface goes straight (a cylinder, a cone, a block's walls);
// two sections at one height make a step. Built upright, then laid along x or y if asked.
class TurnedPart {
public:
    struct Section {
        double z = 0;
        double radius = 0; // round, when no rectangle is given; 0 at a cone's point
        // A rectangle about the axis instead: how far its sides lie to the left, right, front and
        // back of the axis.
        double left = 0, right = 0, front = 0, back = 0;
        double bore = 0; // the hole along the axis, 0 for none
        bool rectangle() const { return left > 0; }
    };

    static Solids::Soup build(const std::vector<Section>& sections, int segments, int axis = 2);
};
