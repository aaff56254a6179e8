#pragma once

class QWidget;

// There may be no window manager to place windows: each centres itself on its screen.
class WindowPlacement {
public:
    static void centerOnScreen(QWidget* window);
};
