#pragma once

#include "Stroke.h"

#include <cstdint>
#include <vector>

// The lines of a view drawing as maximal segments: pieces of one line of the paper joined
// however they were drawn (in pieces, backwards, overlapping), and a hidden stretch under a
// visible one left out, as it cannot be seen on paper.
class LineWork {
public:
    // One straight line of the paper: its direction, whole numbers with no common factor, x > 0
    // or else y > 0, and its offset across it (the cross product of the direction with any of
    // its points).
    struct Carrier {
        std::int64_t dx = 0;
        std::int64_t dy = 0;
        std::int64_t offset = 0;
        friend auto operator<=>(const Carrier&, const Carrier&) = default;
    };
    // A stretch along a carrier between two positions (dot products of the direction with its
    // ends), from < to.
    struct Span {
        std::int64_t from = 0;
        std::int64_t to = 0;
        Stroke::Kind kind = Stroke::Kind::Visible;
        friend auto operator<=>(const Span&, const Span&) = default;
    };
    struct Line {
        Carrier carrier;
        std::vector<Span> spans; // in order along it, never overlapping
    };

    LineWork() = default;
    // Strokes of no length are left out.
    explicit LineWork(const std::vector<Stroke>& strokes);

    // In order of their carriers.
    const std::vector<Line>& lines() const { return lines_; }
    // Every maximal segment, lower left end first, visible ones first, then in order of their
    // ends.
    std::vector<Stroke> strokes() const;
    bool empty() const { return lines_.empty(); }

    static Carrier carrierOf(const Stroke& stroke);
    static std::int64_t positionOn(const Carrier& carrier, const Stroke::Point& point);
    // The point of a carrier at a position; exact for positions of points of the carrier.
    static Stroke::Point pointAt(const Carrier& carrier, std::int64_t position);
    static Stroke strokeOf(const Carrier& carrier, const Span& span);

private:
    std::vector<Line> lines_;
};
