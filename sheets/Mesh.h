#pragma once

#include "Vec3.h"

#include <array>
#include <cstdint>
#include <vector>

class SolidModel;

// The outer surface of an object as triangles, in model units from (0, 0, 0) to size(), and the
// edges a drawing shows: creases, where the surface bends, in every view; and on curved parts
// the outline of each view, where the surface turns away from the eye.
class Mesh {
public:
    struct Triangle {
        std::array<Vec3, 3> corners;
        Vec3 normal; // outward; of length 1 for surfaces, whole components for block models
    };
    struct Edge {
        Vec3 a;
        Vec3 b;
        bool outline = false; // where a curved surface turns away from the eye
    };
    // An edge between faces that meet at a smaller angle than a crease's, with their normals.
    struct Smooth {
        Edge edge;
        Vec3 normalA;
        Vec3 normalB;
    };
    using Corners = std::array<int, 3>;

    // Surfaces whose faces meet at more than this angle, in degrees, meet at a crease.
    static constexpr double CreaseAngle = 30;

    // A block model, every face cut on the half-unit lattice (squares into four triangles about
    // their centre), so that faces and edges that touch always share exact corners.
    static Mesh build(const SolidModel& model);
    // A closed surface of triangles given by their corners, counterclockwise seen from outside,
    // every edge shared by exactly two of them; the caller has checked it. Moved to start at
    // (0, 0, 0) and scaled so that its largest side measures `largest` units.
    static Mesh fromSurface(const std::vector<Vec3>& points, const std::vector<Corners>& triangles,
                            double largest);

    // The same surface turned a quarter turn about the vertical axis, its right side to the front.
    Mesh quarterTurn() const;

    const std::vector<Triangle>& triangles() const { return triangles_; }
    const std::vector<Edge>& creases() const { return creases_; }
    // For each triangle, whether it lies behind a whole cube of a block model seen along the
    // direction: then it shows nowhere in the picture. Empty when not known: for surfaces, and
    // for directions off the axes.
    std::vector<char> hiddenAlong(const Vec3& forward) const;
    // The creases, and the smooth edges between a face turned to the eye and one turned away.
    std::vector<Edge> edgesSeenAlong(const Vec3& forward) const;
    // The far corner of the bounding box.
    const Vec3& size() const { return size_; }
    // Where the arrow of the front view points: a point of the front of the object.
    const Vec3& frontPoint() const { return front_; }

private:
    std::vector<Triangle> triangles_;
    std::vector<Edge> creases_;
    std::vector<Smooth> smooth_;
    // Of each triangle of a block model, the directions of sight along an axis in which a
    // whole cube hides it, one bit each for +x, -x, +y, -y, +z, -z; empty for surfaces.
    std::vector<std::uint8_t> behindCube_;
    Vec3 size_;
    Vec3 front_;
};
