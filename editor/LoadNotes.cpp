/*
 * Turns the outcome of a load into sentences for the teacher, one for each thing that applies,
 * with the fault first and its cell next. A load with nothing to report gives an empty list.
 */
#include "LoadNotes.h"

QStringList LoadNotes::of(const ModelText::Loaded& loaded, const QString& fileName) {
    QStringList notes;
    if (loaded.error) {
        notes << tr("%1: %2. Se ha cargado lo que hay antes del error; el archivo no se ha tocado "
                    "y el modelo se guardará con otro nombre.")
                     .arg(fileName, loaded.error->describe());
    }
    if (const auto& cell = loaded.errorCell) {
        // Places count from 0 and the teacher from 1: layer 0, row 2, column 4 reads as capa 1,
        // fila 3, columna 5. A fault outside the rows of cells has no place and gets no such note.
        notes << (cell->object == 0 ? tr("La celda del error está marcada en rojo: capa %1, fila "
                                         "%2, columna %3 del primer objeto.")
                                    : tr("La celda del error está marcada en rojo: capa %1, fila "
                                         "%2, columna %3 del segundo objeto."))
                     .arg(cell->layer + 1)
                     .arg(cell->row + 1)
                     .arg(cell->column + 1);
    }
    if (loaded.clipped)
        notes << tr("Algunas celdas quedaban fuera de la cuadrícula de 8 × 8 × 8 y se han dejado "
                    "fuera.");
    if (loaded.latin1)
        notes << tr("El archivo no estaba en UTF-8: se ha leído como Latin-1 y se guardará en "
                    "UTF-8.");
    return notes;
}
