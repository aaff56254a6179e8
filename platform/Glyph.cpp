/*
 * Cuts a strip into equal-width images and sets them as a button's icon.
 */
#include "platform/Glyph.h"

#include <QAbstractButton>
#include <QIcon>
#include <QPixmap>

void Glyph::apply(QAbstractButton* button, const QImage& strip, int images) {
    if (strip.isNull() || images < 1)
        return;
    // A 32-pixel strip of two images gives 16 each; the second starts at x = 16.
    const int side = strip.width() / images;
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(strip.copy(0, 0, side, strip.height())), QIcon::Normal);
    if (images > 1) {
        icon.addPixmap(QPixmap::fromImage(strip.copy(side, 0, side, strip.height())),
                       QIcon::Disabled);
    }
    button->setIcon(icon);
    button->setIconSize(QSize(side, strip.height()));
}
