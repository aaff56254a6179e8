#pragma once

#include "model/BoardModel.h"

#include <QImage>

// Pictures for the tests of opening sheets.

inline QRgb viewColor(int i) {
    return qRgb(20 * i, 255 - 20 * i, 7 * i);
}

// A sheet whose view i is filled with viewColor(i); beyond the strip it is black.
inline QImage sheetImage(QSize size = QSize(BoardModel::SheetWidth, BoardModel::SheetHeight)) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    for (int i = 1; i <= 12; ++i) {
        for (int y = 0; y < qMin(100, size.height()); ++y)
            for (int x = (i - 1) * 100; x < qMin(i * 100, size.width()); ++x)
                image.setPixel(x, y, viewColor(i));
    }
    return image;
}

inline QImage solid(QSize size, QRgb color) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}
