#pragma once

#include "sheets/SheetMaker.h"

#include <QSize>
#include <QString>

class SolidModel;

// Where each view goes about the front view in the two systems, the places numbered as the
// board's cross: one above, a row of four with the front view second, one below.
namespace Placement {

using View = SheetMaker::View;
enum class System { European, American };
enum class Place { Above, Left, Centre, Right, FarRight, Below };
constexpr int Places = 6;

View viewAt(System system, Place place);
Place placeOf(System system, View view);
System other(System system);
// A box's size in cells: the same for both systems, whose views in one place share a shape.
QSize boxAt(const SolidModel& model, Place place);
// "sistema europeo", "sistema americano".
QString systemName(System system);
// "encima del alzado", "a la izquierda del alzado".
QString placeName(Place place);

} // namespace Placement
