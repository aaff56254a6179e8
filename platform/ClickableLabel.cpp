/*
 * Passes the label's mouse events to a ClickTracker and emits clicked() for completed clicks.
 */
#include "platform/ClickableLabel.h"

ClickableLabel::ClickableLabel(QWidget* parent) : QLabel(parent) {}

void ClickableLabel::mousePressEvent(QMouseEvent* event) {
    click_.press(event);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (click_.release(event, this))
        emit clicked();
}
