/*
 * Builds the outline from four filled bars instead of a stroked rectangle, whose thick pen would
 * straddle the edge. At height 50 the bottom bar fills rows 48 and 49.
 */
#include "platform/Shape.h"

#include <QPainter>

namespace {
constexpr int kPenWidth = 2;
}

Shape::Shape(QWidget* parent) : QWidget(parent) {}

void Shape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(penColor_);
    const int w = width();
    const int h = height();
    painter.drawRect(0, 0, w, kPenWidth);
    painter.drawRect(0, h - kPenWidth, w, kPenWidth);
    painter.drawRect(0, 0, kPenWidth, h);
    painter.drawRect(w - kPenWidth, 0, kPenWidth, h);
}
