/*
 * Builds closed solids as triangles by placing rings of points and joining them into walls, steps
 * and end faces. Each shape works out its rings, or the stations of a path for sweep, hands them
 * to a SoupBuilder made for that call and returns the triangles gathered there. Rings are joined
 * point by point on their index, so two joined rings need the same count and the same starting
 * direction. Neighbouring faces must also share the points along their common edge, or the surface
 * would not close.
 */
#include "Solids.h"

#include "SoupBuilder.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr double kPi = 3.14159265358979323846;

using Ring = SoupBuilder::Ring;

// Point k lies at angle 2*pi*k/segments from u towards v, so u and v must be perpendicular unit
// vectors to give a circle. The first point is not repeated at the end, because the joining code
// wraps round by itself.
Ring ring(const Vec3& centre, const Vec3& u, const Vec3& v, double r, int segments,
          const std::function<Vec3(Vec3)>& shaped = {}) {
    Ring points;
    for (int k = 0; k < segments; ++k) {
        const double a = 2 * kPi * k / segments;
        const Vec3 p = centre + u * (r * std::cos(a)) + v * (r * std::sin(a));
        points.push_back(shaped ? shaped(p) : p);
    }
    return points;
}

const Vec3 kX{1, 0, 0}, kY{0, 1, 0}, kZ{0, 0, 1};

// A station along a swept path: where it is, which way it goes, and the ring's axes.
struct Station {
    Vec3 at;
    Vec3 along;
    Vec3 u;
    Vec3 v;
};

// Rings of the given radii swept along the stations; capped at the ends unless the path closes.
void sweep(SoupBuilder& b, const std::vector<Station>& path, double outer, double inner,
           int segments, bool closed) {
    std::vector<Ring> outers, inners;
    for (const Station& s : path) {
        outers.push_back(ring(s.at, s.u, s.v, outer, segments));
        if (inner > 0)
            inners.push_back(ring(s.at, s.u, s.v, inner, segments));
    }
    const std::size_t count = path.size();
    // An open path of 4 stations gets 3 bands; a closed one gets 4, the last joining station 3
    // back to station 0 through the modulo.
    for (std::size_t i = 0; i + 1 < count + (closed ? 1 : 0); ++i) {
        const std::size_t j = (i + 1) % count;
        b.band(outers[i], outers[j], path[i].at, path[j].at, false);
        if (inner > 0)
            b.band(inners[i], inners[j], path[i].at, path[j].at, true);
    }
    if (closed)
        return;
    b.annulus(outers.front(), inner > 0 ? inners.front() : Ring{}, path.front().along * -1);
    b.annulus(outers.back(), inner > 0 ? inners.back() : Ring{}, path.back().along);
}

// The points of a ring on one side of an axis-parallel square around it, in order along it.
std::vector<Vec3> onSide(const Ring& square, bool alongX, double at) {
    std::vector<Vec3> side;
    for (const Vec3& p : square) {
        if (std::abs((alongX ? p.y : p.x) - at) < 1e-9)
            side.push_back(p);
    }
    return side;
}

// A ring pushed out from the circle onto the square of half side h around it, point by point
// along the same rays, so that the two make a band of flat quads.
Ring squareAround(const Ring& circle, const Vec3& centre, double h) {
    Ring square;
    for (const Vec3& p : circle) {
        const Vec3 d = p - centre;
        // The larger offset is stretched to h: with h = 1.2, (0.8, 0) grows by 1.5 to (1.2, 0),
        // and the 45-degree point (0.566, 0.566) by 2.12 to (1.2, 1.2). The square has its corners
        // only when the circle has points at 45 degrees, which takes a segment count divisible by
        // 8.
        square.push_back(centre + d * (h / std::max(std::abs(d.x), std::abs(d.y))));
    }
    return square;
}

} // namespace

Solids::Soup Solids::cylinder(double r, double h, int segments) {
    SoupBuilder b;
    const Vec3 bottom{r, r, 0}, top{r, r, h};
    sweep(b, {{bottom, kZ, kX, kY}, {top, kZ, kX, kY}}, r, 0, segments, false);
    return b.soup;
}

Solids::Soup Solids::steppedShaft(int segments) {
    struct Step {
        double radius;
        double height;
    };
    const std::array<Step, 3> steps{{{2.5, 2.5}, {1.8, 3}, {1.1, 2}}};
    const double flat = 1.2; // the middle step is cut flat in front, this far from the axis
    SoupBuilder b;
    double z = 0;
    Ring below;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const auto shaped = [&](Vec3 p) {
            // Points in front of the flat move straight back, (0, -1.8) to (0, -1.2) for example,
            // and keep their index, so the wall and the ledges still match them.
            if (i == 1)
                p.y = std::max(p.y, -flat);
            return p;
        };
        const Vec3 foot{0, 0, z}, head{0, 0, z + steps[i].height};
        const Ring low = ring(foot, kX, kY, steps[i].radius, segments, shaped);
        const Ring high = ring(head, kX, kY, steps[i].radius, segments, shaped);
        b.band(low, high, foot, head, false);
        // Only the first step has no ring beneath it and gets the bottom disk. Each later step is
        // narrower than the one below, so the ledge between them faces up.
        if (below.empty())
            b.annulus(low, {}, kZ * -1);
        else
            b.annulus(below, low, kZ);
        below = high;
        z += steps[i].height;
    }
    b.annulus(below, {}, kZ);
    return b.soup;
}

Solids::Soup Solids::elbow(int segments) {
    const double bend = 3, outer = 1.3, inner = 0.85, straight = 1.5;
    std::vector<Station> path{{{-straight, 0, 0}, kX, kZ, kY}};
    const int arcSteps = segments / 2;
    for (int k = 0; k <= arcSteps; ++k) {
        const double a = kPi / 2 * k / arcSteps;
        // The ring's u axis points to the centre of the bend and turns with the path, from +z at
        // its start to -x at its end. That agrees with both straight pieces, so the rings join
        // without a twist.
        path.push_back({{bend * std::sin(a), 0, bend - bend * std::cos(a)},
                        {std::cos(a), 0, std::sin(a)},
                        {-std::sin(a), 0, std::cos(a)},
                        kY});
    }
    path.push_back({{bend, 0, bend + straight}, kZ, kX * -1, kY});
    SoupBuilder b;
    sweep(b, path, outer, inner, segments, false);
    return b.soup;
}

Solids::Soup Solids::bracket(int segments) {
    const double width = 6, depth = 5, base = 1.2, height = 5, wall = 1.2;
    const double hole = 0.8, half = 1.2; // the hole's radius, and half the square around it
    const Vec3 centre{3, 1.9, 0};
    const double front = depth - wall; // where the upright stands on the base
    const double x0 = centre.x - half, x1 = centre.x + half;
    const double y0 = centre.y - half, y1 = centre.y + half;
    SoupBuilder b;
    // Makes one level of the base: the piece between hole and square, then four convex faces to
    // the left, right, front and back of the square. The circle is returned for the hole's wall.
    // The upper level stops at y = 3.8, where the upright stands.
    const auto plate = [&](double z, double back, const Vec3& outward) {
        const Vec3 c{centre.x, centre.y, z};
        const Ring circle = ring(c, kX, kY, hole, segments);
        const Ring square = squareAround(circle, c, half);
        b.annulus(square, circle, outward);
        const auto face = [&](std::vector<Vec3> corners, const std::vector<Vec3>& side) {
            corners.insert(corners.end(), side.begin(), side.end());
            b.convexFace(corners, outward);
        };
        face({{0, 0, z}, {x0, 0, z}, {x0, back, z}, {0, back, z}}, onSide(square, false, x0));
        face({{x1, 0, z}, {width, 0, z}, {width, back, z}, {x1, back, z}},
             onSide(square, false, x1));
        face({{x0, 0, z}, {x1, 0, z}}, onSide(square, true, y0));
        face({{x0, back, z}, {x1, back, z}}, onSide(square, true, y1));
        return circle;
    };
    const Ring top = plate(base, front, kZ);
    const Ring bottom = plate(0, depth, kZ * -1);
    b.band(bottom, top, Vec3{centre.x, centre.y, 0}, Vec3{centre.x, centre.y, base}, true);
    // Across the plates, faces meet at the square's sides.
    const auto xs = [&](double y, double z) {
        // The line is cut at 0, 1.8, 4.2 and 6, where the plates' faces have corners; a wall
        // without the two middle points would not share its edges with them.
        return std::vector<Vec3>{{0, y, z}, {x0, y, z}, {x1, y, z}, {width, y, z}};
    };
    const auto joined = [](std::vector<Vec3> a, const std::vector<Vec3>& more) {
        a.insert(a.end(), more.begin(), more.end());
        return a;
    };
    b.convexFace(joined(xs(0, 0), xs(0, base)), kY * -1);
    b.convexFace(joined(xs(front, base), {{0, front, height}, {width, front, height}}), kY * -1);
    b.convexFace(
        joined(
            xs(depth, 0),
            {{0, depth, base}, {width, depth, base}, {0, depth, height}, {width, depth, height}}),
        kY);
    b.convexFace(
        {{0, front, height}, {width, front, height}, {width, depth, height}, {0, depth, height}},
        kZ);
    for (const double x : {0.0, width}) {
        const Vec3 out = x == 0 ? kX * -1 : kX;
        // The side is an L, which is not convex, so it takes two faces. (x, front, base) is listed
        // here because the upper face has a corner there.
        b.convexFace({{x, 0, 0}, {x, depth, 0}, {x, depth, base}, {x, front, base}, {x, 0, base}},
                     out);
        b.convexFace({{x, front, base}, {x, depth, base}, {x, depth, height}, {x, front, height}},
                     out);
    }
    return b.soup;
}

Solids::Soup Solids::torus(int around, int across) {
    const double major = 3, minor = 1;
    std::vector<Station> path;
    for (int k = 0; k < around; ++k) {
        const double a = 2 * kPi * k / around;
        const Vec3 out{std::cos(a), std::sin(a), 0};
        // No station is placed at the full turn, since the closed sweep joins the last one to the
        // first.
        path.push_back({out * major, {-std::sin(a), std::cos(a), 0}, out, kZ});
    }
    SoupBuilder b;
    sweep(b, path, minor, 0, across, true);
    return b.soup;
}
