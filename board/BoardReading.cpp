#include "board/BoardReading.h"

#include "board/ViewDrawing.h"
#include "controls/TAnimatedZovoZad.h"

#include <optional>
#include <vector>

namespace {

using Tiles = std::array<TAnimatedZovoZad*, BoardModel::ViewCount>;

// A tile missing after a start-up that failed half-way is left out; the handler reports it.
const TAnimatedZovoZad* tileOf(const Tiles& tiles, int i) {
    return tiles[static_cast<std::size_t>(i - 1)];
}

void comparePictures(const Tiles& tiles, Placement& placement) {
    std::vector<std::optional<ViewDrawing>> drawings;
    for (int i = 1; i <= BoardModel::ViewCount; ++i) {
        const TAnimatedZovoZad* tile = tileOf(tiles, i);
        drawings.push_back(tile ? std::optional<ViewDrawing>(tile->Bitmap()) : std::nullopt);
    }
    // Likeness within a tolerance need not be transitive: views alike to one another, step by
    // step, make one group, and any of them counts on a square of the group.
    for (int i = 2; i <= BoardModel::ViewCount; ++i) {
        const auto& drawing = drawings[std::size_t(i - 1)];
        for (int j = 1; drawing && j < i; ++j) {
            const auto& earlier = drawings[std::size_t(j - 1)];
            if (earlier && !placement.alike(j, i) && earlier->sameAs(*drawing))
                placement.makeAlike(j, i);
        }
    }
}

bool centredIn(const TAnimatedZovoZad* tile, int square) {
    return BoardModel::insideSquare(square, tile->x() + tile->width() / 2,
                                    tile->y() + tile->height() / 2);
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
            if (!tile)
                continue;
            if (tile->pos() != QPoint(corner.x, corner.y)) {
                if (placement.viewBeside(k) == 0 && centredIn(tile, k))
                    placement.placeBeside(i, k);
                continue;
            }
            if (placement.viewOn(k) == 0 || placement.alike(i, k))
                placement.place(i, k);
        }
    }
    return placement;
}

} // namespace BoardReading
