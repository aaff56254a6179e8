#include "platform/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

void WindowPlacement::centerOnScreen(QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    window->move(centredWithin(window->frameGeometry().size(), screen->availableGeometry()));
}

QPoint WindowPlacement::centredWithin(QSize frame, const QRect& available) {
    QRect placed(QPoint(), frame);
    placed.moveCenter(available.center());
    // The far edge first, then the near one, so that the near one wins when both cannot hold.
    const int x =
        std::max(available.left(), std::min(placed.left(), available.right() + 1 - frame.width()));
    const int y =
        std::max(available.top(), std::min(placed.top(), available.bottom() + 1 - frame.height()));
    return {x, y};
}
