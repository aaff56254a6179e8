#include "EdgeFinder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>

std::vector<Mesh::Edge> EdgeFinder::creasesOf(const std::vector<LatticeTriangle>& triangles) {
    using namespace Lattice;
    // Each side of each face: the edge's code, then the face's normal in the low bits.
    std::vector<std::uint64_t> normalsAt;
    normalsAt.reserve(3 * triangles.size());
    for (const LatticeTriangle& lt : triangles) {
        for (std::size_t e = 0; e < 3; ++e) {
            const std::uint64_t a = pointCode(lt.corners[e]);
            const std::uint64_t b = pointCode(lt.corners[(e + 1) % 3]);
            const std::uint64_t edge = std::min(a, b) << PointBits | std::max(a, b);
            normalsAt.push_back(edge << NormalBits | normalCode(lt.normal));
        }
    }
    // The faces at each edge side by side, their normals in the low bits.
    std::sort(normalsAt.begin(), normalsAt.end());
    std::vector<Mesh::Edge> creases;
    // Each edge meets two faces or more: room for all, made once.
    creases.reserve(normalsAt.size() / 2);
    for (auto first = normalsAt.begin(); first != normalsAt.end();) {
        const std::uint64_t edge = *first >> NormalBits;
        const auto last = std::find_if(first, normalsAt.end(),
                                       [edge](std::uint64_t e) { return e >> NormalBits != edge; });
        // Sorted, the normals at the edge differ when the first and the last do.
        const bool bends = *first != *(last - 1);
        if (bends || last - first == 1) {
            creases.push_back(
                {pointOf(pointAt(edge >> PointBits)), pointOf(pointAt(edge & PointMask))});
        }
        first = last;
    }
    return creases;
}

EdgeFinder::SurfaceEdges EdgeFinder::edgesOf(const std::vector<Vec3>& points,
                                             const std::vector<Mesh::Corners>& corners,
                                             const std::vector<Mesh::Triangle>& triangles) {
    // Each edge once per triangle, by its corners' numbers, lower first; sorted, the two
    // triangles of an edge lie side by side.
    std::vector<std::tuple<int, int, std::size_t>> sides;
    sides.reserve(3 * corners.size());
    for (std::size_t t = 0; t < corners.size(); ++t) {
        const Mesh::Corners& c = corners[t];
        for (std::size_t e = 0; e < 3; ++e) {
            const int a = c[e], b = c[(e + 1) % 3];
            sides.emplace_back(std::min(a, b), std::max(a, b), t);
        }
    }
    std::sort(sides.begin(), sides.end());
    const double creaseCos = std::cos(Mesh::CreaseAngle * 3.14159265358979323846 / 180);
    SurfaceEdges edges;
    // A closed surface of the largest size has millions of edges: grown as they come, the lists
    // would hold twice that for a moment.
    edges.smooth.reserve(sides.size() / 2);
    for (std::size_t i = 0; i + 1 < sides.size(); i += 2) {
        const auto& [a, b, first] = sides[i];
        const Vec3& na = triangles[first].normal;
        const Vec3& nb = triangles[std::get<2>(sides[i + 1])].normal;
        if (dot(na, na) == 0 || dot(nb, nb) == 0)
            continue; // beside a triangle without area, which shows nothing
        const Mesh::Edge edge{points[std::size_t(a)], points[std::size_t(b)]};
        if (dot(na, nb) < creaseCos)
            edges.creases.push_back(edge);
        else
            edges.smooth.push_back({edge, na, nb});
    }
    return edges;
}
