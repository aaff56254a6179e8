/*
 * Paints a reduced copy of the pupil's board from the last sheet given to setSheet. Positions and
 * sizes are in the board's own pixels, and the painter's scale brings them down to the widget.
 * Without a sheet the panels are plain rectangles and the two pictures are left out.
 */
#include "SheetPreview.h"

#include "model/BoardModel.h"

#include <QPainter>

namespace {

// The board's client area, and where it shows the pictures of the first and second object.
constexpr QSize kBoard(793, 568);
constexpr QPoint kPictureA(208, 32);
constexpr QPoint kPictureB(40, 464);
const QColor kPanel(235, 235, 225);

} // namespace

SheetPreview::SheetPreview(QWidget* parent) : QWidget(parent) {
    setAccessibleName(tr("Vista previa de la hoja"));
    setFixedSize(sizeHint());
}

void SheetPreview::setSheet(std::optional<SheetMaker::Sheet> sheet) {
    sheet_ = std::move(sheet);
    update();
}

QSize SheetPreview::sizeHint() const {
    // Rounded to whole pixels: 793 x 568 at 0.6 is 475.8 x 340.8, which gives 476 x 341.
    return (QSizeF(kBoard) * Scale).toSize();
}

void SheetPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgb(BoardModel::ColorTablero));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Comes after the background, which is filled in widget pixels; from here on, coordinates are
    // the board's.
    painter.scale(Scale, Scale);
    constexpr int side = BoardModel::ViewSize;
    for (int k = 1; k <= BoardModel::ViewCount; ++k) {
        const BoardPoint at = BoardModel::posPaneles(k);
        const QRect panel(at.x, at.y, side, side);
        if (sheet_)
            painter.drawImage(panel, sheet_->strip, QRect((k - 1) * side, 0, side, side));
        else
            painter.fillRect(panel, kPanel);
    }
    if (sheet_) {
        painter.drawImage(kPictureA, sheet_->pictureA);
        painter.drawImage(kPictureB, sheet_->pictureB);
    }
}
