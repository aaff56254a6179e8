#pragma once

#include "SolidModel.h"
#include "Vec3.h"

#include <array>
#include <cstdint>

// A point on the half-unit lattice of block models: coordinates are twice the model's.
struct LatticePoint {
    int x = 0;
    int y = 0;
    int z = 0;
    friend bool operator==(const LatticePoint&, const LatticePoint&) = default;
    friend auto operator<=>(const LatticePoint&, const LatticePoint&) = default;
};

// An outward normal of a block model's face: each component is -1, 0 or 1.
using LatticeNormal = std::array<int, 3>;

// A triangle of a block model's faces on the lattice.
struct LatticeTriangle {
    std::array<LatticePoint, 3> corners;
    LatticeNormal normal;
    int cell;       // of the model, numbered x first, then y, then z
    bool mayCancel; // lies on a face of the cell with a solid cell beyond
};

// Lattice points and normals as small numbers, to sort and compare many of them at once.
namespace Lattice {

// A point as one number, ordered as the points are (x first, then y, then z).
constexpr int CoordinateBits = 6;
static_assert(2 * SolidModel::MaxSize < (1 << CoordinateBits));
constexpr int PointBits = 3 * CoordinateBits;
constexpr std::uint64_t CoordinateMask = (1u << CoordinateBits) - 1;
constexpr std::uint64_t PointMask = (std::uint64_t(1) << PointBits) - 1;
constexpr int NormalBits = 5;

inline std::uint64_t pointCode(const LatticePoint& p) {
    return std::uint64_t(p.x) << (2 * CoordinateBits) | std::uint64_t(p.y) << CoordinateBits |
           std::uint64_t(p.z);
}

inline LatticePoint pointAt(std::uint64_t code) {
    return {int(code >> (2 * CoordinateBits)), int(code >> CoordinateBits & CoordinateMask),
            int(code & CoordinateMask)};
}

inline std::uint64_t normalCode(const LatticeNormal& n) {
    return std::uint64_t((n[0] + 1) * 9 + (n[1] + 1) * 3 + (n[2] + 1));
}

inline Vec3 pointOf(const LatticePoint& p) {
    return {p.x / 2.0, p.y / 2.0, p.z / 2.0};
}

inline Vec3 vectorOf(const LatticeNormal& n) {
    return {double(n[0]), double(n[1]), double(n[2])};
}

} // namespace Lattice
