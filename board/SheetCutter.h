#pragma once

#include <QImage>

namespace SheetCutter {

// View i (1..12) of a sheet strip, 100 x 100. Where the strip has no pixels the board colour
// shows. A picture that is no bitmap cannot be cut (AppError).
QImage cutView(const QImage& sheet, int i);

} // namespace SheetCutter
