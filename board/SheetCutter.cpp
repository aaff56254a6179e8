#include "board/SheetCutter.h"

#include "model/BoardModel.h"
#include "model/SheetFiles.h"
#include "platform/AppError.h"
#include "platform/PictureBox.h"
#include "platform/PictureLoader.h"

#include <QPainter>

namespace {

// A view over the sheet's own pixels, which it keeps alive: twelve views of their own would hold
// a second copy of the whole sheet. Drawing into the view gives it a copy of its own first.
QImage sharedSquare(const QImage& sheet, const QRect& square) {
    auto* owner = new QImage(sheet);
    const uchar* first =
        owner->constScanLine(square.top()) + square.left() * qsizetype(sizeof(QRgb));
    return QImage(
        first, square.width(), square.height(), owner->bytesPerLine(), QImage::Format_RGB32,
        [](void* held) { delete static_cast<QImage*>(held); }, owner);
}

} // namespace

namespace SheetCutter {

QImage cutView(const QImage& sheet, int i) {
    if (sheet.isNull())
        throw AppError(QStringLiteral("Can only modify an image if it contains a bitmap"));
    constexpr int size = BoardModel::ViewSize;
    const QRect square((i - 1) * size, 0, size, size);
    if (sheet.format() == QImage::Format_RGB32 && sheet.rect().contains(square))
        return sharedSquare(sheet, square);
    QImage view(size, size, QImage::Format_RGB32);
    view.fill(QColor::fromRgb(static_cast<QRgb>(BoardModel::ColorTablero)));
    QPainter painter(&view);
    painter.drawImage(0, 0, sheet, (i - 1) * size, 0, size, size);
    return view;
}

void loadCompanions(const QString& sheet, PictureBox& a, PictureBox& b) {
    try {
        a.setPicture(PictureLoader::load(SheetFiles::companionPath(sheet, 'A')));
        b.setPicture(PictureLoader::load(SheetFiles::companionPath(sheet, 'B')));
    } catch (const std::exception&) {
    }
}

} // namespace SheetCutter
