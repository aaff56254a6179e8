#pragma once

#include <QColor>
#include <QRect>

#include <cstdint>

// The board model's squares and colours as the toolkit takes them.
namespace BoardGeometry {

// Square k (1 to 12), the 100 x 100 area of panel k, in the window's coordinates.
QRect squareRect(int square);
// A colour of the board model, stored red in the lowest byte as the model keeps it.
QColor colour(std::uint32_t rgb);

} // namespace BoardGeometry
