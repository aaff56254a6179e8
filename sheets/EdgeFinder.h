#pragma once

#include "Lattice.h"
#include "Mesh.h"

#include <vector>

// The edges a drawing shows on a surface: where its faces meet at a crease, and on curved parts
// the smooth edges, of which each view draws those on its outline.
namespace EdgeFinder {

// Of a block model's surface: the edges at which the faces that meet do not all lie in one
// plane, in the order of their corners.
std::vector<Mesh::Edge> creasesOf(const std::vector<LatticeTriangle>& triangles);

struct SurfaceEdges {
    std::vector<Mesh::Edge> creases;
    std::vector<Mesh::Smooth> smooth;
};

// Of a closed surface: its triangles' corners by number into the points, and the triangles as
// placed, with their normals. Faces meeting at more than Mesh::CreaseAngle meet at a crease.
SurfaceEdges edgesOf(const std::vector<Vec3>& points, const std::vector<Mesh::Corners>& corners,
                     const std::vector<Mesh::Triangle>& triangles);

} // namespace EdgeFinder
