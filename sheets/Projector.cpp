#include "Projector.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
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

// A corner's weight, or the depth, at a point: a linear function of the point.
struct Linear {
    double a, b, c;
    double at(double x, double y) const { return a * x + b * y + c; }
};

// Along a row the computed weight never falls as x moves towards the corner's side (every
// rounding step is monotonic), so the pixels it keeps are one run. Walking from `from` to `to` by
// `step`, they are those from the returned one on (to + step when none): found from an estimate
// and a few exact tests, exactly the pixels the test of each one would keep.
template <typename Keeps>
int runStart(const Keeps& keeps, double estimate, int from, int to, int step) {
    const double low = std::min(from, to + step), high = std::max(from, to + step);
    int px = int(std::clamp(estimate, low, high));
    while (px != from && keeps(px - step))
        px -= step;
    while (px != to + step && !keeps(px))
        px += step;
    return px;
}

// The pixels of row cy, between x0 and x1, whose centres all three weights keep; inverse holds
// 1 / a of each weight.
std::pair<int, int> rowSpan(const std::array<Linear, 3>& weights,
                            const std::array<double, 3>& inverse, double cy, int x0, int x1) {
    int first = x0, last = x1;
    for (std::size_t i = 0; i < 3 && first <= last; ++i) {
        const Linear& w = weights[i];
        const double by = w.b * cy; // the same bits as within a * x + b * y + c
        const auto keeps = [&w, by](int px) { return !(w.a * (px + 0.5) + by + w.c < kInside); };
        // Near where the weight crosses the threshold, as a pixel index: the tests settle it.
        const double cross = (kInside - by - w.c) * inverse[i] - 0.5;
        if (w.a > 0)
            first = std::max(first, runStart(keeps, cross, x0, x1, 1));
        else if (w.a < 0)
            last = std::min(last, runStart(keeps, cross, x1, x0, -1));
        else if (!keeps(x0))
            return {x0, x0 - 1};
    }
    return {first, last};
}

} // namespace

template <bool FixedX, bool FixedY>
void Projector::sampleInside(const Line& line, double margin, const double* fraction, int samples,
                             char* seen) const {
    // Copied out, as the writes through `seen` could otherwise change them for the compiler.
    const double supersample = supersample_;
    const double* const depths = depth_.data();
    const int width = width_;
    const std::ptrdiff_t corner = std::ptrdiff_t(top_) * width + left_;
    const double x0 = line.from.x(), y0 = line.from.y(), dx = line.dx, dy = line.dy;
    const double depth = line.depth, dDepth = line.dDepth;
    // Every sample falls in the buffer, so no coordinate is negative and truncating floors it.
    const int fixedX = int(x0 * supersample);
    const int fixedY = int(y0 * supersample);
    for (int i = 0; i <= samples; ++i) {
        const double t = fraction[i];
        const int px = FixedX ? fixedX : int((x0 + dx * t) * supersample);
        const int py = FixedY ? fixedY : int((y0 + dy * t) * supersample);
        seen[i] = depth + dDepth * t <= depths[std::ptrdiff_t(py) * width + px - corner] + margin;
    }
}

void Projector::sampleOnBuffer(const Line& line, double margin, const double* fraction, int samples,
                               char* seen) const {
    const double supersample = supersample_;
    const auto pixelAt = [&](double t) {
        return QPoint(floorInt((line.from.x() + line.dx * t) * supersample),
                      floorInt((line.from.y() + line.dy * t) * supersample));
    };
    const auto held = [&](QPoint p) { return holds(p.x(), p.y()); };
    // Pixels move one way along a line (every rounding step is monotonic): its two ends tell
    // whether all its samples fall in the buffer.
    if (held(pixelAt(fraction[0])) && held(pixelAt(fraction[samples]))) {
        // Along an upright or level line one coordinate stays as it is: adding nought times t
        // changes no bit, so it is not worked out again.
        if (line.dx == 0)
            sampleInside<true, false>(line, margin, fraction, samples, seen);
        else if (line.dy == 0)
            sampleInside<false, true>(line, margin, fraction, samples, seen);
        else
            sampleInside<false, false>(line, margin, fraction, samples, seen);
        return;
    }
    for (int i = 0; i <= samples; ++i) {
        const double t = fraction[i];
        const QPoint p = pixelAt(t);
        seen[i] =
            !held(p) || line.depth + line.dDepth * t <= depth_[indexOf(p.x(), p.y())] + margin;
    }
}

namespace {

// i / samples for i from 0 to samples, the same bits as dividing each time.
const double* fractions(Workspace::Lane& lane, int samples) {
    Workspace::Lane::Fractions& slot = lane.fractions[std::size_t(samples) % lane.fractions.size()];
    if (slot.samples != samples) {
        slot.values.resize(std::size_t(samples) + 1);
        for (int i = 0; i <= samples; ++i)
            slot.values[std::size_t(i)] = double(i) / samples;
        slot.samples = samples;
    }
    return slot.values.data();
}

} // namespace

// A triangle as the buffer sees it.
struct Projector::Flat {
    std::array<Linear, 3> weight;  // each corner's weight at a point
    std::array<double, 3> inverse; // 1 / a of each weight, to find where it crosses a row
    Linear z;                      // the depth at a point
    int x0, x1, y0, y1;            // the pixels it may cover
};

Projector::Projector(const Mesh& mesh, const Basis& basis, double scale, QPointF origin,
                     QSize picture, int supersample, Keep keep, Workspace::Lane* lane)
    : basis_(basis), scale_(scale), origin_(origin), supersample_(supersample),
      own_(lane ? nullptr : std::make_unique<Workspace::Lane>()), lane_(lane ? *lane : *own_),
      depth_(lane_.depth), owner_(lane_.owner) {
    keepAround(mesh.size(), picture * supersample);
    const std::size_t size = std::size_t(width_ * height_);
    depth_.assign(size, kFar);
    if (keep == Keep::Depth)
        owner_.clear();
    else
        owner_.assign(size, -1);
    Flat flat;
    // Such triangles would not change a pixel of the buffer.
    const std::vector<char> hidden = mesh.hiddenAlong(basis.forward);
    for (std::size_t t = 0; t < mesh.triangles().size(); ++t) {
        if ((!hidden.empty() && hidden[t]) || !flatten(mesh.triangles()[t], flat))
            continue;
        if (keep == Keep::Depth)
            fill<false>(flat, int(t));
        else
            fill<true>(flat, int(t));
    }
}

void Projector::keepAround(const Vec3& size, QSize pixels) {
    double low[2] = {kFar, kFar}, high[2] = {-kFar, -kFar};
    for (int i = 0; i < 8; ++i) {
        const Vec3 c{(i & 1) ? size.x : 0, (i & 2) ? size.y : 0, (i & 4) ? size.z : 0};
        const QPointF p = project(c) * supersample_;
        low[0] = std::min(low[0], p.x());
        low[1] = std::min(low[1], p.y());
        high[0] = std::max(high[0], p.x());
        high[1] = std::max(high[1], p.y());
    }
    // A pixel more on every side: a corner may round a hair beyond the box's.
    left_ = std::clamp(int(std::floor(low[0])) - 1, 0, pixels.width());
    top_ = std::clamp(int(std::floor(low[1])) - 1, 0, pixels.height());
    width_ = std::clamp(int(std::ceil(high[0])) + 2, left_, pixels.width()) - left_;
    height_ = std::clamp(int(std::ceil(high[1])) + 2, top_, pixels.height()) - top_;
}

Projector::~Projector() = default;

QPointF Projector::project(const Vec3& p) const {
    return origin_ + QPointF(dot(p, basis_.right) * scale_, -dot(p, basis_.up) * scale_);
}

double Projector::depth(const Vec3& p) const {
    return dot(p, basis_.forward);
}

bool Projector::flatten(const Mesh::Triangle& triangle, Flat& flat) const {
    // The mesh is closed: a face turned away from the eye always lies behind one turned to it.
    if (dot(triangle.normal, basis_.forward) > -1e-9)
        return false;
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
        return false; // seen edge-on
    std::array<Linear, 3>& weight = flat.weight;
    for (std::size_t i = 0; i < 3; ++i) {
        const QPointF& p = s[(i + 1) % 3];
        const QPointF& q = s[(i + 2) % 3];
        weight[i] = {(p.y() - q.y()) / area, (q.x() - p.x()) / area,
                     (p.x() * q.y() - q.x() * p.y()) / area};
        flat.inverse[i] = weight[i].a != 0 ? 1 / weight[i].a : 0;
    }
    const Linear z{weight[0].a * d[0] + weight[1].a * d[1] + weight[2].a * d[2],
                   weight[0].b * d[0] + weight[1].b * d[1] + weight[2].b * d[2],
                   weight[0].c * d[0] + weight[1].c * d[1] + weight[2].c * d[2]};
    flat.z = z;
    flat.x0 = std::max(left_, int(std::floor(std::min({s[0].x(), s[1].x(), s[2].x()}))));
    flat.x1 =
        std::min(left_ + width_ - 1, int(std::ceil(std::max({s[0].x(), s[1].x(), s[2].x()}))));
    flat.y0 = std::max(top_, int(std::floor(std::min({s[0].y(), s[1].y(), s[2].y()}))));
    flat.y1 =
        std::min(top_ + height_ - 1, int(std::ceil(std::max({s[0].y(), s[1].y(), s[2].y()}))));
    return true;
}

template <bool KeepOwner> void Projector::fill(const Flat& flat, int index) {
    for (int py = flat.y0; py <= flat.y1; ++py) {
        const double cy = py + 0.5;
        const auto [first, last] = rowSpan(flat.weight, flat.inverse, cy, flat.x0, flat.x1);
        double* const row = depth_.data() + indexOf(left_, py);
        if constexpr (KeepOwner) {
            for (int px = first; px <= last; ++px) {
                const double depthHere = flat.z.at(px + 0.5, cy);
                if (depthHere < row[px - left_]) {
                    row[px - left_] = depthHere;
                    owner_[indexOf(px, py)] = index;
                }
            }
        } else {
            // Without a branch, so that the compiler may work on several pixels at once.
            const Linear z = flat.z;
            for (int px = first; px <= last; ++px) {
                const double depthHere = z.at(px + 0.5, cy);
                double& held = row[px - left_];
                held = depthHere < held ? depthHere : held;
            }
        }
    }
}

double Projector::bufferDepthAt(QPointF point, int reach) const {
    const int px = floorInt(point.x() * supersample_);
    const int py = floorInt(point.y() * supersample_);
    // Beyond the buffer nothing is drawn: the background.
    if (!holds(px - reach, py - reach) || !holds(px + reach, py + reach))
        return kFar;
    double farthest = -kFar;
    for (int y = py - reach; y <= py + reach; ++y) {
        for (int x = px - reach; x <= px + reach; ++x)
            farthest = std::max(farthest, depth_[indexOf(x, y)]);
    }
    return farthest;
}

int Projector::triangleAt(QPointF point) const {
    const int px = floorInt(point.x() * supersample_);
    const int py = floorInt(point.y() * supersample_);
    if (owner_.empty() || !holds(px, py))
        return -1;
    return owner_[indexOf(px, py)];
}

void Projector::stretchesOf(const Mesh::Edge& edge, std::vector<Stretch>& into) const {
    const QPointF pa = project(edge.a), pb = project(edge.b);
    const double dx = pb.x() - pa.x(), dy = pb.y() - pa.y();
    const double length = std::hypot(dx, dy);
    if (length < 0.05)
        return; // runs along the line of sight
    const double da = depth(edge.a), dd = depth(edge.b) - da;
    // A surface closer than this to the eye than the edge hides it; the margin covers the depth
    // buffer's steps on sloped faces.
    const double margin = 3.0 / (scale_ * supersample_);
    const int samples = std::max(2, int(length * supersample_ * 2));
    // Bytes, not bits: read and written at every sample. Kept from edge to edge, as edges come by
    // the thousand.
    lane_.seen.resize(std::size_t(samples + 1));
    char* const seen = lane_.seen.data();
    const double* const fraction = fractions(lane_, samples);
    // An outline lies where its surface turns edge-on, steeper in depth than the margin allows
    // within a pixel: there the surface beside it does not hide it, whatever lies beyond it.
    if (edge.outline) {
        for (int i = 0; i <= samples; ++i) {
            const double t = fraction[i];
            const QPointF p(pa.x() + dx * t, pa.y() + dy * t);
            seen[i] = da + dd * t <= bufferDepthAt(p, 1) + margin;
        }
    } else {
        sampleOnBuffer(Line{pa, dx, dy, da, dd}, margin, fraction, samples, seen);
    }
    const auto at = [&](int i) {
        const double t = fraction[i];
        return QPointF(pa.x() + dx * t, pa.y() + dy * t);
    };
    // Most edges are seen, or hidden, from end to end.
    if (!std::memchr(seen, seen[0] ? 0 : 1, std::size_t(samples) + 1)) {
        into.push_back({at(0), at(samples), seen[0] != 0, true});
        return;
    }
    // Lone samples that disagree with both neighbours are noise of the buffer's grid.
    for (int i = 1; i < samples; ++i)
        seen[i] = seen[i - 1] == seen[i + 1] ? seen[i - 1] : seen[i];
    for (int start = 0; start <= samples;) {
        int end = start + 1;
        while (end <= samples && seen[end] == seen[start])
            ++end;
        into.push_back({at(start), at(std::min(end, samples)), seen[start] != 0,
                        start == 0 && end == samples + 1});
        start = end;
    }
}
