#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// There may be no window manager to place windows: each centres itself on its screen.
class WindowPlacement {
public:
    static void centerOnScreen(QWidget* window);
    // Top-left corner of a frame centred in the available area and kept inside it; a frame
    // larger than the area keeps its top-left corner (title and first controls) visible.
    static QPoint centredWithin(QSize frame, const QRect& available);
};
