#include "LinePattern.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Ends of two lines nearer than this, in pixels, meet.
constexpr double kMeet = 0.75;
// Lines that meet bending less than this, in degrees, go on as one path: the facets of a
// curve do, the corners of an object do not.
constexpr double kMostBend = 35;
// Half the pen's width: how far a dash reaches past the end of its path, as a seen line's
// square cap does.
constexpr double kHalfPen = 0.5;

using Dashes = std::vector<std::pair<double, double>>;

// n dashes of `on` with gaps of `off` between them (and after the last one, round a loop), the
// length left over shared out: whole pixels to the dashes from the first, the rest to the gaps,
// so that a level line on the pixel grid keeps its dashes on whole pixels.
Dashes laidOut(double length, int n, double on, double off, bool closed) {
    const int gaps = closed ? n : n - 1;
    const double extra = std::max(0.0, length - n * on - gaps * off);
    const int whole = int(std::floor(extra + 1e-6));
    const double rest = std::max(0.0, extra - whole);
    const double gap = gaps > 0 ? off + rest / gaps : off;
    Dashes result;
    double at = 0;
    for (int i = 0; i < n; ++i) {
        const double dash = on + whole / n + (i < whole % n ? 1 : 0) + (gaps == 0 ? rest : 0);
        result.emplace_back(at, at + dash);
        at += dash + gap;
    }
    return result;
}

Dashes hiddenDashes(double length, bool closed) {
    constexpr double on = LinePattern::DashOn, off = LinePattern::DashOff;
    if (length < on + off + on && !closed)
        return {{0, length}}; // too short for a gap between two dashes
    const int n = closed ? int(std::floor(length / (on + off)))
                         : int(std::floor((length + off) / (on + off)));
    return laidOut(length, std::max(n, 1), on, off, closed);
}

// Long dashes with a dot between each two, the long ones shortened to fit a short line.
Dashes centreDashes(double length) {
    constexpr double dash = LinePattern::LongDash, gap = LinePattern::DotGap;
    const int n = std::max(2, int(std::floor((length + 3 * gap) / (dash + 3 * gap))));
    const double longDash = (length - 3 * gap * (n - 1)) / n;
    if (longDash < LinePattern::DashOn + 1)
        return {{0, length}};
    Dashes result;
    for (int i = 0; i < n; ++i) {
        const double from = i * (longDash + 3 * gap);
        result.emplace_back(from, from + longDash);
        if (i + 1 < n)
            result.emplace_back(from + longDash + gap, from + longDash + 2 * gap);
    }
    return result;
}

bool before(const QPointF& a, const QPointF& b) {
    return a.x() != b.x() ? a.x() < b.x() : a.y() < b.y();
}

QPointF unit(QPointF v) {
    const double length = std::hypot(v.x(), v.y());
    return length > 0 ? v / length : v;
}

// One end of a line: the line and which end, 0 for p1 and 1 for p2.
struct End {
    int line = -1;
    int end = 0;
};

QPointF pointOf(const std::vector<QLineF>& lines, End e) {
    return e.end == 0 ? lines[std::size_t(e.line)].p1() : lines[std::size_t(e.line)].p2();
}

QPointF otherPoint(const std::vector<QLineF>& lines, End e) {
    return pointOf(lines, {e.line, 1 - e.end});
}

// For each end of each line, the end of another line it goes on into, if any: where exactly two
// ends meet and the lines bend little there.
std::vector<End> links(const std::vector<QLineF>& lines) {
    std::vector<End> ends;
    for (int i = 0; i < int(lines.size()); ++i)
        ends.insert(ends.end(), {End{i, 0}, End{i, 1}});
    std::sort(ends.begin(), ends.end(),
              [&](End a, End b) { return pointOf(lines, a).x() < pointOf(lines, b).x(); });
    std::vector<std::vector<End>> meeting(2 * lines.size());
    for (std::size_t i = 0; i < ends.size(); ++i) {
        const QPointF p = pointOf(lines, ends[i]);
        for (std::size_t j = i + 1; j < ends.size(); ++j) {
            const QPointF q = pointOf(lines, ends[j]);
            if (q.x() - p.x() > kMeet)
                break;
            if (QLineF(p, q).length() <= kMeet && ends[i].line != ends[j].line) {
                meeting[std::size_t(2 * ends[i].line + ends[i].end)].push_back(ends[j]);
                meeting[std::size_t(2 * ends[j].line + ends[j].end)].push_back(ends[i]);
            }
        }
    }
    const double leastCos = std::cos(kMostBend * std::numbers::pi / 180);
    std::vector<End> result(2 * lines.size());
    for (int i = 0; i < int(lines.size()); ++i) {
        for (int e = 0; e < 2; ++e) {
            const auto& here = meeting[std::size_t(2 * i + e)];
            if (here.size() != 1 ||
                meeting[std::size_t(2 * here[0].line + here[0].end)].size() != 1)
                continue;
            const QPointF in = unit(pointOf(lines, {i, e}) - otherPoint(lines, {i, e}));
            const QPointF out = unit(otherPoint(lines, here[0]) - pointOf(lines, here[0]));
            if (QPointF::dotProduct(in, out) >= leastCos)
                result[std::size_t(2 * i + e)] = here[0];
        }
    }
    return result;
}

// The path through the line, followed both ways from it; closed paths end where they start.
std::vector<QPointF> pathThrough(const std::vector<QLineF>& lines, const std::vector<End>& link,
                                 int line, std::vector<char>& used) {
    // Back to the start of the path, or round to this line again.
    End start{line, 0};
    for (End next = link[std::size_t(2 * line)]; next.line >= 0 && next.line != line;) {
        start = {next.line, 1 - next.end};
        next = link[std::size_t(2 * start.line + start.end)];
    }
    std::vector<QPointF> path{pointOf(lines, start)};
    for (End at = start; at.line >= 0 && !used[std::size_t(at.line)];) {
        used[std::size_t(at.line)] = 1;
        path.push_back(otherPoint(lines, at));
        const End next = link[std::size_t(2 * at.line + 1 - at.end)];
        at = next;
    }
    return path;
}

// The same path whichever way and from whichever point it was followed.
void fixStart(std::vector<QPointF>& path) {
    const bool closed = path.size() > 2 && QLineF(path.front(), path.back()).length() <= kMeet;
    if (!closed) {
        if (before(path.back(), path.front()))
            std::reverse(path.begin(), path.end());
        return;
    }
    path.pop_back();
    std::rotate(path.begin(), std::min_element(path.begin(), path.end(), before), path.end());
    if (before(path.back(), path[1]))
        std::reverse(path.begin() + 1, path.end());
    path.push_back(path.front());
}

// The part of the path between two lengths along it.
QPolygonF piece(const std::vector<QPointF>& path, const std::vector<double>& at, double from,
                double to) {
    const auto pointAt = [&](double s) {
        const std::size_t i =
            std::size_t(std::upper_bound(at.begin() + 1, at.end() - 1, s) - at.begin() - 1);
        const double span = at[i + 1] - at[i];
        const double t = span > 0 ? (s - at[i]) / span : 0;
        return path[i] + (path[i + 1] - path[i]) * t;
    };
    QPolygonF result{pointAt(from)};
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (at[i] > from && at[i] < to)
            result << path[i];
    }
    return result << pointAt(to);
}

} // namespace

std::vector<std::pair<double, double>> LinePattern::dashes(Kind kind, double length, bool closed) {
    return kind == Kind::Hidden ? hiddenDashes(length, closed) : centreDashes(length);
}

std::vector<std::vector<QPointF>> LinePattern::paths(const std::vector<QLineF>& lines) {
    const std::vector<End> link = links(lines);
    std::vector<char> used(lines.size(), 0);
    std::vector<std::vector<QPointF>> result;
    for (int i = 0; i < int(lines.size()); ++i) {
        if (used[std::size_t(i)])
            continue;
        result.push_back(pathThrough(lines, link, i, used));
        fixStart(result.back());
    }
    return result;
}

void LinePattern::paint(QPainter& painter, const std::vector<QPointF>& path, Kind kind) {
    if (path.size() < 2)
        return;
    const bool closed = path.size() > 2 && path.front() == path.back();
    std::vector<QPointF> drawn = path;
    if (!closed) {
        drawn.front() += unit(path[0] - path[1]) * kHalfPen;
        drawn.back() += unit(path.back() - path[path.size() - 2]) * kHalfPen;
    }
    std::vector<double> at{0};
    for (std::size_t i = 1; i < drawn.size(); ++i)
        at.push_back(at.back() + QLineF(drawn[i - 1], drawn[i]).length());
    if (at.back() <= 0)
        return;
    // Filled as outlines rather than stroked: a thin pen's stroke puts one pixel's worth of ink
    // on each step along the main axis, so a slanted line would come out lighter.
    QPainterPathStroker stroker;
    stroker.setWidth(2 * kHalfPen);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    QPainterPath ink;
    for (const auto& [from, to] : dashes(kind, at.back(), closed)) {
        QPainterPath dash;
        dash.addPolygon(piece(drawn, at, from, std::min(to, at.back())));
        ink.addPath(stroker.createStroke(dash));
    }
    ink.setFillRule(Qt::WindingFill);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(kHalfPen, kHalfPen); // the pixels below and right of the line
    painter.fillPath(ink, painter.pen().color());
    painter.restore();
}
