#pragma once

#include <QString>

class TAnimatedZovoZad;

// What a screen reader says of a square, and of where a view rests.
namespace PlaceNames {

// "Cuadro 3 del sistema europeo"; squares are numbered 1 to 12.
QString square(int k);
// Told once where a view comes to rest, never during a drag: 0 is its home slot.
void describe(TAnimatedZovoZad* tile, int square);

} // namespace PlaceNames
