/*
 * Turns the dynamic properties of a window and its controls into a font and palette set directly
 * on each, so the properties must be there before apply() runs.
 */
#include "platform/WidgetLook.h"

#include "platform/FontSetup.h"

#include <QColor>
#include <QVariant>
#include <QWidget>

namespace {

void dress(QWidget* widget) {
    const QVariant pixels = widget->property("fontPixels");
    // Without fontPixels the control is left as it is, even if it has a textColor.
    if (!pixels.isValid())
        return;
    QFont font = FontSetup::pixelFont(widget->property("fontFamily").toString(), pixels.toInt(),
                                      widget->property("fontBold").toBool());
    font.setUnderline(widget->property("fontUnderline").toBool());
    widget->setFont(font);
    // A missing or unreadable colour leaves the palette alone; the font is already set.
    const QColor colour = QColor::fromString(widget->property("textColor").toString());
    if (!colour.isValid())
        return;
    // Labels draw in WindowText, edit boxes in Text; in every state, as a style sheet would.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

} // namespace

namespace WidgetLook {

void apply(QWidget* window) {
    dress(window);
    for (QWidget* widget : window->findChildren<QWidget*>())
        dress(widget);
}

} // namespace WidgetLook
