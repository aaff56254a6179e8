#pragma once

#include <QString>

class QWidget;
class TAnimatedZovoZad;

// What a screen reader says of a square, and of where a view rests.
namespace PlaceNames {

// "Cuadro 3 del sistema europeo"; squares are numbered 1 to 12.
QString square(int k);
// Told once where a view comes to rest, never during a drag: 0 is its home slot.
void describe(TAnimatedZovoZad* tile, int square);
// Gives a control a new accessible description and tells screen readers that it changed, which
// the toolkit does not do by itself.
void tell(QWidget* widget, const QString& description);

} // namespace PlaceNames
