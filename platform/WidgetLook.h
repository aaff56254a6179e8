#pragma once

class QWidget;

// Fonts in pixels and text colours that a window's layout file gives its controls as dynamic
// properties: fontFamily, fontPixels, fontBold, fontUnderline and textColor (a colour name or
// #rrggbb). Style sheets would say the same, but they put every control of the window through
// the style sheet machinery: slower to show and a megabyte more of memory.
namespace WidgetLook {

// Gives the window and each of its controls that has a fontPixels property its font and colour.
void apply(QWidget* window);

} // namespace WidgetLook
