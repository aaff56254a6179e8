#include "platform/FontSetup.h"

void FontSetup::installSubstitutions() {
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
    QFont::insertSubstitution(QStringLiteral("AvantGarde Bk BT"), QStringLiteral("URW Gothic"));
}

QFont FontSetup::pixelFont(const QString& family, int pixels, bool bold) {
    QFont font(family);
    // A size in pixels, unlike one in points, does not vary with the screen's DPI.
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}
