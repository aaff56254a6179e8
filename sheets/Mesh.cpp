#include "Mesh.h"

#include "BlockMesher.h"
#include "EdgeFinder.h"
#include "SolidModel.h"

#include <algorithm>
#include <cmath>

namespace {

// The bit of a direction of sight along an axis: +x, -x, +y, -y, +z, -z; -1 for any other.
int axisBit(const Vec3& forward) {
    const std::array<Vec3, 6> axes{
        {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}};
    for (std::size_t bit = 0; bit < axes.size(); ++bit) {
        if (forward.x == axes[bit].x && forward.y == axes[bit].y && forward.z == axes[bit].z)
            return int(bit);
    }
    return -1;
}

// Of length 1, or zero for a triangle without area.
Vec3 unitNormal(const std::array<Vec3, 3>& c) {
    const Vec3 n = cross(minus(c[1], c[0]), minus(c[2], c[0]));
    const double length = std::sqrt(dot(n, n));
    return length > 0 ? Vec3{n.x / length, n.y / length, n.z / length} : Vec3{};
}

// Where a line of sight along +y through (x, z) first meets the surface, if it does.
bool frontHit(const std::vector<Mesh::Triangle>& triangles, double x, double z, Vec3& hit) {
    bool found = false;
    for (const Mesh::Triangle& t : triangles) {
        if (t.normal.y >= 0)
            continue;
        const auto& [a, b, c] = t.corners;
        const double area = (b.x - a.x) * (c.z - a.z) - (c.x - a.x) * (b.z - a.z);
        if (std::abs(area) < 1e-12)
            continue;
        const double wb = ((x - a.x) * (c.z - a.z) - (c.x - a.x) * (z - a.z)) / area;
        const double wc = ((b.x - a.x) * (z - a.z) - (x - a.x) * (b.z - a.z)) / area;
        if (wb < 0 || wc < 0 || wb + wc > 1)
            continue;
        const double y = a.y + wb * (b.y - a.y) + wc * (c.y - a.y);
        if (!found || y < hit.y)
            hit = {x, y, z};
        found = true;
    }
    return found;
}

// The arrow's target on a surface: the front of the object on its middle upright line, as low
// as it can be; the middle of the bounding box's front if that line misses the object.
Vec3 frontTarget(const std::vector<Mesh::Triangle>& triangles, const Vec3& size) {
    constexpr int kHeights = 16;
    Vec3 hit;
    for (int k = 0; k < kHeights; ++k) {
        if (frontHit(triangles, size.x / 2, size.z * (k + 0.5) / kHeights, hit))
            return hit;
    }
    return {size.x / 2, 0, size.z / 2};
}

} // namespace

Mesh Mesh::build(const SolidModel& model) {
    const BlockMesher::Surface surface = BlockMesher::surfaceOf(model);
    Mesh mesh;
    mesh.triangles_.reserve(surface.triangles.size());
    for (const LatticeTriangle& lt : surface.triangles) {
        using Lattice::pointOf;
        mesh.triangles_.push_back(
            {{pointOf(lt.corners[0]), pointOf(lt.corners[1]), pointOf(lt.corners[2])},
             Lattice::vectorOf(lt.normal)});
    }
    mesh.behindCube_ = surface.behindCube;
    mesh.creases_ = EdgeFinder::creasesOf(surface.triangles);
    mesh.size_ = {double(model.sizeX()), double(model.sizeY()), double(model.sizeZ())};
    mesh.front_ = surface.front;
    return mesh;
}

Mesh Mesh::fromSurface(const std::vector<Vec3>& points, const std::vector<Corners>& triangles,
                       double largest) {
    Vec3 low = points.front(), high = points.front();
    for (const Vec3& p : points) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
    const Vec3 extent = minus(high, low);
    const double scale = largest / std::max({extent.x, extent.y, extent.z});
    std::vector<Vec3> placed;
    placed.reserve(points.size());
    for (const Vec3& p : points)
        placed.push_back({(p.x - low.x) * scale, (p.y - low.y) * scale, (p.z - low.z) * scale});

    Mesh mesh;
    mesh.size_ = {extent.x * scale, extent.y * scale, extent.z * scale};
    mesh.triangles_.reserve(triangles.size());
    for (const Corners& c : triangles) {
        const std::array<Vec3, 3> corners{placed[std::size_t(c[0])], placed[std::size_t(c[1])],
                                          placed[std::size_t(c[2])]};
        mesh.triangles_.push_back({corners, unitNormal(corners)});
    }
    EdgeFinder::SurfaceEdges edges = EdgeFinder::edgesOf(placed, triangles, mesh.triangles_);
    mesh.creases_ = std::move(edges.creases);
    mesh.smooth_ = std::move(edges.smooth);
    mesh.front_ = frontTarget(mesh.triangles_, mesh.size_);
    return mesh;
}

Mesh Mesh::quarterTurn() const {
    const auto point = [this](const Vec3& p) { return Vec3{p.y, size_.x - p.x, p.z}; };
    const auto direction = [](const Vec3& n) { return Vec3{n.y, -n.x, n.z}; };
    const auto edge = [&](const Edge& e) { return Edge{point(e.a), point(e.b)}; };
    Mesh turned;
    for (const Triangle& t : triangles_) {
        turned.triangles_.push_back(
            {{point(t.corners[0]), point(t.corners[1]), point(t.corners[2])}, direction(t.normal)});
    }
    for (const Edge& e : creases_)
        turned.creases_.push_back(edge(e));
    for (const Smooth& s : smooth_)
        turned.smooth_.push_back({edge(s.edge), direction(s.normalA), direction(s.normalB)});
    turned.size_ = {size_.y, size_.x, size_.z};
    turned.front_ = frontTarget(turned.triangles_, turned.size_);
    return turned;
}

std::vector<char> Mesh::hiddenAlong(const Vec3& forward) const {
    const int bit = axisBit(forward);
    if (behindCube_.empty() || bit < 0)
        return {};
    std::vector<char> hidden(behindCube_.size());
    for (std::size_t t = 0; t < hidden.size(); ++t)
        hidden[t] = (behindCube_[t] >> bit & 1) != 0;
    return hidden;
}

std::vector<Mesh::Edge> Mesh::edgesSeenAlong(const Vec3& forward) const {
    std::vector<Edge> edges = creases_;
    for (const Smooth& s : smooth_) {
        // Strictly turned to the eye on one side only: a face seen edge-on counts as turned away,
        // so a facet seen edge-on gives one outline, not two.
        if ((dot(s.normalA, forward) < 0) != (dot(s.normalB, forward) < 0))
            edges.push_back({s.edge.a, s.edge.b, true});
    }
    return edges;
}
