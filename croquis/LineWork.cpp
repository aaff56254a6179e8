/*
 * Reduces strokes drawn in any way to maximal segments that can be compared. The constructor
 * groups them by the straight line that carries them, turns their ends into positions along it,
 * and joins and trims the resulting spans; strokes turns spans back into points. All of it is done
 * in whole numbers, so equal lines compare equal.
 */
#include "LineWork.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <tuple>

namespace {

using Span = LineWork::Span;
using Kind = Stroke::Kind;

// Spans of one kind joined where they overlap or touch.
std::vector<Span> joined(std::vector<Span> spans) {
    // Sorting by start lets one pass do it, since a span can then only meet the last one joined.
    // From 0 to 1000 and from 1000 to 2000 give 0 to 2000.
    std::sort(spans.begin(), spans.end());
    std::vector<Span> result;
    for (const Span& s : spans) {
        if (!result.empty() && s.from <= result.back().to)
            result.back().to = std::max(result.back().to, s.to);
        else
            result.push_back(s);
    }
    return result;
}

// What the seen spans leave of the hidden ones; both joined, so in order.
std::vector<Span> uncovered(const std::vector<Span>& hidden, const std::vector<Span>& seen) {
    std::vector<Span> result;
    // Each hidden span is a copy whose start moves forward past the seen ones. Hidden 0 to 10 with
    // 3 to 5 seen leaves 0 to 3, then 5 to 10.
    for (Span h : hidden) {
        for (const Span& v : seen) {
            if (v.to <= h.from || v.from >= h.to)
                continue;
            if (v.from > h.from)
                result.push_back({h.from, v.from, Kind::Hidden});
            h.from = v.to;
        }
        // Nothing is left when a seen span reaches the hidden one's end.
        if (h.to > h.from)
            result.push_back(h);
    }
    return result;
}

std::vector<Span> spansOfLine(const std::vector<Span>& spans) {
    std::vector<Span> seen, unseen;
    for (const Span& s : spans)
        (s.kind == Kind::Visible ? seen : unseen).push_back(s);
    seen = joined(std::move(seen));
    std::vector<Span> result = uncovered(joined(std::move(unseen)), seen);
    result.insert(result.end(), seen.begin(), seen.end());
    std::sort(result.begin(), result.end());
    return result;
}

} // namespace

LineWork::LineWork(const std::vector<Stroke>& strokes) {
    std::map<Carrier, std::vector<Span>> byLine;
    for (const Stroke& s : strokes) {
        // Must come before carrierOf, which would divide by a zero common factor.
        if (s.a == s.b)
            continue;
        const Carrier c = carrierOf(s);
        const std::int64_t p = positionOn(c, s.a), q = positionOn(c, s.b);
        // Ordering the positions makes a stroke drawn backwards the same span.
        byLine[c].push_back({std::min(p, q), std::max(p, q), s.kind});
    }
    for (const auto& [carrier, spans] : byLine)
        lines_.push_back({carrier, spansOfLine(spans)});
}

std::vector<Stroke> LineWork::strokes() const {
    std::vector<Stroke> result;
    for (const Line& line : lines_) {
        for (const Span& span : line.spans)
            result.push_back(strokeOf(line.carrier, span));
    }
    std::sort(result.begin(), result.end(), [](const Stroke& s, const Stroke& t) {
        return std::tie(s.kind, s.a, s.b) < std::tie(t.kind, t.a, t.b);
    });
    return result;
}

LineWork::Carrier LineWork::carrierOf(const Stroke& stroke) {
    std::int64_t dx = stroke.b.x - stroke.a.x, dy = stroke.b.y - stroke.a.y;
    const std::int64_t g = std::gcd(dx, dy);
    dx /= g;
    dy /= g;
    // Both ways along a line must give one carrier, or its strokes would land in different groups.
    if (dx < 0 || (dx == 0 && dy < 0)) {
        dx = -dx;
        dy = -dy;
    }
    return {dx, dy, dx * stroke.a.y - dy * stroke.a.x};
}

std::int64_t LineWork::positionOn(const Carrier& carrier, const Stroke::Point& point) {
    return carrier.dx * point.x + carrier.dy * point.y;
}

// Undoes positionOn with the offset. The line from (0, 1000) to (1000, 2000) has direction (1, 1)
// and offset 1000; position 3000 gives (3000 - 1000) / 2 = 1000 and (3000 + 1000) / 2 = 2000.
Stroke::Point LineWork::pointAt(const Carrier& c, std::int64_t position) {
    const std::int64_t norm = c.dx * c.dx + c.dy * c.dy;
    return {(position * c.dx - c.offset * c.dy) / norm, (position * c.dy + c.offset * c.dx) / norm};
}

Stroke LineWork::strokeOf(const Carrier& carrier, const Span& span) {
    return Stroke{pointAt(carrier, span.from), pointAt(carrier, span.to), span.kind}.ordered();
}
