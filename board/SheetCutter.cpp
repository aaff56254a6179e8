#include "board/SheetCutter.h"

#include "model/BoardModel.h"
#include "model/SheetFiles.h"
#include "platform/AppError.h"
#include "platform/PictureBox.h"
#include "platform/PictureLoader.h"

#include <QPainter>

namespace SheetCutter {

QImage cutView(const QImage& sheet, int i) {
    if (sheet.isNull())
        throw AppError(QStringLiteral("Can only modify an image if it contains a bitmap"));
    constexpr int size = BoardModel::ViewSize;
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
