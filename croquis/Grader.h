#pragma once

#include "LineWork.h"

#include <vector>

// A drawing of a view compared with the view's own lines, stretch by stretch along each line of
// the paper: what was drawn right, what is missing, what is extra and what was drawn with the
// wrong kind of line. Each difference is a maximal segment.
class Grader {
public:
    enum class Verdict { Right, Missing, Extra, WrongKind };
    struct Mark {
        Verdict verdict = Verdict::Right;
        // Where it is; its kind is the one it should have, or for an extra line the one drawn.
        Stroke stroke;
        friend auto operator<=>(const Mark&, const Mark&) = default;
    };
    struct Grade {
        std::vector<Mark> marks; // the right stretches and every difference, in order of lines
        int linesNeeded = 0;     // the view's maximal segments
        int linesRight = 0;      // of those, the ones drawn whole with their kind
        bool correct() const;
        std::vector<Mark> differences() const;
    };

    static Grade grade(const LineWork& solution, const LineWork& drawing);
};
