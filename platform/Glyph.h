#pragma once

#include <QImage>

class QAbstractButton;

// Puts a picture left of a button's caption. A glyph strip of two images side by side holds the
// normal and the disabled look.
class Glyph {
public:
    static void apply(QAbstractButton* button, const QImage& strip, int images = 1);
};
