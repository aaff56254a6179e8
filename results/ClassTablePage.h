#pragma once

#include "results/ClassBook.h"

#include <QByteArray>
#include <QList>

// The class table as a web page in Spanish that needs nothing beside it: the style is inside
// and the chart of mistakes is inline SVG, so it can be mailed or kept as one file.
namespace ClassTablePage {

QByteArray html(const QList<PupilSummary>& table);
// "3 alumnos en 2 grupos y 1 resultado sin nombre; 7 hojas corregidas"
QString summary(const ClassCensus& census);

} // namespace ClassTablePage
