#pragma once

#include "Solids.h"

#include <vector>

Vec3 operator+(const Vec3& a, const Vec3& b);
Vec3 operator-(const Vec3& a, const Vec3& b);
Vec3 operator*(const Vec3& a, double k);

// Collects triangles, each turned so that it faces the given outward direction.
class SoupBuilder {
public:
    using Ring = std::vector<Vec3>;

    void triangle(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& outward);
    void quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec3& outward);
    // A flat convex face through the points, in any order, as a fan about its centre: points
    // along its sides are kept, so that the faces beside it meet it corner to corner.
    void convexFace(std::vector<Vec3> points, const Vec3& outward);
    // Quads between two rings of as many points, facing away from (or towards) an axis point.
    void band(const Ring& a, const Ring& b, const Vec3& axisA, const Vec3& axisB, bool inwards);
    // The flat ring between two rings of as many points, or a disk when one is missing.
    void annulus(const Ring& outer, const Ring& inner, const Vec3& outward);

    Solids::Soup soup;
};
