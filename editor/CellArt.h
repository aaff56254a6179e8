#pragma once

#include "sheets/SolidModel.h"

#include <QIcon>
#include <QRect>
#include <QString>

class QButtonGroup;
class QPainter;
class QWidget;

// How a cell is drawn seen from above, in the grid and on the palette: a cube as a dark block,
// a wedge shaded from its high side to its low side with an arrow pointing downhill.
namespace CellArt {

void paint(QPainter& painter, const QRect& rect, SolidModel::Cell cell);
QIcon icon(SolidModel::Cell cell);
// The kinds in the order of the number keys 0 to 5.
SolidModel::Cell kind(int number);
int numberOf(SolidModel::Cell cell);
// The kind's name, translated.
QString name(SolidModel::Cell cell);
// Puts a button for each kind in a row on the palette, in the group with its number as id; the
// cube chosen.
void fillPalette(QWidget* palette, QButtonGroup* group);

} // namespace CellArt
