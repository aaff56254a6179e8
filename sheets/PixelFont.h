#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>

// A small bitmap font of our own for the few words the pictures carry: sharp at their size, the
// same on every machine, and needing neither font files nor a display.
class PixelFont {
public:
    static constexpr int Advance = 6; // pixels from one character's cell to the next
    static constexpr int Height = 9;  // a cell: ascender 2, body 5, descender 2

    static int width(const QString& text) { return int(text.size()) * Advance - 1; }
    // Lights the text's pixels, its first cell's top left corner at the point. A character the
    // font lacks is left blank.
    static void draw(QImage& image, QPoint topLeft, const QString& text, const QColor& colour);
};
