#include "RoundFeatures.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>
#include <tuple>
#include <unordered_map>

namespace {

// A face goes along the axis when its normal's share along it is below this; above kFacingAlong it
// faces along the axis, an end rather than a cone.
constexpr double kAlong = 0.02;
constexpr double kFacingAlong = 0.97;
// The facets of one cone have normals alike along its axis to within this.
constexpr double kSameSlope = 0.005;
// A rim's corners lie off their circle by less than this share of its radius.
constexpr double kRoundness = 0.02;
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

struct Flat {
    double u = 0;
    double v = 0;
};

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

struct Circle {
    Flat centre;
    double radius = 0;
    int sides = 0;
    double turn = 0; // of a whole turn, 1
};

// The circle nearest to the points, by least squares on x² + y² + Dx + Ey + F = 0.
std::optional<Circle> fittedCircle(const std::vector<Flat>& points) {
    double m[3][4] = {};
    for (const Flat& p : points) {
        const double row[3] = {p.u, p.v, 1}, rhs = -(p.u * p.u + p.v * p.v);
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j)
                m[i][j] += row[i] * row[j];
            m[i][3] += row[i] * rhs;
        }
    }
    for (int i = 0; i < 3; ++i) { // Gauss-Jordan, pivoting on the largest
        int best = i;
        for (int r = i + 1; r < 3; ++r)
            best = std::abs(m[r][i]) > std::abs(m[best][i]) ? r : best;
        std::swap(m[i], m[best]);
        if (std::abs(m[i][i]) < 1e-12)
            return std::nullopt;
        for (int r = 0; r < 3; ++r) {
            const double f = r == i ? 0 : m[r][i] / m[i][i];
            for (int c = 0; c < 4; ++c)
                m[r][c] -= f * m[i][c];
        }
    }
    const Flat centre{-m[0][3] / m[0][0] / 2, -m[1][3] / m[1][1] / 2};
    const double r2 = centre.u * centre.u + centre.v * centre.v - m[2][3] / m[2][2];
    if (r2 <= 0)
        return std::nullopt;
    return Circle{centre, std::sqrt(r2)};
}

// The rim's circle, its sides counted from the angles between its corners round the centre.
std::optional<Circle> rimCircle(const std::vector<Flat>& points) {
    if (points.size() < 5)
        return std::nullopt;
    std::optional<Circle> circle = fittedCircle(points);
    if (!circle)
        return std::nullopt;
    std::vector<double> angles;
    for (const Flat& p : points) {
        const double du = p.u - circle->centre.u, dv = p.v - circle->centre.v;
        if (std::abs(std::hypot(du, dv) - circle->radius) > kRoundness * circle->radius)
            return std::nullopt;
        angles.push_back(std::atan2(dv, du));
    }
    std::sort(angles.begin(), angles.end());
    std::vector<double> gaps;
    for (std::size_t i = 0; i < angles.size(); ++i) {
        const double next =
            i + 1 < angles.size() ? angles[i + 1] : angles[0] + 2 * std::numbers::pi;
        gaps.push_back(next - angles[i]);
    }
    const double widest = *std::max_element(gaps.begin(), gaps.end());
    std::nth_element(gaps.begin(), gaps.begin() + std::ptrdiff_t(gaps.size() / 2), gaps.end());
    const double step = gaps[gaps.size() / 2];
    circle->sides = int(std::lround(2 * std::numbers::pi / step));
    circle->turn = widest < 1.5 * step ? 1 : 1 - widest / (2 * std::numbers::pi);
    return circle;
}

// The centre of the circle through three points, if they do not lie on a line.
std::optional<Flat> circumcentre(const Flat& a, const Flat& b, const Flat& c) {
    const double d = 2 * (a.u * (b.v - c.v) + b.u * (c.v - a.v) + c.u * (a.v - b.v));
    const double scale = std::hypot(b.u - a.u, b.v - a.v) * std::hypot(c.u - b.u, c.v - b.v);
    if (std::abs(d) <= 1e-9 * scale)
        return std::nullopt;
    const double a2 = a.u * a.u + a.v * a.v, b2 = b.u * b.u + b.v * b.v, c2 = c.u * c.u + c.v * c.v;
    return Flat{(a2 * (b.v - c.v) + b2 * (c.v - a.v) + c2 * (a.v - b.v)) / d,
                (a2 * (c.u - b.u) + b2 * (a.u - c.u) + c2 * (b.u - a.u)) / d};
}

// The arcs of a rim that is not one circle, as a slot's two round ends: runs of corners, in order
// round the rim, each three of them on circles of one centre.
std::vector<Circle> arcsOf(std::vector<Flat> points) {
    const std::size_t n = points.size();
    if (n < 5)
        return {};
    Flat middle;
    for (const Flat& p : points)
        middle = {middle.u + p.u / double(n), middle.v + p.v / double(n)};
    std::sort(points.begin(), points.end(), [&](const Flat& a, const Flat& b) {
        return std::atan2(a.v - middle.v, a.u - middle.u) <
               std::atan2(b.v - middle.v, b.u - middle.u);
    });
    std::vector<std::optional<Flat>> centres;
    for (std::size_t i = 0; i < n; ++i)
        centres.push_back(circumcentre(points[(i + n - 1) % n], points[i], points[(i + 1) % n]));
    const auto same = [&](std::size_t i, std::size_t j) {
        if (!centres[i] || !centres[j])
            return false;
        const double r = std::hypot(points[i].u - centres[i]->u, points[i].v - centres[i]->v);
        return std::hypot(centres[i]->u - centres[j]->u, centres[i]->v - centres[j]->v) <
               kRoundness * r;
    };
    std::size_t start = 0;
    while (start < n && same(start, (start + n - 1) % n))
        ++start;
    std::vector<Circle> result;
    for (std::size_t k = 0; k < n && start < n;) {
        std::size_t length = 1;
        while (k + length < n && same((start + k + length) % n, (start + k + length - 1) % n))
            ++length;
        if (length >= 3 && centres[(start + k) % n]) {
            std::vector<Flat> arc;
            for (std::size_t j = 0; j < length + 2; ++j)
                arc.push_back(points[(start + k + n - 1 + j) % n]);
            if (const auto circle = rimCircle(arc))
                result.push_back(*circle);
        }
        k += length;
    }
    return result;
}

// The rim as one circle, or else its arcs.
std::vector<Circle> circlesOf(const std::vector<Flat>& points) {
    if (const auto whole = rimCircle(points))
        return {*whole};
    return arcsOf(points);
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
