/*
 * Cuts flat faces and the walls between rings into triangles and appends them to soup. Everything
 * goes through triangle, the one place that settles the winding, so callers may list corners in
 * either turning sense. Rings are matched by index and wrap from the last point to the first.
 */
#include "SoupBuilder.h"

#include <algorithm>
#include <cmath>

Vec3 operator+(const Vec3& a, const Vec3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Vec3 operator-(const Vec3& a, const Vec3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
Vec3 operator*(const Vec3& a, double k) {
    return {a.x * k, a.y * k, a.z * k};
}

void SoupBuilder::triangle(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& outward) {
    // A negative product means the corners turn the wrong way: (0,0,0), (0,1,0), (1,0,0) has its
    // normal along -z, so for an outward +z the last two are swapped.
    if (dot(cross(b - a, c - a), outward) < 0)
        soup.push_back({a, c, b});
    else
        soup.push_back({a, b, c});
}

void SoupBuilder::quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d,
                       const Vec3& outward) {
    triangle(a, b, c, outward);
    triangle(a, c, d, outward);
}

void SoupBuilder::convexFace(std::vector<Vec3> points, const Vec3& outward) {
    Vec3 centre;
    for (const Vec3& p : points)
        centre = centre + p * (1.0 / double(points.size()));
    // These are the axes for sorting the points by angle round the centre. The outward direction
    // must be perpendicular to the face, or v would leave its plane.
    const Vec3 u = points.front() - centre, v = cross(outward, u);
    std::sort(points.begin(), points.end(), [&](const Vec3& a, const Vec3& b) {
        return std::atan2(dot(a - centre, v), dot(a - centre, u)) <
               std::atan2(dot(b - centre, v), dot(b - centre, u));
    });
    for (std::size_t i = 0; i < points.size(); ++i)
        triangle(centre, points[i], points[(i + 1) % points.size()], outward);
}

void SoupBuilder::band(const Ring& a, const Ring& b, const Vec3& axisA, const Vec3& axisB,
                       bool inwards) {
    for (std::size_t k = 0; k < a.size(); ++k) {
        const std::size_t n = (k + 1) % a.size();
        const Vec3 out = (a[k] + a[n] + b[k] + b[n]) * 0.25 - (axisA + axisB) * 0.5;
        quad(a[k], a[n], b[n], b[k], inwards ? out * -1 : out);
    }
}

void SoupBuilder::annulus(const Ring& outer, const Ring& inner, const Vec3& outward) {
    if (inner.empty()) {
        convexFace(outer, outward);
        return;
    }
    for (std::size_t k = 0; k < outer.size(); ++k) {
        const std::size_t n = (k + 1) % outer.size();
        quad(outer[k], outer[n], inner[n], inner[k], outward);
    }
}
