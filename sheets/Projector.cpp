#include "Projector.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kFar = std::numeric_limits<double>::infinity();

double dot(const Vec3& a, const Vec3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

} // namespace

Projector::Projector(const Mesh& mesh, const Basis& basis, double scale, QPointF origin,
                     QSize picture, int supersample)
    : basis_(basis), scale_(scale), origin_(origin), supersample_(supersample),
      width_(picture.width() * supersample), height_(picture.height() * supersample),
      depth_(std::size_t(width_ * height_), kFar), owner_(std::size_t(width_ * height_), -1) {
    for (std::size_t t = 0; t < mesh.triangles().size(); ++t)
        rasterize(mesh.triangles()[t], int(t));
}

QPointF Projector::project(const Vec3& p) const {
    return origin_ + QPointF(dot(p, basis_.right) * scale_, -dot(p, basis_.up) * scale_);
}

double Projector::depth(const Vec3& p) const {
    return dot(p, basis_.forward);
}

void Projector::rasterize(const Mesh::Triangle& triangle, int index) {
    std::array<QPointF, 3> s;
    std::array<double, 3> d;
    for (int i = 0; i < 3; ++i) {
        const Vec3 p = pointOf(triangle.corners[std::size_t(i)]);
        s[std::size_t(i)] = project(p) * supersample_;
        d[std::size_t(i)] = depth(p);
    }
    const double area = (s[1].x() - s[0].x()) * (s[2].y() - s[0].y()) -
                        (s[2].x() - s[0].x()) * (s[1].y() - s[0].y());
    if (std::abs(area) < 1e-9)
        return; // seen edge-on
    const int x0 = std::max(0, int(std::floor(std::min({s[0].x(), s[1].x(), s[2].x()}))));
    const int x1 = std::min(width_ - 1, int(std::ceil(std::max({s[0].x(), s[1].x(), s[2].x()}))));
    const int y0 = std::max(0, int(std::floor(std::min({s[0].y(), s[1].y(), s[2].y()}))));
    const int y1 = std::min(height_ - 1, int(std::ceil(std::max({s[0].y(), s[1].y(), s[2].y()}))));
    for (int py = y0; py <= y1; ++py) {
        for (int px = x0; px <= x1; ++px) {
            const double cx = px + 0.5, cy = py + 0.5;
            const double w0 =
                ((s[1].x() - cx) * (s[2].y() - cy) - (s[2].x() - cx) * (s[1].y() - cy)) / area;
            const double w1 =
                ((s[2].x() - cx) * (s[0].y() - cy) - (s[0].x() - cx) * (s[2].y() - cy)) / area;
            const double w2 = 1.0 - w0 - w1;
            if (w0 < -1e-9 || w1 < -1e-9 || w2 < -1e-9)
                continue;
            const double z = w0 * d[0] + w1 * d[1] + w2 * d[2];
            const std::size_t at = std::size_t(py * width_ + px);
            if (z < depth_[at]) {
                depth_[at] = z;
                owner_[at] = index;
            }
        }
    }
}

double Projector::bufferDepthAt(QPointF point) const {
    const int px = int(std::floor(point.x() * supersample_));
    const int py = int(std::floor(point.y() * supersample_));
    if (px < 0 || py < 0 || px >= width_ || py >= height_)
        return kFar;
    return depth_[std::size_t(py * width_ + px)];
}

int Projector::triangleAt(QPointF point) const {
    const int px = int(std::floor(point.x() * supersample_));
    const int py = int(std::floor(point.y() * supersample_));
    if (px < 0 || py < 0 || px >= width_ || py >= height_)
        return -1;
    return owner_[std::size_t(py * width_ + px)];
}

std::vector<Projector::Stretch> Projector::stretchesOf(const Mesh::Edge& edge) const {
    const Vec3 a = pointOf(edge.a), b = pointOf(edge.b);
    const QPointF pa = project(a), pb = project(b);
    const double length = std::hypot(pb.x() - pa.x(), pb.y() - pa.y());
    if (length < 0.05)
        return {}; // runs along the line of sight
    const double da = depth(a), db = depth(b);
    // A surface closer than this to the eye than the edge hides it; the margin covers the depth
    // buffer's steps on sloped faces.
    const double margin = 3.0 / (scale_ * supersample_);
    const int samples = std::max(2, int(length * supersample_ * 2));
    std::vector<bool> seen(std::size_t(samples + 1));
    for (int i = 0; i <= samples; ++i) {
        const double t = double(i) / samples;
        const QPointF p = pa + (pb - pa) * t;
        seen[std::size_t(i)] = da + (db - da) * t <= bufferDepthAt(p) + margin;
    }
    // Lone samples that disagree with both neighbours are noise of the buffer's grid.
    for (int i = 1; i < samples; ++i) {
        if (seen[std::size_t(i - 1)] == seen[std::size_t(i + 1)])
            seen[std::size_t(i)] = seen[std::size_t(i - 1)];
    }
    std::vector<Stretch> result;
    int start = 0;
    for (int i = 1; i <= samples + 1; ++i) {
        if (i == samples + 1 || seen[std::size_t(i)] != seen[std::size_t(start)]) {
            const double t0 = double(start) / samples;
            const double t1 = double(std::min(i, samples)) / samples;
            result.push_back({pa + (pb - pa) * t0, pa + (pb - pa) * t1, seen[std::size_t(start)]});
            start = i;
        }
    }
    return result;
}
