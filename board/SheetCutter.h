#pragma once

#include <QImage>
#include <QString>

class PictureBox;

namespace SheetCutter {

// View i (1..12) of a sheet strip, 100 x 100. Where the strip has no pixels the board colour
// shows. A picture that is no bitmap cannot be cut (AppError). A whole square of a sheet in the
// board's pixel format is shared with the sheet, not copied.
QImage cutView(const QImage& sheet, int i);
// Loads the two pictures that go with a sheet (NAMEA.bmp, NAMEB.bmp) into the two picture boxes.
// Their errors are silent, and the first failure ends the step: a picture that fails keeps its
// previous content, and B is not tried after A failed.
void loadCompanions(const QString& sheet, PictureBox& a, PictureBox& b);

} // namespace SheetCutter
