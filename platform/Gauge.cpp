/*
 * Holds a clamped percentage, paints it as a bar with its text, and reports changes to assistive
 * tools.
 */
#include "platform/Gauge.h"

#include "platform/GaugeAccessible.h"

#include <QAccessible>
#include <QPainter>

#include <algorithm>

Gauge::Gauge(QWidget* parent) : QWidget(parent) {
    GaugeAccessible::installFactory();
}

void Gauge::setProgress(int value) {
    // Clamped before comparing, so 120 on a full gauge changes nothing and sends no event.
    value = std::clamp(value, MinValue, MaxValue);
    if (value == progress_)
        return;
    progress_ = value;
    update();
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, progress_);
        QAccessible::updateAccessibility(&event);
    }
}

QString Gauge::text() const {
    return QStringLiteral("%1%").arg(progress_);
}

void Gauge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect inner = rect().adjusted(1, 1, -1, -1);
    painter.fillRect(inner, QColor(192, 192, 192));
    // Multiplied before dividing to keep the fraction: 198 pixels at 33 give 65.
    const int done = inner.width() * (progress_ - MinValue) / (MaxValue - MinValue);
    painter.fillRect(QRect(inner.left(), inner.top(), done, inner.height()), QColor(0, 255, 0));
    painter.setPen(Qt::black);
    // A one-pixel outline extends one pixel past its rectangle, hence the smaller size.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setFont(font());
    painter.drawText(inner, Qt::AlignCenter, text());
}
