#pragma once

#include <QFont>
#include <QString>

// The faces the windows are drawn in: free look-alikes of the program's original ones, named
// directly. A family that is not installed sends Qt through a search of every installed font,
// twice for each style, on every start; naming the face that is there costs nothing.
class FontSetup {
public:
    static const QString Sans;   // stands for "MS Sans Serif"
    static const QString Comic;  // stands for "Comic Sans MS"
    static const QString Gothic; // stands for "AvantGarde Bk BT"

    static QFont pixelFont(const QString& family, int pixels, bool bold = false);
    // The windows' own text, 11 pixels: set before a window's controls are made, so that none is
    // first laid out in the desktop's font.
    static QFont windowFont();
};
