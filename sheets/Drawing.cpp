#include "Drawing.h"

#include "LinePattern.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Stretches nearer than this to each other across their direction lie on one line.
constexpr double kSameLine = 0.3;
// Stretches whose directions differ by less than this, in radians, are parallel: the pieces of a
// line of a surface's outline come from different edges, their ends rounded apart.
constexpr double kSameDirection = 1e-4;
// Pieces of a line with a gap narrower than this make one run.
constexpr double kJoin = 1.0;
// Runs, and what is left of a hidden run beside a seen one, are not drawn when shorter.
constexpr double kShortest = 1.0;
// Lines whose ends agree within this look the same.
constexpr double kTwinTolerance = 1.0;

struct Span {
    double from;
    double to;
    bool whole = false; // holds an edge from end to end
};

// A stretch on its line: the line by its direction and its distance from the picture's origin,
// the stretch by where it starts and ends along the line.
struct Placed {
    double angle;
    int direction = 0; // the same for all stretches parallel to each other
    QPointF along;
    double offset;
    Span span;
    bool visible;
};

Placed place(const Projector::Stretch& s) {
    const QPointF d = s.to - s.from;
    QPointF u = d / std::hypot(d.x(), d.y());
    if (u.x() < -1e-9 || (std::abs(u.x()) <= 1e-9 && u.y() < 0))
        u = -u;
    const double a = QPointF::dotProduct(u, s.from), b = QPointF::dotProduct(u, s.to);
    // Level and upright stretches, most of a block model's, without the library call: the same
    // angle it gives.
    const double angle = u.y() == 0   ? u.y()
                         : u.x() == 0 ? std::numbers::pi / 2
                                      : std::atan2(u.y(), u.x());
    return {angle,
            0,
            u,
            u.x() * s.from.y() - u.y() * s.from.x(),
            Span{std::min(a, b), std::max(a, b), s.whole},
            s.visible};
}

// The spans joined where they overlap or nearly touch; specks left alone are dropped, as the
// depth buffer's grid leaves them where an edge meets a face.
std::vector<Span> merged(std::vector<Span> spans) {
    std::sort(spans.begin(), spans.end(),
              [](const Span& a, const Span& b) { return a.from < b.from; });
    std::vector<Span> result;
    for (const Span& s : spans) {
        if (!result.empty() && s.from <= result.back().to + kJoin) {
            result.back().to = std::max(result.back().to, s.to);
            result.back().whole = result.back().whole || s.whole;
        } else {
            result.push_back(s);
        }
    }
    std::erase_if(result, [](const Span& s) { return s.to - s.from < kShortest && !s.whole; });
    return result;
}

// The parts of the hidden spans that no seen span covers; both lists merged, so in order.
std::vector<Span> uncovered(const std::vector<Span>& hidden, const std::vector<Span>& seen) {
    std::vector<Span> result;
    for (Span h : hidden) {
        for (const Span& v : seen) {
            if (v.to <= h.from || v.from >= h.to)
                continue;
            if (v.from - h.from >= kShortest)
                result.push_back({h.from, v.from});
            h = {v.to, h.to, false};
        }
        if (h.to - h.from >= kShortest || (h.whole && h.to > h.from))
            result.push_back(h);
    }
    return result;
}

// The runs of one line of the picture from all the stretches that lie on it.
void addLine(std::vector<Placed>::const_iterator first, std::vector<Placed>::const_iterator last,
             std::vector<QLineF>& visible, std::vector<QLineF>& hidden) {
    std::vector<Span> seen, unseen;
    for (auto s = first; s != last; ++s)
        (s->visible ? seen : unseen).push_back(s->span);
    const QPointF u = first->along, n(-u.y(), u.x());
    const QPointF base = n * first->offset;
    const auto runOf = [&](const Span& s) { return QLineF(base + u * s.from, base + u * s.to); };
    seen = merged(seen);
    for (const Span& s : seen)
        visible.push_back(runOf(s));
    for (const Span& s : uncovered(merged(unseen), seen))
        hidden.push_back(runOf(s));
}

bool sameLines(const std::vector<QLineF>& a, const std::vector<QLineF>& b) {
    const auto near = [](QPointF p, QPointF q) { return QLineF(p, q).length() <= kTwinTolerance; };
    const auto alike = [&](const QLineF& x, const QLineF& y) {
        return (near(x.p1(), y.p1()) && near(x.p2(), y.p2())) ||
               (near(x.p1(), y.p2()) && near(x.p2(), y.p1()));
    };
    const auto allFound = [&](const std::vector<QLineF>& these, const std::vector<QLineF>& in) {
        return std::all_of(these.begin(), these.end(), [&](const QLineF& x) {
            return std::any_of(in.begin(), in.end(), [&](const QLineF& y) { return alike(x, y); });
        });
    };
    return a.size() == b.size() && allFound(a, b) && allFound(b, a);
}

} // namespace

Drawing::Drawing(const std::vector<Projector::Stretch>& stretches, std::vector<QLineF> centreLines)
    : centre_(std::move(centreLines)) {
    std::vector<Placed> placed;
    for (const Projector::Stretch& s : stretches) {
        if (QLineF(s.from, s.to).length() > 1e-6)
            placed.push_back(place(s));
    }
    // Sorted through small keys: the same comparisons, so the same order, with less to move.
    struct Key {
        double angle;
        int direction;
        double offset;
        std::size_t index;
    };
    std::vector<Key> keys;
    keys.reserve(placed.size());
    for (std::size_t i = 0; i < placed.size(); ++i)
        keys.push_back({placed[i].angle, 0, placed[i].offset, i});
    std::sort(keys.begin(), keys.end(),
              [](const Key& a, const Key& b) { return a.angle < b.angle; });
    for (std::size_t i = 1; i < keys.size(); ++i) {
        keys[i].direction =
            keys[i - 1].direction + (keys[i].angle - keys[i - 1].angle >= kSameDirection ? 1 : 0);
    }
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        return a.direction != b.direction ? a.direction < b.direction : a.offset < b.offset;
    });
    std::vector<Placed> ordered;
    ordered.reserve(placed.size());
    for (const Key& key : keys) {
        ordered.push_back(placed[key.index]);
        ordered.back().direction = key.direction;
    }
    placed = std::move(ordered);
    for (auto first = placed.cbegin(); first != placed.cend();) {
        auto last = first + 1;
        while (last != placed.cend() && last->direction == first->direction &&
               last->offset - (last - 1)->offset < kSameLine)
            ++last;
        addLine(first, last, visible_, hidden_);
        first = last;
    }
}

const QColor Drawing::Ink(20, 20, 30);

void Drawing::paint(QImage& image) const {
    QPainter p(&image);
    p.setPen(QPen(Ink));
    for (const QLineF& line : centre_)
        LinePattern::paint(p, {line.p1(), line.p2()}, LinePattern::Kind::Centre);
    for (const std::vector<QPointF>& path : LinePattern::paths(hidden_))
        LinePattern::paint(p, path, LinePattern::Kind::Hidden);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Ink, 2, Qt::SolidLine, Qt::SquareCap));
    for (const QLineF& run : visible_)
        p.drawLine(run);
}

bool Drawing::sameAs(const Drawing& other) const {
    return sameLines(visible_, other.visible_) && sameLines(hidden_, other.hidden_) &&
           sameLines(centre_, other.centre_);
}
