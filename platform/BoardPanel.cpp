/*
 * Paints a filled panel with a raised one-pixel edge and turns mouse events into clicked() through
 * a ClickTracker, which needs both the press and the release.
 */
#include "platform/BoardPanel.h"

#include <QPainter>

BoardPanel::BoardPanel(QWidget* parent)
    : QWidget(parent), color_(palette().color(QPalette::Window)) {
    // A click on the panel leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
}

void BoardPanel::setColor(const QColor& color) {
    if (color == color_)
        return;
    color_ = color;
    update();
}

void BoardPanel::paintEvent(QPaintEvent*) {
    // Drawn by hand rather than through the style: panels repaint under every carried view.
    QPainter painter(this);
    const int right = width() - 1;
    const int bottom = height() - 1;
    painter.fillRect(rect(), color_);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(0, 0, right, 0);
    painter.drawLine(0, 0, 0, bottom);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(right, 0, right, bottom);
    painter.drawLine(0, bottom, right, bottom);
}

void BoardPanel::mousePressEvent(QMouseEvent* event) {
    click_.press(event);
}

void BoardPanel::mouseReleaseEvent(QMouseEvent* event) {
    // Emitted last, after the tracker has cleared its state, so a slot may start from a settled
    // panel.
    if (click_.release(event, this))
        emit clicked();
}
