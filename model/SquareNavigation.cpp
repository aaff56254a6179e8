/*
 * Picks the square an arrow key leads to by comparing the board positions of all squares with the
 * current one.
 */
#include "model/SquareNavigation.h"

#include "model/BoardModel.h"

#include <cstdlib>
#include <limits>

namespace SquareNavigation {

int next(int from, Step step) {
    const BoardPoint start = BoardModel::posPaneles(from);
    int best = from;
    int bestCost = std::numeric_limits<int>::max();
    for (int k = 1; k <= BoardModel::ViewCount; ++k) {
        const BoardPoint p = BoardModel::posPaneles(k);
        const int dx = p.x - start.x, dy = p.y - start.y;
        const bool level = step == Step::Left || step == Step::Right;
        const int sign = step == Step::Left || step == Step::Up ? -1 : 1;
        // The sign makes distances in the step's direction positive, with y growing downwards.
        const int along = sign * (level ? dx : dy);
        const int across = std::abs(level ? dy : dx);
        // With along 100, across 40 passes (80) at cost 180; across 50 does not.
        if (k == from || along <= 0 || 2 * across >= along)
            continue;
        const int cost = along + 2 * across;
        // On equal cost the lower number stays.
        if (cost < bestCost) {
            bestCost = cost;
            best = k;
        }
    }
    return best;
}

} // namespace SquareNavigation
