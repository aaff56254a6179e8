/*
 * Paints the practice board in miniature, with a sheet's pictures on it or with plain panels when
 * there is no sheet. The setters only store the sheet and the twin pairs and ask for a repaint;
 * the drawing happens in paintEvent. There everything is laid out in board pixels and one painter
 * transform fits it to the widget, so the positions of BoardModel serve unchanged. paintNumbers
 * relies on that same transform and runs last, so that outlines and numbers lie over the pictures.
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
// Colours a twin pair by its place in the list, so that the two of a pair match.
const QColor kTwin[] = {QColor(200, 0, 0), QColor(0, 90, 200), QColor(0, 140, 0),
                        QColor(190, 100, 0)};

QRect panelRect(int k) {
    const BoardPoint at = BoardModel::posPaneles(k);
    return {at.x, at.y, BoardModel::ViewSize, BoardModel::ViewSize};
}

} // namespace

SheetPreview::SheetPreview(QWidget* parent) : QWidget(parent) {
    setAccessibleName(tr("Vista previa de la hoja"));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void SheetPreview::setSheet(std::optional<SheetMaker::Sheet> sheet) {
    sheet_ = std::move(sheet);
    update();
}

void SheetPreview::setTwins(const QList<QPair<int, int>>& twins) {
    twins_ = twins;
    update();
}

QSize SheetPreview::sizeHint() const {
    return (QSizeF(kBoard) * 0.6).toSize();
}

QSize SheetPreview::minimumSizeHint() const {
    return (QSizeF(kBoard) * 0.4).toSize();
}

// Keeps the board's proportions, rounding down: a width of 400 gives 400 * 568 / 793 = 286.
int SheetPreview::heightForWidth(int width) const {
    return width * kBoard.height() / kBoard.width();
}

void SheetPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    // The smaller ratio wins, so the whole board fits whichever side is short.
    const double scale =
        std::min(double(width()) / kBoard.width(), double(height()) / kBoard.height());
    // Centres across the width only. It comes before scale, so the offset counts in widget pixels.
    painter.translate((width() - kBoard.width() * scale) / 2, 0);
    painter.scale(scale, scale);
    painter.fillRect(QRect(QPoint(), kBoard), QColor::fromRgb(BoardModel::ColorTablero));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    constexpr int side = BoardModel::ViewSize;
    for (int k = 1; k <= BoardModel::ViewCount; ++k) {
        // The strip holds the views side by side: view 3 is cut from x = 200.
        if (sheet_)
            painter.drawImage(panelRect(k), sheet_->strip, QRect((k - 1) * side, 0, side, side));
        else
            painter.fillRect(panelRect(k), kPanel);
    }
    if (sheet_) {
        painter.drawImage(kPictureA, sheet_->pictureA);
        painter.drawImage(kPictureB, sheet_->pictureB);
    }
    paintNumbers(painter);
}

void SheetPreview::paintNumbers(QPainter& painter) {
    for (int i = 0; i < int(twins_.size()); ++i) {
        // The colours start again with the fifth pair.
        painter.setPen(QPen(kTwin[std::size_t(i) % std::size(kTwin)], 6));
        // A pen 6 wide reaches 3 to each side of its line, so the inset of 3 keeps the outline
        // within the panel.
        for (const int k : {twins_[i].first, twins_[i].second})
            painter.drawRect(panelRect(k).adjusted(3, 3, -3, -3));
    }
    QFont font = painter.font();
    font.setPixelSize(18);
    font.setBold(true);
    painter.setFont(font);
    for (int k = 1; k <= BoardModel::ViewCount; ++k) {
        const QRect tag(panelRect(k).topLeft() + QPoint(4, 4), QSize(28, 22));
        painter.fillRect(tag, QColor(255, 255, 255, 220));
        painter.setPen(Qt::black);
        painter.drawText(tag, Qt::AlignCenter, QString::number(k));
    }
}
