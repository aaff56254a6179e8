#include "RoundFeatures.h"

#include "CircleFit.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>
#include <tuple>
#include <unordered_map>

namespace {

using CircleFit::Circle;
using CircleFit::circlesOf;
using CircleFit::Flat;

// A face goes along the axis when its normal's share along it is below this; above kFacingAlong it
// faces along the axis, an end rather than a cone.
constexpr double kAlong = 0.02;
constexpr double kFacingAlong = 0.97;
// The facets of one cone have normals alike along its axis to within this.
constexpr double kSameSlope = 0.005;
// Facets whose normals lean off the way from the axis by more than this cosine do not go round
// it.
constexpr double kRadial = 0.7;
// A rim covers at least this much of a turn to be marked: the round end of a slot does, even cut
// into few facets; a rounded corner does not.
constexpr double kLeastTurn = 0.35;
// Prisms of five and six sides count as round features only when their width is under this
// share of the object's largest side: a hexagonal bar is meant, a small hole exported coarsely
// is not.
constexpr double kSmallFeature = 1.0 / 8;
// Rims of one axis through centres nearer than this, in model units, are one axis.
constexpr double kSameAxis = 1e-3;
constexpr double kLevelTolerance = 1e-6;
// The faces of a piece farther than this many radii from an arc's centre are not round it.
constexpr double kNear = 1.2;

double coordinate(const Vec3& p, int axis) {
    return axis == 0 ? p.x : axis == 1 ? p.y : p.z;
}

void setCoordinate(Vec3& p, int axis, double value) {
    (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = value;
}

Flat acrossAxis(const Vec3& p, int axis) {
    return {coordinate(p, (axis + 1) % 3), coordinate(p, (axis + 2) % 3)};
}

// The corners of the mesh numbered: the same point, bit for bit, the same number.
class CornerNumbers {
public:
    explicit CornerNumbers(const Mesh& mesh) {
        for (const Mesh::Triangle& t : mesh.triangles())
            for (const Vec3& p : t.corners) {
                const auto [at, added] = numbers_.try_emplace(keyOf(p), int(points_.size()));
                if (added)
                    points_.push_back(p);
                ids_.push_back(at->second);
            }
    }
    int id(std::size_t triangle, std::size_t corner) const { return ids_[3 * triangle + corner]; }
    const Vec3& point(int id) const { return points_[std::size_t(id)]; }

private:
    struct Key {
        std::array<std::uint64_t, 3> bits;
        bool operator==(const Key&) const = default;
    };
    struct Hash {
        std::size_t operator()(const Key& k) const {
            return std::hash<std::uint64_t>()(k.bits[0] ^ (k.bits[1] * 0x9e3779b97f4a7c15ULL) ^
                                              (k.bits[2] * 0xc2b2ae3d27d4eb4fULL));
        }
    };
    static Key keyOf(const Vec3& p) {
        Key k;
        std::memcpy(&k.bits[0], &p.x, sizeof p.x);
        std::memcpy(&k.bits[1], &p.y, sizeof p.y);
        std::memcpy(&k.bits[2], &p.z, sizeof p.z);
        return k;
    }
    std::unordered_map<Key, int, Hash> numbers_;
    std::vector<Vec3> points_;
    std::vector<int> ids_;
};

class UnionFind {
public:
    explicit UnionFind(std::size_t n) : parent_(n) {
        for (std::size_t i = 0; i < n; ++i)
            parent_[i] = i;
    }
    std::size_t root(std::size_t i) {
        while (parent_[i] != i)
            i = parent_[i] = parent_[parent_[i]];
        return i;
    }
    void join(std::size_t a, std::size_t b) { parent_[root(a)] = root(b); }

private:
    std::vector<std::size_t> parent_;
};

// Which faces may go round the axis: 0 for those along it (cylinders), the slope's step for
// those of a cone, none for the rest.
std::optional<int> slopeOf(const Mesh::Triangle& t, int axis) {
    const double n = coordinate(t.normal, axis);
    if (std::abs(n) < kAlong)
        return 0;
    if (std::abs(n) < kFacingAlong)
        return int(std::lround(n / kSameSlope));
    return std::nullopt;
}

// The faces that may go round the axis, in pieces that share corners and slope.
std::vector<std::vector<std::size_t>> pieces(const Mesh& mesh, const CornerNumbers& corners,
                                             int axis) {
    const auto& triangles = mesh.triangles();
    UnionFind sets(triangles.size());
    // Each triangle's corners with its slope, sorted: the triangles that share both lie side by
    // side, with no map to hold them.
    std::vector<std::pair<long long, std::size_t>> corner;
    corner.reserve(3 * triangles.size());
    std::vector<char> taken(triangles.size(), 0);
    for (std::size_t t = 0; t < triangles.size(); ++t) {
        const auto slope = slopeOf(triangles[t], axis);
        if (!slope)
            continue;
        taken[t] = 1;
        for (std::size_t c = 0; c < 3; ++c)
            corner.emplace_back((long long)corners.id(t, c) * 1024 + *slope + 512, t);
    }
    std::sort(corner.begin(), corner.end());
    for (std::size_t i = 1; i < corner.size(); ++i) {
        if (corner[i].first == corner[i - 1].first)
            sets.join(corner[i].second, corner[i - 1].second);
    }
    std::vector<int> pieceOf(triangles.size(), -1);
    std::vector<std::vector<std::size_t>> result;
    for (std::size_t t = 0; t < triangles.size(); ++t) {
        if (!taken[t])
            continue;
        int& piece = pieceOf[sets.root(t)];
        if (piece < 0) {
            piece = int(result.size());
            result.emplace_back();
        }
        result[std::size_t(piece)].push_back(t);
    }
    return result;
}

// The distinct corners of the piece at one level along the axis.
std::vector<Flat> rimAt(const std::vector<std::size_t>& piece, const CornerNumbers& corners,
                        int axis, double level) {
    std::vector<int> ids;
    for (const std::size_t t : piece)
        for (std::size_t c = 0; c < 3; ++c) {
            const int id = corners.id(t, c);
            if (std::abs(coordinate(corners.point(id), axis) - level) < kLevelTolerance)
                ids.push_back(id);
        }
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    std::vector<Flat> points;
    for (const int id : ids)
        points.push_back(acrossAxis(corners.point(id), axis));
    return points;
}

// Whether every face of the piece round the circle faces away from its centre (1), towards it
// (-1), or neither.
int facing(const Mesh& mesh, const std::vector<std::size_t>& piece, const Circle& circle,
           int axis) {
    int way = 0;
    for (const std::size_t t : piece) {
        const Mesh::Triangle& triangle = mesh.triangles()[t];
        Vec3 middle;
        for (const Vec3& p : triangle.corners)
            middle = {middle.x + p.x / 3, middle.y + p.y / 3, middle.z + p.z / 3};
        const Flat m = acrossAxis(middle, axis), n = acrossAxis(triangle.normal, axis);
        const double du = m.u - circle.centre.u, dv = m.v - circle.centre.v;
        if (std::hypot(du, dv) > kNear * circle.radius)
            continue; // of the rest of the piece, beyond an arc: a slot's sides, its other end
        const double cosine =
            (du * n.u + dv * n.v) / (std::hypot(du, dv) * std::hypot(n.u, n.v) + 1e-300);
        const int here = cosine >= kRadial ? 1 : cosine <= -kRadial ? -1 : 0;
        if (here == 0 || (way != 0 && here != way))
            return 0;
        way = here;
    }
    return way;
}

// Whether every corner of the piece lies on one of its two ends, as a cone's facets run from one
// rim to the other: a band of a sphere, its facets alike in slope too, has corners between.
bool spansTwoLevels(const Mesh& mesh, const std::vector<std::size_t>& piece, int axis, double low,
                    double high) {
    return std::all_of(piece.begin(), piece.end(), [&](std::size_t t) {
        const auto& corners = mesh.triangles()[t].corners;
        return std::all_of(corners.begin(), corners.end(), [&](const Vec3& p) {
            const double at = coordinate(p, axis);
            return std::abs(at - low) < kLevelTolerance || std::abs(at - high) < kLevelTolerance;
        });
    });
}

// A feature on the circle, if its facets go round it and are round enough to be taken for it.
std::optional<RoundFeatures::Feature>
featureOn(const Mesh& mesh, const std::vector<std::size_t>& piece, const Circle& circle, int axis) {
    const Vec3& size = mesh.size();
    const double largest = std::max({size.x, size.y, size.z});
    if (circle.turn < kLeastTurn)
        return std::nullopt;
    if (circle.sides < RoundFeatures::FewestSidesOfAnything &&
        (circle.sides < 5 || 2 * circle.radius >= kSmallFeature * largest))
        return std::nullopt;
    const int way = facing(mesh, piece, circle, axis);
    if (way == 0)
        return std::nullopt;
    RoundFeatures::Feature feature;
    feature.axis = axis;
    setCoordinate(feature.centre, (axis + 1) % 3, circle.centre.u);
    setCoordinate(feature.centre, (axis + 2) % 3, circle.centre.v);
    feature.radius = circle.radius;
    feature.sides = circle.sides;
    feature.hole = way < 0;
    return feature;
}

// The features of a piece: its rim at the end where it is widest, as one circle or as arcs.
void addFeaturesOf(const Mesh& mesh, const CornerNumbers& corners,
                   const std::vector<std::size_t>& piece, int axis,
                   std::vector<RoundFeatures::Feature>& into) {
    double low = coordinate(mesh.triangles()[piece.front()].corners[0], axis), high = low;
    for (const std::size_t t : piece)
        for (const Vec3& p : mesh.triangles()[t].corners) {
            low = std::min(low, coordinate(p, axis));
            high = std::max(high, coordinate(p, axis));
        }
    const bool cone = *slopeOf(mesh.triangles()[piece.front()], axis) != 0;
    if (high - low < kLevelTolerance || (cone && !spansTwoLevels(mesh, piece, axis, low, high)))
        return;
    std::vector<Circle> best;
    const auto widest = [](const std::vector<Circle>& circles) {
        double r = 0;
        for (const Circle& c : circles)
            r = std::max(r, c.radius);
        return r;
    };
    for (const double level : {low, high}) {
        std::vector<Circle> circles = circlesOf(rimAt(piece, corners, axis, level));
        if (widest(circles) > widest(best))
            best = std::move(circles);
    }
    for (const Circle& circle : best) {
        if (auto feature = featureOn(mesh, piece, circle, axis)) {
            setCoordinate(feature->centre, axis, low);
            feature->from = low;
            feature->to = high;
            feature->cone = cone;
            into.push_back(*feature);
        }
    }
}

} // namespace

std::vector<RoundFeatures::Feature> RoundFeatures::find(const Mesh& mesh) {
    std::vector<Feature> result;
    if (mesh.triangles().empty())
        return result;
    const CornerNumbers corners(mesh);
    for (int axis = 0; axis < 3; ++axis) {
        for (const auto& piece : pieces(mesh, corners, axis))
            addFeaturesOf(mesh, corners, piece, axis, result);
    }
    // In a fixed order, whatever order the pieces were found in.
    std::sort(result.begin(), result.end(), [](const Feature& a, const Feature& b) {
        return std::tie(a.axis, a.from, a.centre.x, a.centre.y, a.centre.z, a.radius) <
               std::tie(b.axis, b.from, b.centre.x, b.centre.y, b.centre.z, b.radius);
    });
    return result;
}

std::vector<RoundFeatures::Feature> RoundFeatures::axes(std::vector<Feature> features) {
    std::vector<Feature> result;
    for (const Feature& f : features) {
        const auto same = std::find_if(result.begin(), result.end(), [&](const Feature& g) {
            const Flat a = acrossAxis(f.centre, f.axis), b = acrossAxis(g.centre, g.axis);
            return g.axis == f.axis && std::hypot(a.u - b.u, a.v - b.v) < kSameAxis;
        });
        if (same == result.end()) {
            result.push_back(f);
            continue;
        }
        same->from = std::min(same->from, f.from);
        same->to = std::max(same->to, f.to);
        same->radius = std::max(same->radius, f.radius);
        setCoordinate(same->centre, f.axis, same->from);
    }
    return result;
}
