/*
 * Turns the class table into CSV bytes, one line for each pupil in the order given, with text
 * fields quoted and numbers left bare.
 */
#include "results/ClassTableCsv.h"

#include "model/ResultsRecord.h"

#include <QStringList>

QByteArray ClassTableCsv::format(const QList<PupilSummary>& table) {
    QStringList lines{
        QStringLiteral("Grupo,Alumno,Hojas,Aciertos,Vistas,Porcentaje,Fallo más frecuente")};
    for (const PupilSummary& pupil : table) {
        // Without dealt views or recorded mistakes the field stays empty but keeps its comma, so
        // every line has seven fields.
        const auto share = pupil.percentage();
        const auto mistake = pupil.commonMistake();
        lines << QStringList{ResultsRecord::quoted(pupil.group),
                             ResultsRecord::quoted(pupil.pupil),
                             QString::number(pupil.sheets),
                             QString::number(pupil.right),
                             QString::number(pupil.dealt),
                             share ? QString::number(*share) : QString(),
                             mistake ? ResultsRecord::quoted(Mistakes::label(*mistake)) : QString()}
                     .join(QLatin1Char(','));
    }
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}
