#include "CircleFit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace CircleFit {

namespace {

// A rim's corners lie off their circle by less than this share of its radius.
constexpr double kRoundness = 0.02;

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

} // namespace

std::vector<Circle> circlesOf(const std::vector<Flat>& points) {
    if (const auto whole = rimCircle(points))
        return {*whole};
    return arcsOf(points);
}

} // namespace CircleFit
