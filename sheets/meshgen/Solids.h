#pragma once

#include "sheets/Mesh.h"

#include <array>
#include <vector>

// Closed surfaces of our own making, as the triangles a CAD program would export: the models of
// the library, and solids for the tests and the benchmark. Every triangle is turned outwards.
class Solids {
public:
    using Soup = std::vector<std::array<Vec3, 3>>;

    // An upright cylinder of radius r and height h, its axis on (r, r).
    static Soup cylinder(double r, double h, int segments);
    // An upright shaft of three steps narrowing upwards, the middle one with a flat in front.
    static Soup steppedShaft(int segments);
    // A pipe bent a quarter turn, from level to upright, with a straight piece at each end.
    static Soup elbow(int segments);
    // An L bracket: a base plate with a round hole and an upright plate at its back.
    static Soup bracket(int segments);
    // A ring of round section, lying flat: around segments by across segments, twice as many
    // triangles.
    static Soup torus(int around, int across);
};
