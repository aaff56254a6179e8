#pragma once

#include "results/ClassGrades.h"
#include "results/ClassList.h"

#include <QByteArray>

// The grades for Moodle's grade import ("Importar calificaciones", CSV file): one line for each
// listed pupil with results and an identifier. The identifier column is named as Moodle names the
// user field in Spanish, so that the import maps it by itself ("Dirección de correo" or "Número de
// ID"); the grade column is named after the program, so that a grade item of that name takes it by
// itself. The grade is the percentage of views right, held to 0..100 as grade items are.
namespace MoodleCsv {

QString gradeColumn();
// The grade item of a kind of drawing exercise ("Croquis de Revadiz: Tres vistas"): the share of
// lines drawn right, a column only where the table has drawings.
QString drawingColumn(const QString& kind);
QByteArray format(const ClassList& list, const ClassGrades& grades);

} // namespace MoodleCsv
