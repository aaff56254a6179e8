#include "Mesh.h"

#include "SolidModel.h"

#include <algorithm>
#include <map>

namespace {

using Normal = std::array<int, 3>;
using Key = std::array<LatticePoint, 3>;

LatticePoint mid(const LatticePoint& a, const LatticePoint& b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
}

class Builder {
public:
    // A unit square given by its corners in order round it; quarter q lies on side q -> q+1.
    void square(const std::array<LatticePoint, 4>& c, Normal n, std::array<bool, 4> quarters) {
        const LatticePoint centre = mid(c[0], c[2]);
        for (int q = 0; q < 4; ++q) {
            if (quarters[std::size_t(q)])
                add({centre, c[std::size_t(q)], c[std::size_t((q + 1) % 4)]}, n);
        }
    }
    void fullSquare(const std::array<LatticePoint, 4>& c, Normal n) {
        square(c, n, {true, true, true, true});
    }
    // A half square, the right angle at corner m: the two quarters beside that corner.
    void halfSquare(const std::array<LatticePoint, 4>& c, Normal n, int m) {
        std::array<bool, 4> quarters{};
        quarters[std::size_t(m)] = true;
        quarters[std::size_t((m + 3) % 4)] = true;
        square(c, n, quarters);
    }
    void add(Key corners, Normal n) { triangles.push_back({corners, n}); }

    std::vector<Mesh::Triangle> triangles;
};

// Turns a cell-local point (0..2 on each axis) a number of quarter turns about the cell's
// vertical axis, each turn taking +x to -y.
LatticePoint turned(LatticePoint p, int turns) {
    for (int t = 0; t < turns; ++t)
        p = {p.y, 2 - p.x, p.z};
    return p;
}

Normal turned(Normal n, int turns) {
    for (int t = 0; t < turns; ++t)
        n = {n[1], -n[0], n[2]};
    return n;
}

void addCube(Builder& b, int x, int y, int z) {
    const auto P = [&](int dx, int dy, int dz) {
        return LatticePoint{2 * (x + dx), 2 * (y + dy), 2 * (z + dz)};
    };
    b.fullSquare({P(0, 0, 0), P(1, 0, 0), P(1, 1, 0), P(0, 1, 0)}, {0, 0, -1});
    b.fullSquare({P(0, 0, 1), P(1, 0, 1), P(1, 1, 1), P(0, 1, 1)}, {0, 0, 1});
    b.fullSquare({P(0, 0, 0), P(1, 0, 0), P(1, 0, 1), P(0, 0, 1)}, {0, -1, 0});
    b.fullSquare({P(0, 1, 0), P(1, 1, 0), P(1, 1, 1), P(0, 1, 1)}, {0, 1, 0});
    b.fullSquare({P(0, 0, 0), P(0, 1, 0), P(0, 1, 1), P(0, 0, 1)}, {-1, 0, 0});
    b.fullSquare({P(1, 0, 0), P(1, 1, 0), P(1, 1, 1), P(1, 0, 1)}, {1, 0, 0});
}

// A wedge going down towards +x, turned into place: high face at x = 0, slope to x = 2.
void addWedge(Builder& b, int x, int y, int z, int turns) {
    const LatticePoint origin{2 * x, 2 * y, 2 * z};
    const auto P = [&](int lx, int ly, int lz) {
        const LatticePoint t = turned(LatticePoint{lx, ly, lz}, turns);
        return LatticePoint{origin.x + t.x, origin.y + t.y, origin.z + t.z};
    };
    const auto N = [&](Normal n) { return turned(n, turns); };
    b.fullSquare({P(0, 0, 0), P(2, 0, 0), P(2, 2, 0), P(0, 2, 0)}, N({0, 0, -1}));
    b.fullSquare({P(0, 0, 0), P(0, 2, 0), P(0, 2, 2), P(0, 0, 2)}, N({-1, 0, 0}));
    // Side triangles: right angle at the foot of the high face.
    b.halfSquare({P(0, 0, 0), P(2, 0, 0), P(2, 0, 2), P(0, 0, 2)}, N({0, -1, 0}), 0);
    b.halfSquare({P(0, 2, 0), P(2, 2, 0), P(2, 2, 2), P(0, 2, 2)}, N({0, 1, 0}), 0);
    // The slope, cut at half its length so that its long edges meet the sides' half diagonals.
    const Normal slope = N({1, 0, 1});
    const LatticePoint top0 = P(0, 0, 2), top1 = P(0, 2, 2);
    const LatticePoint mid0 = P(1, 0, 1), mid1 = P(1, 2, 1);
    const LatticePoint low0 = P(2, 0, 0), low1 = P(2, 2, 0);
    b.add({top0, top1, mid1}, slope);
    b.add({top0, mid1, mid0}, slope);
    b.add({mid0, mid1, low1}, slope);
    b.add({mid0, low1, low0}, slope);
}

int turnsFor(SolidModel::Cell cell) {
    switch (cell) {
    case SolidModel::Cell::WedgeDownRight:
        return 0;
    case SolidModel::Cell::WedgeDownFront:
        return 1;
    case SolidModel::Cell::WedgeDownLeft:
        return 2;
    default:
        return 3;
    }
}

Key sortedKey(Key k) {
    std::sort(k.begin(), k.end());
    return k;
}

bool opposite(const Normal& a, const Normal& b) {
    return a[0] == -b[0] && a[1] == -b[1] && a[2] == -b[2];
}

} // namespace

Mesh Mesh::build(const SolidModel& model) {
    Builder builder;
    for (int z = 0; z < model.sizeZ(); ++z)
        for (int y = 0; y < model.sizeY(); ++y)
            for (int x = 0; x < model.sizeX(); ++x) {
                const SolidModel::Cell cell = model.at(x, y, z);
                if (cell == SolidModel::Cell::Cube)
                    addCube(builder, x, y, z);
                else if (cell != SolidModel::Cell::Empty)
                    addWedge(builder, x, y, z, turnsFor(cell));
            }

    // Faces where two cells touch come in pairs with opposite normals: neither is surface.
    std::map<Key, std::vector<std::size_t>> byCorners;
    for (std::size_t t = 0; t < builder.triangles.size(); ++t)
        byCorners[sortedKey(builder.triangles[t].corners)].push_back(t);
    std::vector<bool> inside(builder.triangles.size(), false);
    for (const auto& [key, list] : byCorners) {
        for (std::size_t i = 0; i < list.size(); ++i)
            for (std::size_t j = i + 1; j < list.size(); ++j) {
                if (!inside[list[i]] && !inside[list[j]] &&
                    opposite(builder.triangles[list[i]].normal,
                             builder.triangles[list[j]].normal)) {
                    inside[list[i]] = inside[list[j]] = true;
                }
            }
    }
    Mesh mesh;
    for (std::size_t t = 0; t < builder.triangles.size(); ++t) {
        if (!inside[t])
            mesh.triangles_.push_back(builder.triangles[t]);
    }

    // An edge is drawn where the faces that meet at it do not all lie in one plane.
    std::map<std::pair<LatticePoint, LatticePoint>, std::vector<Normal>> normalsAt;
    for (const Triangle& t : mesh.triangles_) {
        for (int e = 0; e < 3; ++e) {
            LatticePoint a = t.corners[std::size_t(e)];
            LatticePoint b = t.corners[std::size_t((e + 1) % 3)];
            if (b < a)
                std::swap(a, b);
            normalsAt[{a, b}].push_back(t.normal);
        }
    }
    for (const auto& [ends, normals] : normalsAt) {
        // clang 14 lets no lambda capture a structured binding (C++20 allows it).
        const Normal& first = normals.front();
        const bool bends = std::any_of(normals.begin(), normals.end(),
                                       [&first](const Normal& n) { return n != first; });
        if (bends || normals.size() == 1)
            mesh.edges_.push_back({ends.first, ends.second});
    }
    return mesh;
}
