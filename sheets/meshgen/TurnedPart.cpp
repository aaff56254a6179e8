#include "TurnedPart.h"

#include "SoupBuilder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

using Ring = SoupBuilder::Ring;
using Section = TurnedPart::Section;

const Vec3 kUp{0, 0, 1};

// The directions of the rings' points: the circle's, and every rectangle's corners, so that all
// rings have as many points, one on each ray, and a rectangle keeps its corners.
std::vector<double> rays(const std::vector<Section>& sections, int segments) {
    std::vector<double> angles;
    for (int k = 0; k < segments; ++k)
        angles.push_back(2 * std::numbers::pi * k / segments - std::numbers::pi);
    for (const Section& s : sections) {
        if (!s.rectangle())
            continue;
        for (const double x : {-s.left, s.right})
            for (const double y : {-s.front, s.back})
                angles.push_back(std::atan2(y, x));
    }
    std::sort(angles.begin(), angles.end());
    angles.erase(
        std::unique(angles.begin(), angles.end(), [](double a, double b) { return b - a < 1e-9; }),
        angles.end());
    return angles;
}

// How far along the ray the section's outline lies from the axis.
double reach(const Section& s, double angle) {
    if (!s.rectangle())
        return s.radius;
    const double c = std::cos(angle), d = std::sin(angle);
    const double inf = std::numeric_limits<double>::infinity();
    const double across = c > 1e-12 ? s.right / c : c < -1e-12 ? s.left / -c : inf;
    const double along = d > 1e-12 ? s.back / d : d < -1e-12 ? s.front / -d : inf;
    return std::min(across, along);
}

Ring ringOf(const std::vector<double>& angles, double z, const auto& distance) {
    Ring ring;
    for (const double a : angles) {
        const double r = distance(a);
        ring.push_back({r * std::cos(a), r * std::sin(a), z});
    }
    return ring;
}

double meanReach(const Ring& ring) {
    double sum = 0;
    for (const Vec3& p : ring)
        sum += std::hypot(p.x, p.y);
    return sum / double(ring.size());
}

// Where two sections meet at one height: the flat step between their outlines and between
// their bores, each facing the way it can be seen from.
void step(SoupBuilder& b, const Ring& outerBelow, const Ring& outerAbove, const Ring& boreBelow,
          const Ring& boreAbove) {
    if (std::abs(meanReach(outerBelow) - meanReach(outerAbove)) > 1e-9) {
        const bool up = meanReach(outerAbove) < meanReach(outerBelow);
        b.annulus(up ? outerBelow : outerAbove, up ? outerAbove : outerBelow, up ? kUp : kUp * -1);
    }
    if (boreBelow.empty() && boreAbove.empty())
        return;
    const double below = boreBelow.empty() ? 0 : meanReach(boreBelow);
    const double above = boreAbove.empty() ? 0 : meanReach(boreAbove);
    if (std::abs(below - above) < 1e-9)
        return;
    const bool up = above > below;
    b.annulus(up ? boreAbove : boreBelow, up ? boreBelow : boreAbove, up ? kUp : kUp * -1);
}

// The part laid with its axis along x (axis 0) or y (1), by turning its coordinates round: the
// triangles keep facing out.
Vec3 laid(const Vec3& p, int axis) {
    return axis == 0 ? Vec3{p.z, p.x, p.y} : axis == 1 ? Vec3{p.y, p.z, p.x} : p;
}

} // namespace

Solids::Soup TurnedPart::build(const std::vector<Section>& sections, int segments, int axis) {
    const std::vector<double> angles = rays(sections, segments);
    std::vector<Ring> outers, bores;
    for (const Section& s : sections) {
        outers.push_back(ringOf(angles, s.z, [&](double a) { return reach(s, a); }));
        bores.push_back(s.bore > 0 ? ringOf(angles, s.z, [&](double) { return s.bore; }) : Ring{});
    }
    SoupBuilder b;
    b.annulus(outers.front(), bores.front(), kUp * -1);
    for (std::size_t i = 0; i + 1 < sections.size(); ++i) {
        if (std::abs(sections[i].z - sections[i + 1].z) < 1e-12) {
            step(b, outers[i], outers[i + 1], bores[i], bores[i + 1]);
            continue;
        }
        const Vec3 low{0, 0, sections[i].z}, high{0, 0, sections[i + 1].z};
        b.band(outers[i], outers[i + 1], low, high, false);
        if (!bores[i].empty())
            b.band(bores[i], bores[i + 1], low, high, true);
    }
    b.annulus(outers.back(), bores.back(), kUp);
    for (auto& triangle : b.soup)
        for (Vec3& p : triangle)
            p = laid(p, axis);
    return b.soup;
}
