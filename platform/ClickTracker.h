#pragma once

class QMouseEvent;
class QWidget;

// A click as the controls know it: the left button pressed on the control and let go over it.
class ClickTracker {
public:
    void press(QMouseEvent* event);
    // True when this release completes a click on the widget.
    bool release(QMouseEvent* event, const QWidget* widget);

private:
    bool pressed_ = false;
};
