/*
 * Plain arithmetic on vectors of doubles, all returned by value; cross follows the right-hand
 * rule, so swapping its arguments reverses the result.
 */
#pragma once

// A point or a direction in model units.
struct Vec3 {
    double x = 0;
    double y = 0;
    double z = 0;
};

inline double dot(const Vec3& a, const Vec3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

inline Vec3 minus(const Vec3& a, const Vec3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

inline Vec3 cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
