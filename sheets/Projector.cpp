#include "Projector.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <utility>

namespace {

constexpr double kFar = std::numeric_limits<double>::infinity();

// A pixel centre lies in a triangle when no corner's weight there is below this.
constexpr double kInside = -1e-9;

// std::floor and a conversion, without the library call: truncation, one lower for negatives.
int floorInt(double x) {
    const int truncated = int(x);
    return truncated - (x < truncated);
}

double dot(const Vec3& a, const Vec3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// A corner's weight, or the depth, at a point: a linear function of the point.
struct Linear {
    double a, b, c;
    double at(double x, double y) const { return a * x + b * y + c; }
};

bool inside(const Linear& weight, int px, double cy) {
    return !(weight.at(px + 0.5, cy) < kInside);
}

// Along a row the computed weight never falls as x moves towards the corner's side (every
// rounding step is monotonic), so the pixels it keeps are one run. Walking from `from` to `to` by
// `step`, they are those from the returned one on (to + step when none): found from an estimate
// and a few exact tests, exactly the pixels the test of each one would keep.
int runStart(const Linear& weight, double cy, double estimate, int from, int to, int step) {
    const double low = std::min(from, to + step), high = std::max(from, to + step);
    int px = int(std::clamp(estimate, low, high));
    while (px != from && inside(weight, px - step, cy))
        px -= step;
    while (px != to + step && !inside(weight, px, cy))
        px += step;
    return px;
}

// The pixels of row cy, between x0 and x1, whose centres all three weights keep.
std::pair<int, int> rowSpan(const std::array<Linear, 3>& weights, double cy, int x0, int x1) {
    int first = x0, last = x1;
    for (const Linear& w : weights) {
        // Near where the weight crosses the threshold, as a pixel index: the tests settle it.
        const double cross = (kInside - w.b * cy - w.c) / w.a - 0.5;
        if (w.a > 0)
            first = std::max(first, runStart(w, cy, cross, x0, x1, 1));
        else if (w.a < 0)
            last = std::min(last, runStart(w, cy, cross, x1, x0, -1));
        else if (!inside(w, x0, cy))
            return {x0, x0 - 1};
    }
    return {first, last};
}

// Depth buffers are large and made many times over: fresh pages from the system cost more than
// the drawing on them, so the buffers of a projection done with serve the next, on any thread.
class BufferStock {
public:
    struct Buffers {
        std::vector<double> depth;
        std::vector<int> owner;
    };

    // The smallest kept buffers that hold `size` pixels, else the largest.
    Buffers take(std::size_t size) {
        const std::lock_guard lock(mutex_);
        if (kept_.empty())
            return {};
        const auto fit =
            std::min_element(kept_.begin(), kept_.end(), [size](const auto& a, const auto& b) {
                const bool aFits = a.depth.capacity() >= size, bFits = b.depth.capacity() >= size;
                if (aFits != bFits)
                    return aFits;
                return aFits ? a.depth.capacity() < b.depth.capacity()
                             : a.depth.capacity() > b.depth.capacity();
            });
        Buffers buffers = std::move(*fit);
        kept_.erase(fit);
        return buffers;
    }
    void giveBack(Buffers buffers) {
        const std::lock_guard lock(mutex_);
        if (kept_.size() < kKept)
            kept_.push_back(std::move(buffers));
    }

private:
    static constexpr std::size_t kKept = 8; // a cross's six views and its picture at once

    std::mutex mutex_;
    std::vector<Buffers> kept_;
};

BufferStock& stock() {
    static BufferStock buffers;
    return buffers;
}

} // namespace

Projector::Projector(const Mesh& mesh, const Basis& basis, double scale, QPointF origin,
                     QSize picture, int supersample)
    : basis_(basis), scale_(scale), origin_(origin), supersample_(supersample),
      width_(picture.width() * supersample), height_(picture.height() * supersample) {
    const std::size_t size = std::size_t(width_ * height_);
    BufferStock::Buffers buffers = stock().take(size);
    depth_ = std::move(buffers.depth);
    owner_ = std::move(buffers.owner);
    depth_.assign(size, kFar);
    owner_.assign(size, -1);
    for (std::size_t t = 0; t < mesh.triangles().size(); ++t)
        rasterize(mesh.triangles()[t], int(t));
}

Projector::~Projector() {
    stock().giveBack({std::move(depth_), std::move(owner_)});
}

QPointF Projector::project(const Vec3& p) const {
    return origin_ + QPointF(dot(p, basis_.right) * scale_, -dot(p, basis_.up) * scale_);
}

double Projector::depth(const Vec3& p) const {
    return dot(p, basis_.forward);
}

void Projector::rasterize(const Mesh::Triangle& triangle, int index) {
    // The mesh is closed: a face turned away from the eye always lies behind one turned to it.
    if (dot(triangle.normal, basis_.forward) > -1e-9)
        return;
    std::array<QPointF, 3> s;
    std::array<double, 3> d;
    for (int i = 0; i < 3; ++i) {
        const Vec3& p = triangle.corners[std::size_t(i)];
        s[std::size_t(i)] = project(p) * supersample_;
        d[std::size_t(i)] = depth(p);
    }
    const double area = (s[1].x() - s[0].x()) * (s[2].y() - s[0].y()) -
                        (s[2].x() - s[0].x()) * (s[1].y() - s[0].y());
    if (std::abs(area) < 1e-9)
        return; // seen edge-on
    // Each corner's weight at a point.
    std::array<Linear, 3> weight;
    for (std::size_t i = 0; i < 3; ++i) {
        const QPointF& p = s[(i + 1) % 3];
        const QPointF& q = s[(i + 2) % 3];
        weight[i] = {(p.y() - q.y()) / area, (q.x() - p.x()) / area,
                     (p.x() * q.y() - q.x() * p.y()) / area};
    }
    const Linear z{weight[0].a * d[0] + weight[1].a * d[1] + weight[2].a * d[2],
                   weight[0].b * d[0] + weight[1].b * d[1] + weight[2].b * d[2],
                   weight[0].c * d[0] + weight[1].c * d[1] + weight[2].c * d[2]};
    const int x0 = std::max(0, int(std::floor(std::min({s[0].x(), s[1].x(), s[2].x()}))));
    const int x1 = std::min(width_ - 1, int(std::ceil(std::max({s[0].x(), s[1].x(), s[2].x()}))));
    const int y0 = std::max(0, int(std::floor(std::min({s[0].y(), s[1].y(), s[2].y()}))));
    const int y1 = std::min(height_ - 1, int(std::ceil(std::max({s[0].y(), s[1].y(), s[2].y()}))));
    for (int py = y0; py <= y1; ++py) {
        const double cy = py + 0.5;
        const auto [first, last] = rowSpan(weight, cy, x0, x1);
        for (int px = first; px <= last; ++px) {
            const double cx = px + 0.5;
            const double depthHere = z.at(cx, cy);
            const std::size_t at = std::size_t(py * width_ + px);
            if (depthHere < depth_[at]) {
                depth_[at] = depthHere;
                owner_[at] = index;
            }
        }
    }
}

double Projector::bufferDepthAt(QPointF point, int reach) const {
    const int px = floorInt(point.x() * supersample_);
    const int py = floorInt(point.y() * supersample_);
    if (px - reach < 0 || py - reach < 0 || px + reach >= width_ || py + reach >= height_)
        return kFar;
    double farthest = -kFar;
    for (int y = py - reach; y <= py + reach; ++y) {
        const double* row = depth_.data() + std::ptrdiff_t(y) * width_;
        for (int x = px - reach; x <= px + reach; ++x)
            farthest = std::max(farthest, row[x]);
    }
    return farthest;
}

int Projector::triangleAt(QPointF point) const {
    const int px = floorInt(point.x() * supersample_);
    const int py = floorInt(point.y() * supersample_);
    if (px < 0 || py < 0 || px >= width_ || py >= height_)
        return -1;
    return owner_[std::size_t(py * width_ + px)];
}

std::vector<Projector::Stretch> Projector::stretchesOf(const Mesh::Edge& edge) const {
    const Vec3& a = edge.a;
    const Vec3& b = edge.b;
    const QPointF pa = project(a), pb = project(b);
    const double length = std::hypot(pb.x() - pa.x(), pb.y() - pa.y());
    if (length < 0.05)
        return {}; // runs along the line of sight
    const double da = depth(a), db = depth(b);
    // A surface closer than this to the eye than the edge hides it; the margin covers the depth
    // buffer's steps on sloped faces.
    const double margin = 3.0 / (scale_ * supersample_);
    // An outline lies where its surface turns edge-on, steeper in depth than the margin allows
    // within a pixel: there the surface beside it does not hide it, whatever lies beyond it.
    const int reach = edge.outline ? 1 : 0;
    const int samples = std::max(2, int(length * supersample_ * 2));
    // Bytes, not bits: read and written at every sample.
    std::vector<char> seen(std::size_t(samples + 1));
    for (int i = 0; i <= samples; ++i) {
        const double t = double(i) / samples;
        const QPointF p = pa + (pb - pa) * t;
        seen[std::size_t(i)] = da + (db - da) * t <= bufferDepthAt(p, reach) + margin;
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
            result.push_back({pa + (pb - pa) * t0, pa + (pb - pa) * t1,
                              seen[std::size_t(start)] != 0, start == 0 && i == samples + 1});
            start = i;
        }
    }
    return result;
}
