#include "Mesh.h"

#include "SolidModel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>

namespace {

using Normal = std::array<int, 3>;
using Key = std::array<LatticePoint, 3>;

LatticePoint mid(const LatticePoint& a, const LatticePoint& b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
}

struct LatticeTriangle {
    Key corners;
    Normal normal;  // outward, components -1, 0 or 1
    int cell;       // of the model, as numbered by cellNumber
    bool mayCancel; // lies on a face of the cell with a solid cell beyond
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

struct Scratch {
    Builder builder;
    std::vector<std::pair<std::uint64_t, std::size_t>> byCorners;
    std::vector<std::uint64_t> normalsAt; // edge code, then normal code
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

// A lattice point as one number, ordered as the points are (x first, then y, then z).
constexpr int kCoordinateBits = 6;
static_assert(2 * SolidModel::MaxSize < (1 << kCoordinateBits));
constexpr int kPointBits = 3 * kCoordinateBits;
constexpr std::uint64_t kCoordinateMask = (1u << kCoordinateBits) - 1;
constexpr std::uint64_t kPointMask = (std::uint64_t(1) << kPointBits) - 1;

std::uint64_t pointCode(const LatticePoint& p) {
    return std::uint64_t(p.x) << (2 * kCoordinateBits) | std::uint64_t(p.y) << kCoordinateBits |
           std::uint64_t(p.z);
}

LatticePoint pointAt(std::uint64_t code) {
    return {int(code >> (2 * kCoordinateBits)), int(code >> kCoordinateBits & kCoordinateMask),
            int(code & kCoordinateMask)};
}

// An outward normal of a block model's face as a small number: each component is -1, 0 or 1.
constexpr int kNormalBits = 5;
std::uint64_t normalCode(const Normal& n) {
    return std::uint64_t((n[0] + 1) * 9 + (n[1] + 1) * 3 + (n[2] + 1));
}

// A triangle by its corners, whatever their order: equal for the two faces where cells touch.
std::uint64_t cornersCode(const Key& corners) {
    std::array<std::uint64_t, 3> codes{pointCode(corners[0]), pointCode(corners[1]),
                                       pointCode(corners[2])};
    std::sort(codes.begin(), codes.end());
    return codes[0] << (2 * kPointBits) | codes[1] << kPointBits | codes[2];
}

bool opposite(const Normal& a, const Normal& b) {
    return a[0] == -b[0] && a[1] == -b[1] && a[2] == -b[2];
}

Vec3 pointOf(const LatticePoint& p) {
    return {p.x / 2.0, p.y / 2.0, p.z / 2.0};
}

Vec3 vectorOf(const Normal& n) {
    return {double(n[0]), double(n[1]), double(n[2])};
}

// Of length 1, or zero for a triangle without area.
Vec3 unitNormal(const std::array<Vec3, 3>& c) {
    const Vec3 n = cross(minus(c[1], c[0]), minus(c[2], c[0]));
    const double length = std::sqrt(dot(n, n));
    return length > 0 ? Vec3{n.x / length, n.y / length, n.z / length} : Vec3{};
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
    // At most a cube's 24 triangles a cell: room made once, not page by page as the list grows.
    constexpr std::size_t kMostPerCell = 24;
    // The working lists are kept from one build to the next on each thread: the editor builds
    // on every change, and fresh pages for them cost more than filling them.
    thread_local Scratch scratch;
    Builder& builder = scratch.builder;
    builder.triangles.clear();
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

    // Faces where two cells touch come in pairs with opposite normals: neither is surface.
    auto& byCorners = scratch.byCorners;
    byCorners.clear();
    for (std::size_t t = 0; t < builder.triangles.size(); ++t) {
        if (builder.triangles[t].mayCancel)
            byCorners.emplace_back(cornersCode(builder.triangles[t].corners), t);
    }
    std::sort(byCorners.begin(), byCorners.end());
    std::vector<bool> inside(builder.triangles.size(), false);
    for (auto first = byCorners.begin(); first != byCorners.end();) {
        const auto last = std::find_if(first, byCorners.end(),
                                       [&](const auto& e) { return e.first != first->first; });
        for (auto i = first; i != last; ++i)
            for (auto j = i + 1; j != last; ++j) {
                if (!inside[i->second] && !inside[j->second] &&
                    opposite(builder.triangles[i->second].normal,
                             builder.triangles[j->second].normal)) {
                    inside[i->second] = inside[j->second] = true;
                }
            }
        first = last;
    }
    Mesh mesh;
    mesh.triangles_.reserve(std::size_t(std::count(inside.begin(), inside.end(), false)));
    mesh.behindCube_.reserve(mesh.triangles_.capacity());
    const std::vector<std::uint8_t> behind = cellsBehindCubes(model);
    // An edge is drawn where the faces that meet at it do not all lie in one plane.
    auto& normalsAt = scratch.normalsAt;
    normalsAt.clear();
    for (std::size_t t = 0; t < builder.triangles.size(); ++t) {
        if (inside[t])
            continue;
        const LatticeTriangle& lt = builder.triangles[t];
        mesh.triangles_.push_back(
            {{pointOf(lt.corners[0]), pointOf(lt.corners[1]), pointOf(lt.corners[2])},
             vectorOf(lt.normal)});
        mesh.behindCube_.push_back(behind[std::size_t(lt.cell)]);
        for (std::size_t e = 0; e < 3; ++e) {
            const std::uint64_t a = pointCode(lt.corners[e]);
            const std::uint64_t b = pointCode(lt.corners[(e + 1) % 3]);
            const std::uint64_t edge = std::min(a, b) << kPointBits | std::max(a, b);
            normalsAt.push_back(edge << kNormalBits | normalCode(lt.normal));
        }
    }
    // The faces at each edge side by side, their normals in the low bits.
    std::sort(normalsAt.begin(), normalsAt.end());
    // Each edge meets two faces or more: room for all, made once.
    mesh.creases_.reserve(normalsAt.size() / 2);
    for (auto first = normalsAt.begin(); first != normalsAt.end();) {
        const std::uint64_t edge = *first >> kNormalBits;
        const auto last = std::find_if(
            first, normalsAt.end(), [edge](std::uint64_t e) { return e >> kNormalBits != edge; });
        // Sorted, the normals at the edge differ when the first and the last do.
        const bool bends = *first != *(last - 1);
        if (bends || last - first == 1) {
            mesh.creases_.push_back(
                {pointOf(pointAt(edge >> kPointBits)), pointOf(pointAt(edge & kPointMask))});
        }
        first = last;
    }
    mesh.size_ = {double(model.sizeX()), double(model.sizeY()), double(model.sizeZ())};
    mesh.front_ = frontTarget(model);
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
    // Each edge once per triangle, by its corners' numbers, lower first; sorted, the two
    // triangles of an edge lie side by side.
    std::vector<std::tuple<int, int, std::size_t>> sides;
    sides.reserve(3 * triangles.size());
    for (std::size_t t = 0; t < triangles.size(); ++t) {
        const Corners& c = triangles[t];
        const std::array<Vec3, 3> corners{placed[std::size_t(c[0])], placed[std::size_t(c[1])],
                                          placed[std::size_t(c[2])]};
        mesh.triangles_.push_back({corners, unitNormal(corners)});
        for (std::size_t e = 0; e < 3; ++e) {
            const int a = c[e], b = c[(e + 1) % 3];
            sides.emplace_back(std::min(a, b), std::max(a, b), t);
        }
    }
    std::sort(sides.begin(), sides.end());
    const double creaseCos = std::cos(CreaseAngle * 3.14159265358979323846 / 180);
    for (std::size_t i = 0; i + 1 < sides.size(); i += 2) {
        const auto& [a, b, first] = sides[i];
        const Vec3& na = mesh.triangles_[first].normal;
        const Vec3& nb = mesh.triangles_[std::get<2>(sides[i + 1])].normal;
        if (dot(na, na) == 0 || dot(nb, nb) == 0)
            continue; // beside a triangle without area, which shows nothing
        const Edge edge{placed[std::size_t(a)], placed[std::size_t(b)]};
        if (dot(na, nb) < creaseCos)
            mesh.creases_.push_back(edge);
        else
            mesh.smooth_.push_back({edge, na, nb});
    }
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
