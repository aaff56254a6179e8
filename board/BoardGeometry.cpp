/*
 * Turns the board model's square and colour numbers into the Qt types the widgets take, keeping no
 * state.
 */
#include "board/BoardGeometry.h"

#include "model/BoardModel.h"

namespace BoardGeometry {

QRect squareRect(int square) {
    const BoardPoint corner = BoardModel::posPaneles(square);
    return {corner.x, corner.y, BoardModel::ViewSize, BoardModel::ViewSize};
}

QColor colour(std::uint32_t rgb) {
    return QColor::fromRgb(static_cast<QRgb>(rgb));
}

} // namespace BoardGeometry
