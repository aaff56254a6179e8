/*
 * Builds the text of one report block from the board's pupil and score, and picks the address it
 * goes to.
 */
#include "model/Report.h"

#include "model/BoardModel.h"
#include "model/SchoolSettings.h"

const QString Report::Recipient = QStringLiteral("profesor@example.org");
const QString Report::Subject = QStringLiteral("Resultados del test de Revadiz Ivuvode:");

// Read from the settings at every call; an unset or malformed address arrives here empty and gives
// way to the placeholder.
QString Report::recipient() {
    const QString address = SchoolSettings::teacherAddress();
    return address.isEmpty() ? Recipient : address;
}

QString Report::scoreLine(std::int32_t aciertos, std::int32_t totalVistas) {
    const int share = BoardModel::percentage(aciertos, totalVistas).value_or(0);
    // The lone percent sign before the bracket is no place marker and stays.
    return QStringLiteral("Aciertos: %1 de %2 (%3 %)").arg(aciertos).arg(totalVistas).arg(share);
}

QStringList Report::block(const BoardModel& model) {
    return {QStringLiteral("Práctica de Revadiz Ivuvode "),
            QStringLiteral("Alumno: ") + model.NombreAlumno,
            QStringLiteral("Grupo : ") + model.CursoGrupo, QString(46, QLatin1Char('_')),
            scoreLine(model.Aciertos, model.TotalVistas)};
}
