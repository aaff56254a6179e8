/*
 * Builds fonts sized in pixels rather than points, so that the text's size does not depend on the
 * screen's resolution setting.
 */
#include "platform/FontSetup.h"

const QString FontSetup::Sans = QStringLiteral("Liberation Sans");
const QString FontSetup::Comic = QStringLiteral("Comic Neue");
const QString FontSetup::Gothic = QStringLiteral("URW Gothic");

QFont FontSetup::pixelFont(const QString& family, int pixels, bool bold) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QFont FontSetup::windowFont() {
    return pixelFont(Sans, 11);
}
