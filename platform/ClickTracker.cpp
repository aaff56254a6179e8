/*
 * Pairs a left press with the next release to decide whether they make a click.
 */
#include "platform/ClickTracker.h"

#include <QMouseEvent>
#include <QWidget>

void ClickTracker::press(QMouseEvent* event) {
    event->accept();
    pressed_ = event->button() == Qt::LeftButton;
}

bool ClickTracker::release(QMouseEvent* event, const QWidget* widget) {
    event->accept();
    // Qt sends the release to the pressed widget even when the pointer has left it.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       widget->rect().contains(event->position().toPoint());
    pressed_ = false;
    return click;
}
