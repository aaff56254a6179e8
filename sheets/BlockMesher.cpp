#include "BlockMesher.h"

#include "SolidModel.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

using Normal = LatticeNormal;
using Key = std::array<LatticePoint, 3>;

LatticePoint mid(const LatticePoint& a, const LatticePoint& b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
}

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

// Whether a cell has a whole square face on the side the normal points to.
bool wholeFace(SolidModel::Cell cell, const Normal& side) {
    if (cell == SolidModel::Cell::Empty)
        return false;
    if (cell == SolidModel::Cell::Cube)
        return true;
    const int turns = turnsFor(cell);
    return side == turned(Normal{0, 0, -1}, turns) || side == turned(Normal{-1, 0, 0}, turns);
}

int cellNumber(const SolidModel& model, int x, int y, int z) {
    return (z * model.sizeY() + y) * model.sizeX() + x;
}

class Builder {
public:
    // A unit square given by its corners in order round it; quarter q lies on side q -> q+1.
    void square(const std::array<LatticePoint, 4>& c, Normal n, std::array<bool, 4> quarters) {
        const LatticePoint centre = mid(c[0], c[2]);
        // A face can only cancel out against a face of the cell beyond it.
        const bool beyond = cellBeyond(n) != SolidModel::Cell::Empty;
        for (int q = 0; q < 4; ++q) {
            if (quarters[std::size_t(q)])
                add({centre, c[std::size_t(q)], c[std::size_t((q + 1) % 4)]}, n, beyond);
        }
    }
    // A whole square, but none against a whole face of the cell beyond: the two would only
    // cancel out.
    void wholeSquare(const std::array<LatticePoint, 4>& c, Normal n) {
        if (!wholeFace(cellBeyond(n), Normal{-n[0], -n[1], -n[2]}))
            square(c, n, {true, true, true, true});
    }
    // A half square, the right angle at corner m: the two quarters beside that corner.
    void halfSquare(const std::array<LatticePoint, 4>& c, Normal n, int m) {
        std::array<bool, 4> quarters{};
        quarters[std::size_t(m)] = true;
        quarters[std::size_t((m + 3) % 4)] = true;
        square(c, n, quarters);
    }
    void add(Key corners, Normal n, bool mayCancel = false) {
        triangles.push_back({corners, n, cell_, mayCancel});
    }
    // The cell whose faces come next.
    void startCell(const SolidModel& model, int x, int y, int z) {
        model_ = &model;
        at_ = {x, y, z};
        cell_ = cellNumber(model, x, y, z);
    }

    std::vector<LatticeTriangle> triangles;

private:
    // The cell next to this one on the side n points to; empty beyond the model.
    SolidModel::Cell cellBeyond(const Normal& n) const {
        const int x = at_[0] + n[0], y = at_[1] + n[1], z = at_[2] + n[2];
        const bool inModel = x >= 0 && y >= 0 && z >= 0 && x < model_->sizeX() &&
                             y < model_->sizeY() && z < model_->sizeZ();
        return inModel ? model_->at(x, y, z) : SolidModel::Cell::Empty;
    }

    const SolidModel* model_ = nullptr;
    std::array<int, 3> at_{};
    int cell_ = 0;
};

void addCube(Builder& b, int x, int y, int z) {
    const auto P = [&](int dx, int dy, int dz) {
        return LatticePoint{2 * (x + dx), 2 * (y + dy), 2 * (z + dz)};
    };
    b.wholeSquare({P(0, 0, 0), P(1, 0, 0), P(1, 1, 0), P(0, 1, 0)}, {0, 0, -1});
    b.wholeSquare({P(0, 0, 1), P(1, 0, 1), P(1, 1, 1), P(0, 1, 1)}, {0, 0, 1});
    b.wholeSquare({P(0, 0, 0), P(1, 0, 0), P(1, 0, 1), P(0, 0, 1)}, {0, -1, 0});
    b.wholeSquare({P(0, 1, 0), P(1, 1, 0), P(1, 1, 1), P(0, 1, 1)}, {0, 1, 0});
    b.wholeSquare({P(0, 0, 0), P(0, 1, 0), P(0, 1, 1), P(0, 0, 1)}, {-1, 0, 0});
    b.wholeSquare({P(1, 0, 0), P(1, 1, 0), P(1, 1, 1), P(1, 0, 1)}, {1, 0, 0});
}

// A wedge going down towards +x, turned into place: high face at x = 0, slope to x = 2.
void addWedge(Builder& b, int x, int y, int z, int turns) {
    const LatticePoint origin{2 * x, 2 * y, 2 * z};
    const auto P = [&](int lx, int ly, int lz) {
        const LatticePoint t = turned(LatticePoint{lx, ly, lz}, turns);
        return LatticePoint{origin.x + t.x, origin.y + t.y, origin.z + t.z};
    };
    const auto N = [&](Normal n) { return turned(n, turns); };
    b.wholeSquare({P(0, 0, 0), P(2, 0, 0), P(2, 2, 0), P(0, 2, 0)}, N({0, 0, -1}));
    b.wholeSquare({P(0, 0, 0), P(0, 2, 0), P(0, 2, 2), P(0, 0, 2)}, N({-1, 0, 0}));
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

// For each cell, the directions of sight along an axis in which a whole cube lies between the
// cell and the eye. Seen that way, all the cell's faces lie behind the cube's front, which
// covers the cell's square of the picture, edges included, a whole unit nearer.
std::vector<std::uint8_t> cellsBehindCubes(const SolidModel& model) {
    const int nx = model.sizeX(), ny = model.sizeY(), nz = model.sizeZ();
    const auto cube = [&](int x, int y, int z) {
        return model.at(x, y, z) == SolidModel::Cell::Cube;
    };
    // Whether a cube lies at the steps from the cell towards the eye, along one axis.
    const auto anyCube = [&](int from, int to, const auto& cubeAt) {
        for (int i = from; i < to; ++i) {
            if (cubeAt(i))
                return true;
        }
        return false;
    };
    std::vector<std::uint8_t> behind(std::size_t(nx * ny * nz), 0);
    for (int z = 0; z < nz; ++z)
        for (int y = 0; y < ny; ++y)
            for (int x = 0; x < nx; ++x) {
                const auto alongX = [&](int i) { return cube(i, y, z); };
                const auto alongY = [&](int i) { return cube(x, i, z); };
                const auto alongZ = [&](int i) { return cube(x, y, i); };
                const std::array<bool, 6> hidden{anyCube(0, x, alongX), anyCube(x + 1, nx, alongX),
                                                 anyCube(0, y, alongY), anyCube(y + 1, ny, alongY),
                                                 anyCube(0, z, alongZ), anyCube(z + 1, nz, alongZ)};
                std::uint8_t bits = 0;
                for (std::size_t bit = 0; bit < hidden.size(); ++bit)
                    bits = std::uint8_t(bits | (hidden[bit] ? 1u << bit : 0u));
                behind[std::size_t(cellNumber(model, x, y, z))] = bits;
            }
    return behind;
}

// A triangle by its corners, whatever their order: equal for the two faces where cells touch.
std::uint64_t cornersCode(const Key& corners) {
    std::array<std::uint64_t, 3> codes{Lattice::pointCode(corners[0]),
                                       Lattice::pointCode(corners[1]),
                                       Lattice::pointCode(corners[2])};
    std::sort(codes.begin(), codes.end());
    return codes[0] << (2 * Lattice::PointBits) | codes[1] << Lattice::PointBits | codes[2];
}

bool opposite(const Normal& a, const Normal& b) {
    return a[0] == -b[0] && a[1] == -b[1] && a[2] == -b[2];
}

// Which triangles lie where two cells touch: those faces come in pairs with opposite normals, and
// neither is surface.
std::vector<bool> touching(const std::vector<LatticeTriangle>& triangles) {
    std::vector<std::pair<std::uint64_t, std::size_t>> byCorners;
    for (std::size_t t = 0; t < triangles.size(); ++t) {
        if (triangles[t].mayCancel)
            byCorners.emplace_back(cornersCode(triangles[t].corners), t);
    }
    std::sort(byCorners.begin(), byCorners.end());
    std::vector<bool> inside(triangles.size(), false);
    for (auto first = byCorners.begin(); first != byCorners.end();) {
        const auto last = std::find_if(first, byCorners.end(),
                                       [&](const auto& e) { return e.first != first->first; });
        for (auto i = first; i != last; ++i)
            for (auto j = i + 1; j != last; ++j) {
                if (!inside[i->second] && !inside[j->second] &&
                    opposite(triangles[i->second].normal, triangles[j->second].normal)) {
                    inside[i->second] = inside[j->second] = true;
                }
            }
        first = last;
    }
    return inside;
}

// The arrow's target on a block model: the middle of the front face of the front row's lowest
// cell nearest the middle, a cell with a whole square in front if the row has one.
Vec3 frontTarget(const SolidModel& model) {
    std::tuple<bool, int, int> best{true, model.sizeZ(), 2 * model.sizeX()};
    Vec3 target;
    for (int z = 0; z < model.sizeZ(); ++z) {
        for (int x = 0; x < model.sizeX(); ++x) {
            const SolidModel::Cell cell = model.at(x, 0, z);
            if (cell == SolidModel::Cell::Empty)
                continue;
            const bool square =
                cell == SolidModel::Cell::Cube || cell == SolidModel::Cell::WedgeDownBack;
            const std::tuple<bool, int, int> rank{!square, z, std::abs(2 * x + 1 - model.sizeX())};
            if (rank < best) {
                best = rank;
                target = {x + 0.5, 0, z + 0.5};
            }
        }
    }
    return target;
}

} // namespace

BlockMesher::Surface BlockMesher::surfaceOf(const SolidModel& model) {
    // At most a cube's 24 triangles a cell: room made once, not page by page as the list grows.
    constexpr std::size_t kMostPerCell = 24;
    Builder builder;
    builder.triangles.reserve(kMostPerCell *
                              std::size_t(model.sizeX() * model.sizeY() * model.sizeZ()));
    for (int z = 0; z < model.sizeZ(); ++z)
        for (int y = 0; y < model.sizeY(); ++y)
            for (int x = 0; x < model.sizeX(); ++x) {
                const SolidModel::Cell cell = model.at(x, y, z);
                builder.startCell(model, x, y, z);
                if (cell == SolidModel::Cell::Cube)
                    addCube(builder, x, y, z);
                else if (cell != SolidModel::Cell::Empty)
                    addWedge(builder, x, y, z, turnsFor(cell));
            }
    const std::vector<bool> inside = touching(builder.triangles);
    const std::vector<std::uint8_t> behind = cellsBehindCubes(model);
    Surface surface;
    const auto kept = std::size_t(std::count(inside.begin(), inside.end(), false));
    surface.triangles.reserve(kept);
    surface.behindCube.reserve(kept);
    for (std::size_t t = 0; t < builder.triangles.size(); ++t) {
        if (inside[t])
            continue;
        surface.triangles.push_back(builder.triangles[t]);
        surface.behindCube.push_back(behind[std::size_t(builder.triangles[t].cell)]);
    }
    surface.front = frontTarget(model);
    return surface;
}
