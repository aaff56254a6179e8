#pragma once

#include <QLineF>
#include <QPointF>

#include <vector>

class QPainter;

// The broken lines of a technical drawing, thin and laid out by length along their path, so
// that a slanted line or a curve carries as much ink as a level one and every path begins and
// ends on a dash that reaches its end: hidden lines dashed, centre lines long dash and dot.
// Paths are in picture coordinates where a line on a whole coordinate lights the pixels just
// below and right of it, as the thick seen lines are drawn about it.
class LinePattern {
public:
    enum class Kind { Hidden, Centre };

    // Hidden dashes and the gaps between them, in pixels along the path, at the least.
    static constexpr int DashOn = 3;
    static constexpr int DashOff = 2;
    // A centre line's long dash, and the gap on either side of its dot (the dot as long).
    static constexpr int LongDash = 10;
    static constexpr int DotGap = 2;

    // The dashes of a path of this length, as stretches [from, to] along it, first and last
    // on its ends; closed: a loop, dashes and gaps in turn all the way round.
    static std::vector<std::pair<double, double>> dashes(Kind kind, double length, bool closed);
    // Joins lines that continue one another, end to end with a slight bend at most, into paths,
    // each from a fixed end whatever the order and direction the lines came in.
    static std::vector<std::vector<QPointF>> paths(const std::vector<QLineF>& lines);
    // Paints the path's dashes in the colour of the painter's pen, antialiased like the seen lines.
    static void paint(QPainter& painter, const std::vector<QPointF>& path, Kind kind);
};
