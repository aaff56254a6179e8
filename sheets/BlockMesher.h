#pragma once

#include "Lattice.h"
#include "Vec3.h"

#include <cstdint>
#include <vector>

class SolidModel;

// The outer surface of a block model on the half-unit lattice: every face of every cell cut
// into triangles (squares into four about their centre), so that faces and edges that touch
// always share exact corners, less the faces where two cells touch, which lie inside.
namespace BlockMesher {

struct Surface {
    std::vector<LatticeTriangle> triangles;
    // Of each triangle, the directions of sight along an axis in which a whole cube hides it,
    // one bit each for +x, -x, +y, -y, +z, -z.
    std::vector<std::uint8_t> behindCube;
    // Where the arrow of the front view points: a point of the front of the object.
    Vec3 front;
};

Surface surfaceOf(const SolidModel& model);

} // namespace BlockMesher
