/*
 * Paints a one-pixel sunken edge in palette colours, either round the whole widget or as a
 * two-pixel line along its top.
 */
#include "platform/Bevel.h"

#include <QPainter>

Bevel::Bevel(QWidget* parent) : QWidget(parent) {}

void Bevel::setTopLine(bool value) {
    if (value == topLine_)
        return;
    topLine_ = value;
    update();
}

void Bevel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    // Both ends of a line are drawn, so a width of 100 ends at pixel 99.
    const int right = width() - 1;
    const int bottom = height() - 1;
    if (topLine_) {
        painter.setPen(shadow);
        painter.drawLine(0, 0, right, 0);
        painter.setPen(light);
        painter.drawLine(0, 1, right, 1);
        return;
    }
    painter.setPen(shadow);
    painter.drawLine(0, 0, right, 0);
    painter.drawLine(0, 0, 0, bottom);
    // Drawn last, the light lines take the two corners they share with the dark ones.
    painter.setPen(light);
    painter.drawLine(right, 0, right, bottom);
    painter.drawLine(0, bottom, right, bottom);
}
