#pragma once

#include <array>
#include <vector>

class SolidModel;

// A point on the half-unit lattice: coordinates are twice the model's.
struct LatticePoint {
    int x = 0;
    int y = 0;
    int z = 0;
    friend bool operator==(const LatticePoint&, const LatticePoint&) = default;
    friend auto operator<=>(const LatticePoint&, const LatticePoint&) = default;
};

// The outer surface of a model as triangles, and the edges a drawing shows: those where the
// surface bends. Every face is cut on the half-unit lattice (squares into four triangles about
// their centre), so that faces and edges that touch always share exact corners.
class Mesh {
public:
    struct Triangle {
        std::array<LatticePoint, 3> corners;
        std::array<int, 3> normal; // outward, components -1, 0 or 1
    };
    struct Edge {
        LatticePoint a;
        LatticePoint b;
    };

    static Mesh build(const SolidModel& model);

    const std::vector<Triangle>& triangles() const { return triangles_; }
    const std::vector<Edge>& featureEdges() const { return edges_; }

private:
    std::vector<Triangle> triangles_;
    std::vector<Edge> edges_;
};
