#pragma once

#include <cstdint>
#include <tuple> // and with it the three-way comparison

// A line of a view drawing, in the view's own box: x to the right, y up, origin at the box's
// lower left corner, in thousandths of the model's cell so that pieces compare exactly.
struct Stroke {
    static constexpr std::int64_t Unit = 1000; // per cell

    enum class Kind { Visible, Hidden };
    struct Point {
        std::int64_t x = 0;
        std::int64_t y = 0;
        friend auto operator<=>(const Point&, const Point&) = default;
    };

    Point a;
    Point b;
    Kind kind = Kind::Visible;

    // The same line with its lower left end first.
    Stroke ordered() const { return b < a ? Stroke{b, a, kind} : *this; }
    friend auto operator<=>(const Stroke&, const Stroke&) = default;
};
