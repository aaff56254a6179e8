#include "board/BoardReading.h"

#include "controls/TAnimatedZovoZad.h"

namespace {

using Tiles = std::array<TAnimatedZovoZad*, BoardModel::ViewCount>;

// A tile missing after a start-up that failed half-way is left out; the handler reports it.
const TAnimatedZovoZad* tileOf(const Tiles& tiles, int i) {
    return tiles[static_cast<std::size_t>(i - 1)];
}

void comparePictures(const Tiles& tiles, Placement& placement) {
    // Identity is transitive: the first earlier tile found alike brings its whole group.
    for (int i = 2; i <= BoardModel::ViewCount; ++i) {
        const TAnimatedZovoZad* tile = tileOf(tiles, i);
        for (int j = 1; tile && j < i; ++j) {
            const TAnimatedZovoZad* earlier = tileOf(tiles, j);
            if (earlier && earlier->Bitmap() == tile->Bitmap()) {
                placement.makeAlike(j, i);
                break;
            }
        }
    }
}

} // namespace

namespace BoardReading {

Placement placement(const Tiles& tiles) {
    Placement placement;
    comparePictures(tiles, placement);
    for (int k = 1; k <= BoardModel::ViewCount; ++k) {
        const BoardPoint corner = BoardModel::posPaneles(k);
        // Tiles are stacked in their order, the last on top. Of two tiles on one panel the right
        // one counts, as the pupil did put it there; otherwise the one on top, which shows.
        for (int i = BoardModel::ViewCount; i >= 1; --i) {
            const TAnimatedZovoZad* tile = tileOf(tiles, i);
            if (!tile || tile->pos() != QPoint(corner.x, corner.y))
                continue;
            if (placement.viewOn(k) == 0 || placement.alike(i, k))
                placement.place(i, k);
        }
    }
    return placement;
}

} // namespace BoardReading
